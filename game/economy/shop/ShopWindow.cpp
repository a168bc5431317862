/*
 * Opens the shop, fills its sections and scrolls to where the player should start. Open runs in
 * two timed steps: the sections are filled after 0.2 seconds, and at 0.3 the window is shown and
 * scrolled, so that the scrolling finds the rows in place. The data comes from PlayerData and
 * WindowDataController, and each view gets a copy of its entry. ShopNavToSoldiers in GameData
 * selects the guided visit, in which the page is locked and one daily soldier becomes a gift.
 */
#include "game/economy/shop/ShopWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/shop/ShopRefs.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/economy/shop/items/ShopAdditonItem.h"
#include "game/economy/shop/items/ShopDaliyElectionItem.h"
#include "game/economy/shop/items/ShopFreeZoneItem.h"
#include "game/economy/shop/items/ShopGiftItem.h"
#include "game/economy/shop/items/ShopOverviewItem.h"
#include "game/economy/shop/items/ShopRareZoneItem.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/player/PlayerData.h"
#include "game/guide/GuideController.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/ItemViews.h"
#include "game/screens/common/Toolkit.h"

using namespace zubgame::art;

namespace {

constexpr float kFillDelay = 0.2f;
constexpr float kShowDelay = 0.3f;
constexpr float kGuideDelay = 1;
/// Puts the current task first in its row, so that it and the next one are seen whole.
constexpr float kTaskOffset = 0;

}  // namespace

REGISTER_COMPONENT(ShopWindow);

void ShopWindow::OnAttached() {
    uIShop = Owner()->RequireComponent<UIShop>();
    // May be null if the object carries no such list; InitTopTaskList checks for that.
    mLoopListView = uIShop->AdditionScrollRect->Owner()->GetComponent<RecycledList>();
    TimeText = uIShop->DailyElectionRefreshTimeText;
    scrollRect = uIShop->ShopScrollRect;
    uIShop->ShopCloseBtn->onClick.Connect(this, &ShopWindow::Close);
    uIShop->OpenOverviewBtn->onClick.Connect(this, &ShopWindow::OpenOverview);
    uIShop->OverviewWindowCloseBtn->onClick.Connect(this, [this] { uIShop->OverviewWindow->SetActive(false); });
}

void ShopWindow::OnEnabled() {
    // Drawn at once, as the label would otherwise keep its old time until the next tick.
    ShowRefreshTime();
    EventUtil::Subscribe(Msg::kMainTime, {this, &ShopWindow::TimeRunning});
}

void ShopWindow::OnDisabled() {
    EventUtil::Unsubscribe(Msg::kMainTime, {this, &ShopWindow::TimeRunning});
}

void ShopWindow::Open(bool isCoinBtn) {
    WindowDataController::track();
    viewPointTransform = scrollRect->Viewport();
    contentTransform = scrollRect->Content();
    // A guided visit starts with the page locked, so that the player cannot scroll the soldier
    // away. The flag is only read here, because ScrollToStart still needs it; EnableTotalScroll
    // lifts the lock.
    scrollRect->SetEnabled(!GameData::Instance()->ShopNavToSoldiers);
    After(kFillDelay, [this] {
        InitTopTaskList();
        InitDailySelectionView();
        IniFreeItemView();
        InitRareView();
        InitGiftView();
    });
    After(kShowDelay, [this, isCoinBtn] {
        Owner()->SetActive(true);
        ScrollToStart(isCoinBtn);
    });
}

// The coin button leads to the last section and an ordinary visit to the first, so the content
// must have at least one child and the order of the sections in the scene matters. The guided
// visit goes to the daily soldier instead.
void ShopWindow::ScrollToStart(bool isCoinBtn) {
    const auto& sections = contentTransform->Owner()->Children();
    if (isCoinBtn) return CenterOn(sections.back());
    // Reading the flag also clears it, so the next visit is an ordinary one.
    if (!std::exchange(GameData::Instance()->ShopNavToSoldiers, false)) return CenterOn(sections.front());
    CenterOn(uIShop->DailyElectionItem);
    GuideBuySoldier(uIShop->DailyElectionItem->RequireComponent<UIShopDaliyElectionItem>());
}

void ShopWindow::CenterOn(SceneObject* item) {
    UIUtil::Instance()->CenterOnItem(UiRect::Of(item), scrollRect, viewPointTransform, contentTransform);
}

void ShopWindow::Close() {
    // Having seen the shop, the player has seen the new tasks. The marks are cleared before
    // kShopRed is sent, so that its listeners find them already gone.
    for (ShopBuff& task : PlayerData::Instance()->AchievementModels()) task.isNewBuff = false;
    Owner()->SetActive(false);
    EventUtil::Send(Msg::kShopRed);
    GuideEvent::SendAction(GuideAction::kShopClosed);
    BaseWindow::Close();
}

void ShopWindow::ShowRefreshTime() {
    TimeText->SetText(Translate("D_NextRefreshTime") +
                      Format(": {0}", WindowDataController::GetTimeStrByType(ShopIdEnum::DailySelect)));
}

void ShopWindow::InitTopTaskList() {
    if (!mLoopListView) return Log::Warning("InitTopTaskList loop view not ready");
    const auto& tasks = PlayerData::Instance()->AchievementModels();
    // The list is set up on the first visit only and keeps the number of tasks it was given then.
    // Later visits just refresh the rows.
    if (!mLoopListView->IsInitialized())
        mLoopListView->Init(this, static_cast<int>(tasks.size()), std::bind_front(&ShopWindow::ProvideTask, this));
    mLoopListView->RefreshShown();
    const auto current = std::ranges::find(tasks, ShopBuff::kCurrent, &ShopBuff::State);
    // Orders count from 1 and rows from 0, so the task of order 4 is found at row 3. When no task
    // is current, the list goes to row 1.
    mLoopListView->JumpTo(current == tasks.end() ? 1 : current->order - 1, kTaskOffset);
}

SceneObject* ShopWindow::ProvideTask(int index) {
    const auto& tasks = PlayerData::Instance()->AchievementModels();
    // Returning null tells the list that there is no row at this index.
    if (index < 0 || index >= std::ssize(tasks)) return nullptr;
    // A recycled row may already carry its view, which is then used again rather than added twice.
    auto* view = EngineExtensions::GetOrAddComponent<ShopAdditonItem>(mLoopListView->NewItem("AdditionItem"));
    view->SetData(tasks[index]);
    view->init();
    return view->Owner();
}

// Fills one view per offer, in the order of the data. SetData replaces the offer alone and leaves
// a view's gift flag as it was.
void ShopWindow::InitDailySelectionView() {
    const auto& items = WindowDataController::DailySelectionDatas();
    uIShop->DailyElection->SetActive(!items.empty());
    for (int i = 0; const ShopItemData& item : items) {
        auto* view = ItemViewAt<ShopDaliyElectionItem>(uIShop->DailyElectionItem->Parent(), i++);
        view->SetData(item);
        view->RefreshView();
    }
}

void ShopWindow::IniFreeItemView() {
    using enum ShopFreeZoneItem::FreeGoodsType;
    int count = 0;
    for (const auto& [id, entry] : WindowDataController::GetSelectionDataList()) {
        // The list holds other goods as well. Only entries of the free region advance the count,
        // so the views follow one another without gaps.
        if (entry.gooodsType != ShopType::FreeRegion) continue;
        const bool coins = entry.goodsInfo == ShopGoods::kFreeCoins;
        Log::Info(coins ? "freezone coin {0}" : "freezone other {0}", count);
        auto* view = ItemViewAt<ShopFreeZoneItem>(uIShop->FreeZoneItem->Parent(), count);
        view->SetData(entry, coins ? Coin : Soldier);
        view->Init();
        // This call also moves the count on, as its first argument. The count chooses the next
        // view and decides below whether the zone is shown, so the line cannot be dropped as mere
        // logging.
        Log::Info("Init freezone: {0} {1}", count++, entry.shopData.id != 0 ? "has" : "null");
    }
    uIShop->FreeZone->SetActive(count > 0);
}

void ShopWindow::InitRareView() {
    const auto& items = WindowDataController::Instance()->RareGoodList();
    SceneObject* row = uIShop->ShopRarezoneWindowItem->Parent();
    // The section is one level above the row, so hiding it takes everything around the row along.
    row->Parent()->SetActive(!items.empty());
    for (int i = 0; const ShopItemData& item : items) {
        auto* view = ItemViewAt<ShopRareZoneItem>(row, i++);
        view->SetData(item);
        view->Init();
    }
}

void ShopWindow::InitGiftView() {
    const auto& gift = WindowDataController::Instance()->GiftData;
    // The presence of the saved key is what marks the gift as bought; its value is not read.
    const bool onOffer = gift && !Sav::Has(SaveDataEnum::kGift);
    uIShop->GiftZoneItem->Parent()->SetActive(onOffer);
    if (!onOffer) return;
    auto* view = EngineExtensions::GetOrAddComponent<ShopGiftItem>(uIShop->GiftZoneItem);
    view->SetData(*gift);
    view->Init();
}

void ShopWindow::OpenOverview() {
    uIShop->OverviewWindow->SetActive(true);
    // Filled again each time it is opened, so bonuses gained since then are included.
    for (int i = 0; const auto& [type, bonuses] : PlayerData::Instance()->SoldierAttributeInfoList()) {
        auto* row = ItemViewAt<ShopOverviewItem>(trans_OverViewItemParent(), i++);
        row->SetData(bonuses);
        row->Init();
    }
}

SceneObject* ShopWindow::trans_OverViewItemParent() const {
    return uIShop->OverviewWindowItem->Parent();
}

SceneObject* ShopWindow::trans_AttributeItemParent() const {
    return uIShop->AdditionScrollRect->Content()->Owner();
}

// Affects the list of tasks only; the page itself is locked by Open and freed by
// EnableTotalScroll.
void ShopWindow::EnableScroll(bool enable) {
    uIShop->AdditionScrollRect->SetEnabled(enable);
}

void ShopWindow::EnableTotalScroll() {
    scrollRect->SetEnabled(true);
}

void ShopWindow::GuideBuySoldier(UIShopDaliyElectionItem* item) {
    // With the 0.3 seconds before the window is shown, the guide starts about 1.3 seconds after
    // Open, when the page has been scrolled to the card.
    After(kGuideDelay, [card = Ref(item->Owner())] {
        GuideController* guide = GuideController::Instance();
        guide->MaskUIElement(UiRect::Of(card));
        auto* view = EngineExtensions::GetOrAddComponent<ShopDaliyElectionItem>(card);
        // The view was filled earlier by InitDailySelectionView. Setting the flag and redrawing
        // makes the button usable even on a full board, and this has to come before the guide
        // points at it.
        view->SetForceFree(true);
        view->RefreshView();
        // The path must match the card's hierarchy in the scene.
        guide->GuideShopping(card->Require<UiRect>("Content/BtnGround/GetSoldierBtn"), UiRect::Of(card));
    });
}
