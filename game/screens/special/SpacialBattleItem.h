#pragma once

#include "game/EngineTypes.h"

class SpacialMapWindow;
struct SpacialMapData;

namespace zubgame::art {
class UIBattleItem;
}

/// One challenge in the carousel: passed, ready to be fought, or still locked.
class SpacialBattleItem : public Component {
public:
    /// Fills the entry from the fields below.
    void init();
    /// Its opacity and its scale at once.
    void SetProminence(float prominence);
    int Index() const { return currMapLevel - 1; }

    const SpacialMapData* currData = nullptr;
    /// Its place in the list, counted from 1.
    int currMapLevel = 1;
    /// How many times the list repeats the table.
    int currtimes = 1;
    Ref<SpacialMapWindow> window;
    /// Marks the entry's middle.
    Ref<SceneObject> mFlag;

private:
    void OnAttached() override;
    void ShowTexts();
    void OnBtn();

    Ref<zubgame::art::UIBattleItem> parts_;
    Ref<CanvasGroup> group_;
    /// By how much the advised power and the reward grow with each repetition.
    float powerm = 1;
    float rewardm = 1;
};
