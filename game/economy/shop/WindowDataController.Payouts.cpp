/*
 * Pays out what the shop gives and sells: rewards for finished videos, the tutorial's free soldier
 * and store purchases. A click only starts a video or a purchase; the payout follows later, when
 * the ad event or the purchase result arrives. Two members carry state across that gap:
 * currFreeData holds the id of the free entry, and awaitingPurchase_ tells whether a store result
 * is still due. Video and purchase payouts close an open shop first, then hand soldiers to the
 * board or send coins flying with the durable setting.
 */
#include "game/economy/shop/WindowDataController.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/localization/Localization.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/ShopWindow.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/screens/AudioController.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/VideoOffer.h"
#include "game/screens/home/MainWindow.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/AdEventAnalytics.h"
#include "game/services/analytics/ZubAnalysis.h"
#include "game/services/billing/IAPController.h"

using zubg_brannock::ZubAnalysis;

namespace {

// Handler matches tags for orders 1 to 3, so a longer daily selection needs a larger number here.
constexpr int kDailyItemsWithVideo = 3;
constexpr float kPurchaseTipTime = 2;
constexpr float kGiftSoldiersDelay = 1;
/// A usable answer of the store has become a purchase result well within this.
constexpr float kAnswerGraceTime = 0.2f;
constexpr auto kDurable = RewardsInFlight::Safety::Durable;

const OrderedMap<int, std::string> kFreePlacements = {{ShopIdEnum::OneLevelCard, AdPlacement::kShopSoldierRow1},
                                                      {ShopIdEnum::TwoLevelCard, AdPlacement::kShopSoldierRow2},
                                                      {ShopIdEnum::FreeCoin, AdPlacement::kShopCoins}};

void EndWithTip(std::string_view term) {
    MainWindow::Instance()->HideLoadingWithTip(Translate(term), kPurchaseTipTime);
}

}  // namespace

void WindowDataController::FreeViewBtnClick(const ShopItemData& entry) {
    // Every free entry plays under the same tag, so Handler needs this id to know which one to
    // pay.
    currFreeData = entry.id;
    Log::Info("showad: {0}", entry.id);
    // An entry without a placement of its own still gets its video, through the plain ShowAd.
    if (const std::string* placement = kFreePlacements.Find(entry.id))
        FreeOffer(entry).Play(AdTag::kShopFree, entry.id, entry.shopData.name, *placement);
    else
        UIUtil::Instance()->ShowAd(AdTag::kShopFree, entry.id, entry.shopData.name);
}

void WindowDataController::Handler(const AdEvent& event) {
    if (event.eventType != AdEventType::CompleteAndClosed) return;
    // Lives until the function is left, by the early return too, so the count, the taken mark and
    // the reward share one batch.
    const Sav::Batch takenAndPaidTogether;
    PlayerData* player = PlayerData::Instance();
    // Counted before the tag is looked at, so videos from outside the shop advance the attribute
    // tasks too.
    player->SetAdRewardCount(SaturatingAdd(player->AdRewardCount(), 1));
    player->OnAdTimesChange();
    if (ShopWindow* shop = OpenShop()) shop->UpdateAttributeTask(player->CurrAttributeTask());

    // Tags count from 1 and the list from 0: the tag that ends in 2 pays the item at index 1.
    for (int order = 1; order <= kDailyItemsWithVideo; ++order)
        if (event.tag == AdTag::kShopDailyPrefix + std::to_string(order)) PayDailyVideo(order - 1, event.sessionId);
    if (event.tag == AdTag::kShopFree) {
        ShopItemData* entry = currFreeData ? GetSelectionData(*currFreeData) : nullptr;
        if (!entry) return;
        PayFreeVideo(*entry, event.sessionId);
    }
    // Sent after the payout, so a listener that asks CanShowRed finds the item already taken.
    EventUtil::Send(Msg::kShopRed);
}

// The index must not be negative; callers pass 0 or an order of at least 1, less one. An index
// past the end gives an empty string, and no soldier.
std::string WindowDataController::TakeDailyItem(int index) {
    auto& items = DailySelectionDatas();
    if (index >= std::ssize(items)) return {};
    items[index].state = kTaken;
    PlayerData::Instance()->SetDailySelectionDatas(items);
    PlayerDrapScene::Instance()->BuySoldier(items[index].type, daySelectData.value1);
    return items[index].type;
}

// The type is known only once the item is taken, so the reports come last, and an empty type ends
// the method before them.
void WindowDataController::PayDailyVideo(int index, int sessionId) {
    CloseWindow();
    const std::string type = TakeDailyItem(index);
    if (type.empty()) return;
    ZubAnalysis::Main_TrackAD(sessionId, AnalysisType::AD_SHOP_SOLDIER, type, 1);
    ZubAnalysis::QM_IOS_GetSoldier(type, ZubAnalysis::kSourceAd, PlayerData::Instance()->NextCardPrice());
}

void WindowDataController::PayFreeVideo(ShopItemData& entry, int sessionId) {
    CloseWindow();
    const bool coins = entry.goodsInfo == ShopGoods::kFreeCoins;
    if (coins) {
        UIUtil::FlyCoin(CoinsForVideo(), AnalysisType::COINGET_SHOP_AD, kDurable);
    } else {
        // A card entry names no soldier. The type is drawn now, with the daily selection's
        // weights, and only the level comes from the entry.
        const std::string type = GetRandomSoldier();
        PlayerDrapScene::Instance()->BuySoldier(type, entry.level);
        // The reported price grows with the level: at a card price of 300, a level 2 soldier
        // counts as 600.
        ZubAnalysis::QM_IOS_GetSoldier(type, ZubAnalysis::kSourceAd,
                                       SaturatingMul(PlayerData::Instance()->NextCardPrice(), entry.level));
    }
    // The cooldown runs from the payout, not from the click. The entry refers into the player's
    // own timers, so SaveTimers picks up both changes.
    entry.startTime = TimeUtil::GetNowTime();
    entry.state = kTaken;
    SaveTimers();
    const char* reported = coins ? AnalysisType::AD_SHOP_COIN : AnalysisType::AD_SHOP_SOLDIER;
    ZubAnalysis::Main_TrackAD(sessionId, reported, reported, 1);
}

// Takes the item as a video would, but the shop stays open, so its scroll view has to be released
// here.
void WindowDataController::HandleShoppingGuide() {
    TakeDailyItem(0);
    if (ShopWindow* shop = OpenShop()) shop->EnableTotalScroll();
}

void WindowDataController::AnalysisADHadler(const AdEvent& event) {
    ReportAdEvent(event);
}

void WindowDataController::HandleFullScreenAd(const AdEvent& event) {
    if (event.eventType != AdEventType::Closed) return;
    if (AudioController* audio = AudioController::Instance(); audio->isMute) audio->SetMute(true);
    MainWindow::Instance()->CanDoubleCoinCold = true;
    MainWindow::Instance()->ShowLoading(false);
}

void WindowDataController::RareItemBtnClick(const ShopData& row) {
    const std::string product = GetGoodsTypeById(row.id);
    MainWindow::Instance()->ShowLoading(true);
    // Set before the call, so that a result arriving during Purchase can clear it. Set afterwards,
    // it would stay true, and the next store answer would show a failure for a settled purchase.
    awaitingPurchase_ = true;
    zubg_brannock::billing::IAPController::Instance()->Purchase(product);
    Log::Info("物品购买发送请求 商品id{0} 商品标识{1}", row.id, product);
}

/// An answer that the purchase layer cannot read never becomes a result, and would leave the cover up for ever.
void WindowDataController::OnStoreAnswer() {
    // If PayCallBack arrives within the wait, the flag is already false and nothing happens.
    // Otherwise the exchange clears it, and the failure tip takes the loading cover down.
    After(kAnswerGraceTime, [this] {
        if (std::exchange(awaitingPurchase_, false)) EndWithTip("D_Pay_Failure");
    });
}

void WindowDataController::PayCallBack(const IAPProduct& product, PurchaseState state) {
    awaitingPurchase_ = false;
    Log::Info("物品购买返回消息{0}", product.ProductId());
    if (state == PurchaseState::Cancelled) {
        Log::Info("物品购买返回消息  结果为取消");
        return EndWithTip("D_Pay_Cancel");
    }
    if (state == PurchaseState::Failed) {
        Log::Info("物品购买返回消息  结果为失败");
        return EndWithTip("D_Pay_Failure");
    }
    MainWindow::Instance()->ShowLoading(false);
    Log::Info("物品购买返回消息  结果为成功");
    // The result names a product, while the goods are described by a table row, so the map is
    // searched by value. The first match that has a row is delivered.
    for (const auto& [id, productId] : GoodID_TO_Flag) {
        const ShopData* row = ReadTablesManager::Instance()->GetShopDataById(id);
        if (row && productId == product.ProductId()) return Deliver(*row, productId);
    }
}

/// All of the goods are in the save file when this returns, whatever is still to be shown.
void WindowDataController::Deliver(const ShopData& row, const std::string& productId) {
    const Sav::Batch together;
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    // Called inside each branch, so a row of no known kind neither closes the shop nor reaches the
    // purchase report.
    const auto begin = [&](std::string_view kind) {
        Log::Info("物品购买返回 商品id{0} 商品标识{1},购买类型{2}", row.id, productId, kind);
        CloseWindow();
    };
    if (row.goodsInfo == ShopGoods::kSoldier && !row.value3.empty()) {
        begin("士兵");
        board->BuySoldier(row.value3.front(), row.value1);
    } else if (row.goodsInfo == ShopGoods::kGiftPack) {
        begin("大礼包");
        // The delay concerns the display alone; the soldiers are saved before this method returns.
        for (const std::string& type : row.value3) board->BuySoldierLater(type, row.value1, kGiftSoldiersDelay);
        UIUtil::FlyCoin(row.value5, AnalysisType::COINGET_SHOP_GIFT, kDurable);
        Sav::Set(SaveDataEnum::kGift, 1);
    } else if (row.goodsInfo == ShopGoods::kCoinPack) {
        begin("金币");
        UIUtil::FlyCoin(CoinsInPack(), AnalysisType::COINGET_SHOP_PURCHASE, kDurable);
    } else {
        return;
    }
    ZubAnalysis::QM_TrackPuchase(row.id, row.name, productId);
    Sav::Flush();
}
