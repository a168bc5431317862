#pragma once

#include <vector>

#include "game/screens/BaseWindow.h"

class SpacialBattleItem;
struct SpacialMapData;

/// The carousel of special challenges. It opens on the one that the player has reached; the entries fade and shrink
/// towards the sides.
class SpacialMapWindow : public BaseWindow {
public:
    void Open() override;
    void Close() override;

private:
    void OnAttached() override;
    void OnLateFrame() override;

    void InitWindow();
    SceneObject* OnGetItemByIndex(int index);
    void OnLeftOrRightBtnClick(const Button* button);
    /// With `init`, a far entry is first brought into sight by a jump.
    void FocusOnCurrItem(int index, bool init);
    /// Null for an entry that is out of sight.
    SpacialBattleItem* ShownEntry(int index) const;
    SpacialBattleItem* GetTheCenterItem() const;
    /// In world units.
    float DistanceFromCenter(const SpacialBattleItem& entry) const;
    int EntryCount() const { return static_cast<int>(currList.size()); }

    Ref<Button> closeBtn, leftBtn, rightBtn;
    Ref<RecycledList> mLoopListView;
    Ref<ScrollView> scrollRect;
    Ref<Label> stage;
    /// Marks the middle of the viewport.
    Ref<SceneObject> content1;
    /// How many times the list repeats the table.
    int times = 1;
    std::vector<const SpacialMapData*> currList;
};
