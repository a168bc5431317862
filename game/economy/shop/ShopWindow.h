#pragma once

#include <vector>

#include "game/foundation/player/ShopBuff.h"
#include "game/screens/BaseWindow.h"

namespace zubgame::art {
class UIShop;
class UIShopDaliyElectionItem;
}  // namespace zubgame::art
class ShopAdditonItem;

/// The shop's screen: attribute tasks, daily selection, gift pack, free zone and store products in one scroll view,
/// and an overview of the tasks' bonuses. Everything that it shows is WindowDataController's.
class ShopWindow : public BaseWindow {
public:
    using BaseWindow::Open;
    /// With `isCoinBtn` it opens at its last section, the coins.
    void Open(bool isCoinBtn);
    void Close() override;

    void InitDailySelectionView();
    void IniFreeItemView();
    void UpdateAttributeTask(const AttributeTask& /*task*/) { InitTopTaskList(); }
    /// Undoes the tutorial's hold on the scroll view.
    void EnableTotalScroll();

    /// The attribute tasks.
    Ref<RecycledList> mLoopListView;

    // Nothing uses these yet.
    void EnableScroll(bool enable);
    void UpdateDailyItem() {}
    SceneObject* trans_AttributeItemParent() const;
    std::vector<Ref<ShopAdditonItem>> AdditionItemList;

private:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void TimeRunning(const Message& /*message*/) { ShowRefreshTime(); }
    void ShowRefreshTime();
    void InitTopTaskList();
    SceneObject* ProvideTask(int index);
    void InitRareView();
    void InitGiftView();
    void OpenOverview();
    SceneObject* trans_OverViewItemParent() const;
    void ScrollToStart(bool isCoinBtn);
    void CenterOn(SceneObject* item);
    /// The tutorial's step: points at the item, and makes it free.
    void GuideBuySoldier(zubgame::art::UIShopDaliyElectionItem* item);

    Ref<zubgame::art::UIShop> uIShop;
    Ref<Label> TimeText;
    Ref<ScrollView> scrollRect;
    Ref<UiRect> viewPointTransform, contentTransform;
};
