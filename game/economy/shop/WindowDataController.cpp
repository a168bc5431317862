/*
 * Keeps the shop's offers and their timers. The first frame reads the table rows and creates the
 * daily selection and the timers if the player has none; after that, each kMainTime message looks
 * for cooldowns that have run out. A restart makes the offer available again, saves the timers,
 * refreshes an open shop and sends the red dot message. Both lists belong to PlayerData and are
 * reached by reference, so the methods here change the player's data in place. The free entries'
 * offer rule serves the red dot and the analytics alike.
 */
#include "game/economy/shop/WindowDataController.h"

#include "engine/core/Log.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/WeightedDraw.h"
#include "game/economy/shop/ShopWindow.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/screens/UIUtil.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/VideoOffer.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/QuimoraSDK.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/ZubAnalysis.h"
#include "game/services/billing/IAPController.h"

using namespace zubg_brannock::billing;
using zubdemo::vorn::AdController;

namespace {

constexpr char kShopPanel[] = "商店面板";
/// The ad and purchase services start a moment after the scene.
constexpr float kServicesDelay = 0.2f;
constexpr float kClockDelay = 0.5f;
constexpr float kFirstRedDotDelay = 1;

constexpr int kCardsForVideo = 2;
constexpr int kExtraCoinsForVideo = 500;
constexpr int kCardsInPack = 5;
constexpr int kSmallestPack = 20000;

// Without this, a device clock set back by an hour would add an hour to the wait.
DateTime CountedStart(const ShopItemData& timer) {
    return TimeUtil::CountedStart(timer.startTime, TimeUtil::GetNowTime());
}

// A timer started 50 seconds ago with a CdTime of 60 has 10 left; zero or less means that it has
// run out.
int SecondsLeft(const ShopItemData& timer) {
    return TimeUtil::GetTimeIntervalInt(CountedStart(timer), timer.CdTime);
}

bool HasRunOut(const ShopItemData& timer) {
    return SecondsLeft(timer) <= 0;
}

// Start, state and level keep their defaults, for the caller to set where they matter.
ShopItemData NewTimer(const ShopData& row) {
    return {
        .id = row.id, .CdTime = row.value5, .gooodsType = row.goodsType, .goodsInfo = row.goodsInfo, .shopData = row};
}

}  // namespace

REGISTER_COMPONENT(WindowDataController);

// Read both ways: by row id for prices and purchases, by product id in PayCallBack. The products
// must stay distinct, or the first row that matches would be delivered for both.
const OrderedMap<int, std::string> WindowDataController::GoodID_TO_Flag = {
    {ShopIdEnum::BuyCoin, StoreProduct::kCoins},
    {ShopIdEnum::BuySoldier, StoreProduct::kPaladin},
    {ShopIdEnum::BuySoldierPlus, StoreProduct::kMage},
    {ShopIdEnum::kGift, StoreProduct::kGift}};

void WindowDataController::OnEnabled() {
    After(kServicesDelay, [this] {
        AdController::SubscribeAdEvent(this, &WindowDataController::Handler);
        AdController::SubscribeAdEvent(this, &WindowDataController::AnalysisADHadler);
        AdController::Instance()->SubscribeAdEvent_FullScreen(
            this, std::bind_front(&WindowDataController::HandleFullScreenAd, this));
        IAPController::SubscribePurchaseStates(this, &WindowDataController::PayCallBack);
        // Heard besides PayCallBack, because it tells that the store has replied even when no
        // purchase result comes of the reply.
        QuimoraSDK::Instance()->SubscribePayResult(this, [this](const std::string&) { OnStoreAnswer(); });
    });
    // countTime needs the table row and the timers that OnFirstFrame sets up, and the half second
    // leaves time for that.
    After(kClockDelay, [this] { EventUtil::Subscribe(Msg::kMainTime, {this, &WindowDataController::TimeRunning}); });
}

void WindowDataController::OnDisabled() {
    IAPController::UnsubscribePurchaseStates(this);
    EventUtil::Unsubscribe(Msg::kMainTime, {this, &WindowDataController::TimeRunning});
    AdController::UnsubscribeAdEvent(this);
}

void WindowDataController::OnFirstFrame() {
    const ReadTablesManager* tables = ReadTablesManager::Instance();
    randomCardData = tables->GetShopDataListByShopType(ShopType::FreeRegion);
    RareGoodsData = tables->GetShopDataListByShopType(ShopType::RareGoods);
    // Only the section's first row counts. With no row, daySelectData keeps its defaults, and
    // GiftData below stays empty.
    if (const auto rows = tables->GetShopDataListByShopType(ShopType::Selection); !rows.empty())
        daySelectData = rows.front();
    if (const auto rows = tables->GetShopDataListByShopType(ShopType::RealMonyBuy); !rows.empty())
        GiftData = rows.front();
    // The two lists are read in pairs, soldier type and weight, and the surplus of the longer one
    // is dropped. A type listed twice keeps its last weight.
    for (std::size_t i = 0; i < std::min(daySelectData.value3.size(), daySelectData.value4.size()); ++i)
        weights[daySelectData.value3[i]] = daySelectData.value4[i];

    // Must follow the loop above, since the soldiers are drawn with these weights. A saved
    // selection is kept, so starting the game again does not redraw it.
    if (DailySelectionDatas().empty()) InitDailyViewData();
    if (CdTimes().empty()) IniFreeViewData();
    CatchUpWithTheClock();
    for (const ShopData& row : RareGoodsData) rareGoodList.push_back({.id = row.id, .shopData = row});
    After(kFirstRedDotDelay, [] { EventUtil::Send(Msg::kShopRed); });
}

std::vector<ShopItemData>& WindowDataController::DailySelectionDatas() {
    return PlayerData::Instance()->DailySelectionDatas();
}

OrderedMap<int, ShopItemData>& WindowDataController::CdTimes() {
    return PlayerData::Instance()->DailyRefreshTime();
}

void WindowDataController::SaveTimers() {
    PlayerData::Instance()->SetDailyRefreshTime(CdTimes());
}

void WindowDataController::CatchUpWithTheClock() {
    // Remembers whether a start has changed, so that ordinary ticks do not save the timers.
    bool moved = false;
    for (auto& [id, timer] : CdTimes()) {
        const DateTime start = CountedStart(timer);
        moved |= start != timer.startTime;
        timer.startTime = start;
    }
    if (moved) SaveTimers();
}

// Callers test the result, so payouts and restarts also work while the shop is closed.
ShopWindow* WindowDataController::OpenShop() {
    const WindowsManager* windows = WindowsManager::_instance();
    return windows->WindowIsOpen("shopWindow") ? windows->shopWindow.Get() : nullptr;
}

void WindowDataController::CloseWindow() {
    if (ShopWindow* shop = OpenShop()) shop->Close();
}

// Each soldier is drawn on its own, so a type can appear more than once. With a value2 of 3 the
// orders are 1, 2 and 3, the numbers that the ad tags carry.
void WindowDataController::InitDailyViewData() {
    std::vector<ShopItemData> items;
    for (int order = 1; order <= daySelectData.value2; ++order)
        items.push_back(
            {.order = order, .type = GetRandomSoldier(), .level = daySelectData.value1, .state = kAvailable});
    PlayerData::Instance()->SetDailySelectionDatas(items);
}

void WindowDataController::IniFreeViewData() {
    CdTimes().clear();
    ShopItemData& daily = CdTimes()[daySelectData.id] = NewTimer(daySelectData);
    // The daily items are on offer already, so their timer runs towards the next draw. The free
    // entries below begin available, and their cooldown is counted from a paid video.
    daily.startTime = TimeUtil::GetNowTime();
    for (const ShopData& row : randomCardData) {
        ShopItemData& entry = CdTimes()[row.id] = NewTimer(row);
        entry.state = kAvailable;
        entry.level = row.value1;
    }
}

std::string WindowDataController::GetRandom(const OrderedMap<std::string, int>& typeWeights) {
    // The end iterator means that nothing was drawn, and must not be dereferenced.
    const auto drawn = WeightedDraw(typeWeights, [](const auto& entry) { return entry.second; });
    return drawn == typeWeights.end() ? "" : drawn->first;
}

void WindowDataController::countTime() {
    // Corrected starts have to be stored. SecondsLeft alone would take a start ahead of the clock
    // as now at every tick, and the countdown would stand still until the clock caught up.
    CatchUpWithTheClock();
    ShopItemData* daily = GetSelectionData(ShopIdEnum::DailySelect);
    // A cooldown of 0 means no restart, here and in the loop below; without the test it would have
    // run out at every tick, and the selection would be redrawn each time.
    if (daily && daySelectData.value5 != 0 && HasRunOut(*daily)) RestartDailyView(*daily);
    // The state is not asked: an entry that nobody took restarts as well when its time is up, and
    // simply stays available.
    for (auto& [id, entry] : CdTimes())
        if (entry.gooodsType == ShopType::FreeRegion && entry.CdTime != 0 && HasRunOut(entry)) RestartFreeEntry(entry);
}

void WindowDataController::RestartDailyView(ShopItemData& timer) {
    InitDailyViewData();
    timer.startTime = TimeUtil::GetNowTime();
    timer.state = kAvailable;
    // Read from the table again, so a saved timer with another length takes the table's value from
    // this round on.
    timer.CdTime = daySelectData.value5;
    SaveTimers();
    // New offers in an open shop are seen at once and reported here; with the shop closed, track
    // reports them when it opens.
    if (ShopWindow* shop = OpenShop()) {
        shop->InitDailySelectionView();
        ExposeDailyItems();
    }
    EventUtil::Send(Msg::kShopRed);
}

void WindowDataController::RestartFreeEntry(ShopItemData& entry) {
    entry.startTime = TimeUtil::GetNowTime();
    entry.state = kAvailable;
    SaveTimers();
    if (ShopWindow* shop = OpenShop()) {
        shop->IniFreeItemView();
        // The entry is available by now, so for a soldier this asks only about a free cell.
        if (IsOnOffer(entry)) FreeOffer(entry).Expose();
    }
    EventUtil::Send(Msg::kShopRed);
}

std::string WindowDataController::GetTimeStrByType(int id) {
    const ShopItemData* timer = GetSelectionData(id);
    return timer ? ZubUtils::FormatTime_HH_MM_SS(SecondsLeft(*timer)) : "";
}

// With the next card at 300, a video gives 300 * 2 + 500 = 1100 coins. The pack is worth five
// cards but at least 20000: a price of 300 gives 20000, and 5000 gives 25000.
int WindowDataController::GetNowFreeCoinNum(int flag) {
    const int card = PlayerData::Instance()->NextCardPrice();
    if (flag == 1) return SaturatingAdd(SaturatingMul(card, kCardsForVideo), kExtraCoinsForVideo);
    return std::max(SaturatingMul(card, kCardsInPack), kSmallestPack);
}

std::string WindowDataController::GetGoodsTypeById(int id) {
    const std::string* product = GoodID_TO_Flag.Find(id);
    return product ? *product : "";
}

std::string WindowDataController::GetPrice(const ShopData& row) {
    const std::string product = GetGoodsTypeById(row.id);
    Log::Info("请求物品价格 请求id：{0}", product);
    return IAPController::Instance()->GetProductPrice(product);
}

// For "$2.50" the currency is "$" and the parsed number 2.5, so 5 follows the sign. A text with
// neither digit nor colon counts wholly as currency and gets a 0 behind it.
std::string WindowDataController::GetOriginalPrice(std::string_view price) {
    const std::string_view currency = price.substr(0, price.find_first_of("0123456789:"));
    std::string digits(price);
    std::erase_if(digits, [](char c) { return !Contains("0123456789\\.", {&c, 1}); });
    return Format("{0}{1}", currency, 2 * ParseNumber<float>(digits).value_or(0));
}

// A soldier needs a free cell on the board, coins do not. A card can therefore go off offer and
// come back without a change of state.
bool WindowDataController::IsOnOffer(const ShopItemData& entry) {
    if (entry.state != kAvailable) return false;
    return entry.goodsInfo == ShopGoods::kFreeCoins ||
           (entry.goodsInfo == ShopGoods::kSoldier && PlayerDrapScene::Instance()->HasFreeCell());
}

bool WindowDataController::CanShowRed() {
    // Every daily item is a soldier, so a full board rules them all out with one test; free coins
    // can still show the dot below.
    if (PlayerDrapScene::Instance()->HasFreeCell() &&
        std::ranges::count(DailySelectionDatas(), kAvailable, &ShopItemData::state) > 0)
        return true;
    return std::ranges::any_of(CdTimes(), [](const auto& timer) { return IsOnOffer(timer.second); });
}

VideoOffer WindowDataController::DailyOffer(const ShopItemData& item) {
    return {kShopPanel, Format("每日精选_{0}", item.order), "Soldier", UIUtil::getSoldierNameByType2(item.type)};
}

VideoOffer WindowDataController::FreeOffer(const ShopItemData& entry) {
    const std::string button = Format("免费专区_{0}", entry.id);
    if (entry.goodsInfo == ShopGoods::kFreeCoins)
        return {kShopPanel, button, "Coin", "Coin", SaturatingCast<std::uint64_t>(CoinsForVideo())};
    // The soldier is drawn only when the video is paid, so the offer names the card's level
    // instead of a type.
    return {kShopPanel, button, "Soldier", entry.id == ShopIdEnum::OneLevelCard ? "Random_lv1" : "Random_lv2"};
}

int WindowDataController::ExposeDailyItems() {
    int count = 0;
    for (const ShopItemData& item : DailySelectionDatas()) {
        if (item.state != kAvailable || !PlayerDrapScene::Instance()->HasFreeCell()) continue;
        DailyOffer(item).Expose();
        ++count;
    }
    return count;
}

void WindowDataController::track() {
    int offers = ExposeDailyItems();
    for (const auto& [id, entry] : CdTimes()) {
        // The daily selection's own timer sits in the same map; its items are already counted
        // above.
        if (entry.gooodsType == ShopType::Selection || !IsOnOffer(entry)) continue;
        FreeOffer(entry).Expose();
        ++offers;
    }
    if (offers > 0) zubg_brannock::ZubAnalysis::QM_feature_click(HomeAnalytics::kScreen, HomeAnalytics::kShopButton);
}
