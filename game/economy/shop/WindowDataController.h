#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/player/ShopItemData.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/billing/IAPProduct.h"

class ShopWindow;
struct VideoOffer;

/// A shop row's `goodsType`: its section.
namespace ShopType {
inline constexpr int Selection = 1;
inline constexpr int FreeRegion = 2;
inline constexpr int RealMonyBuy = 3;
inline constexpr int RareGoods = 4;
}  // namespace ShopType

/// A shop row's `goodsInfo`: what it gives.
namespace ShopGoods {
inline constexpr int kSoldier = 1;
inline constexpr int kFreeCoins = 2;
inline constexpr int kCoinPack = 4;
inline constexpr int kGiftPack = 6;
}  // namespace ShopGoods

/// The rows that the code relies on.
namespace ShopIdEnum {
inline constexpr int OneLevelCard = 1;
inline constexpr int TwoLevelCard = 2;
inline constexpr int FreeCoin = 3;
inline constexpr int DailySelect = 4;
inline constexpr int BuyCoin = 5;
inline constexpr int BuySoldier = 6;
inline constexpr int BuySoldierPlus = 7;
inline constexpr int kGift = 8;
}  // namespace ShopIdEnum

/// The shop's state and rules: the daily selection, the free entries and their timers, and what videos and purchases
/// pay. The screen only shows it. Every completed video of the game passes through here, for the attribute tasks.
class WindowDataController : public Singleton<WindowDataController> {
public:
    /// An item's `state`.
    static constexpr int kTaken = 0;
    static constexpr int kAvailable = 1;

    /// From a row's id to its product in the store.
    static const OrderedMap<int, std::string> GoodID_TO_Flag;

    /// Whether something can be had for a video.
    static bool CanShowRed();
    static bool CanShowRed2() { return CanShowRed(); }
    /// Flag 1 gives the coins for a video; any other, those of the coin pack.
    static int GetNowFreeCoinNum(int flag);
    static int CoinsForVideo() { return GetNowFreeCoinNum(1); }
    static int CoinsInPack() { return GetNowFreeCoinNum(0); }
    /// The store's text.
    static std::string GetPrice(const ShopData& row);
    /// Twice the price, to be shown struck out.
    static std::string GetOriginalPrice(std::string_view price);
    static std::string GetGoodsTypeById(int id);

    /// Empty for an empty map.
    static std::string GetRandom(const OrderedMap<std::string, int>& typeWeights);
    std::string GetRandomSoldier() const { return GetRandom(weights); }

    /// These two are the player's own lists.
    static std::vector<ShopItemData>& DailySelectionDatas();
    static OrderedMap<int, ShopItemData>& GetSelectionDataList() { return CdTimes(); }
    /// Null when the row has no timer.
    static ShopItemData* GetSelectionData(int id) { return CdTimes().Find(id); }
    /// The time left on a row's timer.
    static std::string GetTimeStrByType(int id);
    const std::vector<ShopItemData>& RareGoodList() const { return rareGoodList; }

    /// Tells analytics what the opened shop offers.
    static void track();
    static VideoOffer DailyOffer(const ShopItemData& item);

    void FreeViewBtnClick(const ShopItemData& entry);
    void RareItemBtnClick(const ShopData& row);
    /// The tutorial's gift: the first daily soldier, without a video.
    void HandleShoppingGuide();
    static void CloseWindow();

    std::optional<ShopData> GiftData;

    // Nothing uses these yet.
    void GiftBuyBtnClick(const ShopData& /*row*/) {}
    void RestartRandomCard() {}

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    /// The timers by row id: the daily selection's, and one for each free entry.
    static OrderedMap<int, ShopItemData>& CdTimes();
    static void SaveTimers();
    /// Starts that lie ahead of the clock begin now, and are saved so.
    static void CatchUpWithTheClock();
    /// Null while the shop is closed.
    static ShopWindow* OpenShop();
    void InitDailyViewData();
    void IniFreeViewData();
    void TimeRunning(const Message& /*message*/) { countTime(); }
    void countTime();
    void RestartDailyView(ShopItemData& timer);
    static void RestartFreeEntry(ShopItemData& entry);
    static bool IsOnOffer(const ShopItemData& entry);
    static VideoOffer FreeOffer(const ShopItemData& entry);
    /// Returns how many there are.
    static int ExposeDailyItems();

    // WindowDataController.Payouts.cpp
    void Handler(const AdEvent& event);
    void AnalysisADHadler(const AdEvent& event);
    void HandleFullScreenAd(const AdEvent& event);
    void PayDailyVideo(int index, int sessionId);
    void PayFreeVideo(ShopItemData& entry, int sessionId);
    /// Returns the soldier's type; empty when there is no such item.
    std::string TakeDailyItem(int index);
    void OnStoreAnswer();
    void PayCallBack(const IAPProduct& product, PurchaseState state);
    static void Deliver(const ShopData& row, const std::string& productId);

    ShopData daySelectData;
    std::vector<ShopData> randomCardData, RareGoodsData;
    OrderedMap<std::string, int> weights;
    std::vector<ShopItemData> rareGoodList;
    /// The id of the free entry whose video was started last.
    std::optional<int> currFreeData;
    bool awaitingPurchase_ = false;
};
