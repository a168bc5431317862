/*
 * Draws, restores and sells the altar's offers in answer to three bus messages. A request passes
 * through JadeRefreshTime, which chooses between a new draw and the saved offer, and is answered
 * with both offers, their bought flags and the time of the next ones. A purchase goes through
 * Sell, which takes the jade before the goods are handed over. When the screen closes, the queued
 * soldiers are placed. Only ids and flags are saved, so after a restart the rows are looked up in
 * the tables again.
 */
#include "game/economy/altar/JadeStoreCtr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/localization/Localization.h"
#include "engine/storage/UnbiasedClock.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/guide/GuideController.h"
#include "game/screens/UIUtil.h"
#include "game/screens/home/MainWindow.h"

namespace {

constexpr int kOfferSize = 6;
constexpr float kFirstPlacementDelay = 0.4f;
constexpr float kPlacementInterval = 0.3f;
constexpr const char* kMessageTypes[] = {Msg::kJadeBuy, Msg::kJadeRequestProduct, Msg::kJadeUiAltarClose};

/// The tutorial always gets the first rows of the first group.
template <class Row>
OrderedMap<int, Row> DrawOffer(const ReadTablesManager::JadeGroups<Row>& groups, std::span<const int> bounds,
                               bool guide) {
    // Groups are numbered from 1 but GetInterval counts from 0, hence the + 1. With bounds {0, 10,
    // 20}, a value of 12 gives index 1 and so group 2.
    const auto* rows =
        groups.Find(guide ? 1 : JadeStoreCtr::GetInterval(PlayerData::Instance()->CurrUnlockGK(), bounds) + 1);
    if (!rows) return {};
    std::vector<int> weights;
    for (const auto& [id, row] : *rows) weights.push_back(row.weight);
    const std::vector<bool> drawn =
        guide ? std::vector(weights.size(), true) : JadeStoreCtr::RandomProduce(weights, kOfferSize);

    OrderedMap<int, Row> offer;
    // `drawn` follows the table's row order, so `i` has to advance for rejected rows too. The size
    // check matters for the tutorial, where every row is flagged and only the first six may stay.
    for (int i = 0; const auto& [id, row] : *rows)
        if (drawn[i++] && offer.size() < kOfferSize) offer[id] = row;
    return offer;
}

// Rows that are still in memory are kept, so the table is consulted only while the offer is empty,
// as on the first request after a start. A saved id that the table does not have is logged and
// left out.
template <class Row>
void RestoreOffer(OrderedMap<int, Row>& offer, const JadeProductSate& state, const OrderedMap<int, Row>& table) {
    if (!offer.empty()) return;
    for (const auto& [id, bought] : state.ToDictionary()) {
        if (const Row* row = table.Find(id))
            offer[id] = *row;
        else
            Log::Error("存档数据在配置表中不存在");
    }
}

template <class Row>
JadeProductSate NothingBought(const OrderedMap<int, Row>& offer) {
    JadeProductSate state;
    for (const auto& [id, row] : offer) state.KVDic[id] = false;
    return state;
}

void Toast(std::string_view icon, std::string_view term) {
    MainWindow::Instance()->ShowCompleteWords(UIUtil::GetSoldierSprite(icon), Translate(term));
}

}  // namespace

REGISTER_COMPONENT(JadeStoreCtr);

void JadeStoreCtr::MyAwake() {
    const ReadTablesManager* tables = ReadTablesManager::Instance();
    isInited = !tables->Jade_SoldierGroup().empty() && !tables->Jade_PropertyGroup().empty();
    if (!isInited) Log::Error("数据表为空");
}

void JadeStoreCtr::OnEnabled() {
    for (const char* type : kMessageTypes) EventUtil::Subscribe(type, {this, &JadeStoreCtr::HandleMessages});
}

void JadeStoreCtr::OnDisabled() {
    for (const char* type : kMessageTypes) EventUtil::Unsubscribe(type, {this, &JadeStoreCtr::HandleMessages});
}

void JadeStoreCtr::HandleMessages(const Message& message) {
    if (message.type == Msg::kJadeRequestProduct) {
        // A message without a bool counts as an unforced request.
        AnswerRequest(message.As<bool>() && *message.As<bool>());
    } else if (message.type == Msg::kJadeUiAltarClose) {
        if (!soldierQueue().empty()) StartRoutine(PlaceQueuedSoldiers());
    } else if (const auto* purchase = message.As<JadeProductMsg>()) {
        // Sell takes the jade and saves the flag first, and the soldier or bonus follows in a
        // separate write, so the batch has to span both.
        const Sav::Batch priceAndGoodsTogether;
        if (purchase->type == JadeProductMsg::kSoldier) BuySoldier(*purchase);
        if (purchase->type == JadeProductMsg::kProperty) BuyProperty(*purchase);
    }
}

void JadeStoreCtr::AnswerRequest(bool force) {
    const bool guide =
        GuideController::GuidesEnabled() && PlayerData::Instance()->TeachAltarTime() == AltarLesson::kBuy;
    const Sav::Batch timeAndOfferTogether;
    DateTime next;
    // This has to run before the message is built, because it fills `next`. When it returns false
    // it has also loaded the flags from which RefreshProductByOld restores the rows.
    JadeRefreshTime(next, force || guide) ? RefreshProduct(guide) : RefreshProductByOld();
    EventUtil::Send(Msg::kJadeRefreshProduct, JadeRefreshData{next, currentSoldier, soldierStates.KVDic,
                                                              currentProperty, propertyState.KVDic, guide});
}

// The saved time is kept only if it parses, still lies ahead and both saved states can be read.
// Otherwise, or when forced, a new period starts now and its end is saved. `next` is set either
// way.
bool JadeStoreCtr::JadeRefreshTime(DateTime& next, bool force) {
    PlayerData* player = PlayerData::Instance();
    const DateTime now = UnbiasedClock::UtcNow();
    const double period = static_cast<float>(GameData::Instance()->gameSettings.altarJadeShopRefreshTimer);
    if (const std::string text = player->JADERefreshTime(); !force && !text.empty()) {
        const auto saved = DateTime::Parse(text);
        if (!saved) Log::Error("PlayerData.Instance.JADERefreshTime  存档数据错误");
        // JadeSaveStateRead stands last because it overwrites both states. What is saved is the
        // end of the period: with a period of 3600 and a saved time of 12:00, the start handed to
        // CountedStart is 11:00, and the period is added to its result again.
        if (saved && now < *saved && JadeSaveStateRead()) {
            // A boot with the clock set on leaves a date that lies years ahead once the clock is right again.
            next = TimeUtil::CountedStart(saved->AddSeconds(-period), now).AddSeconds(period);
            if (next != *saved) player->SetJADERefreshTime(next.ToString());
            return false;
        }
    }
    next = now.AddSeconds(period);
    player->SetJADERefreshTime(next.ToString());
    return true;
}

// Both texts are parsed before either state is assigned, so one bad text leaves both states as
// they were.
bool JadeStoreCtr::JadeSaveStateRead() {
    const auto soldiers = JadeProductSate::FromJson(PlayerData::Instance()->JADEProduceState_Soldier());
    const auto properties = JadeProductSate::FromJson(PlayerData::Instance()->JADEProduceState_Property());
    if (!soldiers || !properties) return false;
    soldierStates = *soldiers;
    propertyState = *properties;
    return true;
}

void JadeStoreCtr::RefreshProduct(bool guide) {
    const ReadTablesManager* tables = ReadTablesManager::Instance();
    currentSoldier = DrawOffer(tables->Jade_SoldierGroup(), tables->Jade_Soldier_Interval, guide);
    currentProperty = DrawOffer(tables->Jade_PropertyGroup(), tables->Jade_Property_Interval, guide);
    JadeProductStateRefresh();
}

void JadeStoreCtr::RefreshProductByOld() {
    RestoreOffer(currentSoldier, soldierStates, ReadTablesManager::Instance()->Jade_SoldierDic);
    RestoreOffer(currentProperty, propertyState, ReadTablesManager::Instance()->Jade_PropertyDic);
}

// Must follow the draw, since the flags take their ids from the new offers.
void JadeStoreCtr::JadeProductStateRefresh() {
    soldierStates = NothingBought(currentSoldier);
    propertyState = NothingBought(currentProperty);
    SaveStates();
}

void JadeStoreCtr::SaveStates() const {
    PlayerData::Instance()->SetJADEProduceState_Soldier(soldierStates.ToJson());
    PlayerData::Instance()->SetJADEProduceState_Property(propertyState.ToJson());
}

// Searches from the top, so the bounds must not fall. Among equal bounds the last one wins: {0, 2,
// 2} with 2 gives index 2, which RandomProduce relies on. A value below the first bound, or an
// empty list, is logged and gives 0.
int JadeStoreCtr::GetInterval(int value, std::span<const int> bounds) {
    for (int i = static_cast<int>(bounds.size()) - 1; i >= 0; --i)
        if (value >= bounds[i]) return i;
    Log::Error("GetInterval -- The correct is not found. Please check");
    return 0;
}

// Each round lays the remaining weights end to end and rolls a point on that line. Weights {2, 3,
// 5} give bounds {0, 2, 5} and a total of 10, so a roll of 4 draws row 1. The next round has
// bounds {0, 2, 2} and a total of 7: row 1 now shares its bound with row 2, and rolls from 2 to 6
// draw row 2.
std::vector<bool> JadeStoreCtr::RandomProduce(std::span<const int> weights, int count) {
    std::vector<bool> drawn(weights.size());
    for (int i = 0; i < count; ++i) {
        // A row that has been drawn has no weight any more.
        std::vector<int> bounds;
        int total = 0;
        for (std::size_t row = 0; row < weights.size(); ++row) {
            bounds.push_back(total);
            // A negative weight counts as 0, and such a row is not drawn.
            if (!drawn[row]) total = SaturatingAdd(total, std::max(weights[row], 0));
        }
        // No weight is left, so fewer than `count` rows are flagged.
        if (total == 0) break;
        drawn[GetInterval(Random::Range(0, total), bounds)] = true;
    }
    return drawn;
}

void JadeStoreCtr::BuySoldier(const JadeProductMsg& msg) {
    // Soldiers in the queue are not on the board yet but will each need a cell. With 3 cells and 3
    // queued soldiers the purchase is refused; with 4 cells it goes on.
    if (PlayerDrapScene::Instance()->GetSimpleLatticeNum() <= std::ssize(soldierQueue()))
        return Toast(IconKey::kCell, "D_Gird_Insufficient");
    const Jade_SoldierModel* row = currentSoldier.Find(msg.id);
    if (!row) return Log::Error("BuySoldier  魂玉购买士兵的不存在  id{0}", msg.id);
    if (Sell(msg, row->price, soldierStates))
        PlayerData::Instance()->SetSoldierCache(
            std::make_shared<SoldierLatticeModel>(SoldierLatticeModel{.type = row->type, .level = row->level}));
}

void JadeStoreCtr::BuyProperty(const JadeProductMsg& msg) {
    const Jade_PropertyModel* row = currentProperty.Find(msg.id);
    if (!row) return Log::Error("BuyProperty  魂玉购买属性的不存在  id{0}", msg.id);
    if (Sell(msg, row->price, propertyState)) PlayerData::Instance()->AddAltarAttribute(*row);
}

// Takes the payment only; the caller hands over the goods when this returns true. A refusal
// changes neither the jade nor the flag's value.
bool JadeStoreCtr::Sell(const JadeProductMsg& msg, std::uint64_t price, JadeProductSate& state) {
    bool& bought = state.KVDic[msg.id];
    if (bought) return false;
    PlayerData* player = PlayerData::Instance();
    // The amounts are unsigned, so this check also keeps the subtraction below from wrapping round
    // to a huge balance.
    if (player->Jade() < price) {
        Toast(IconKey::kJade, "D_Currency_Insufficient");
        return false;
    }
    bought = true;
    player->SetJade(player->Jade() - price);
    SaveStates();
    // Runs once the payment is recorded, but before the caller has added the soldier or bonus.
    if (msg.callBack) msg.callBack();
    return true;
}

const SoldierList& JadeStoreCtr::soldierQueue() {
    return PlayerData::Instance()->SoldierModelsCache();
}

/// Places the soldiers one at a time, once the altar's screen has closed.
Routine JadeStoreCtr::PlaceQueuedSoldiers() {
    // The loop goes on until CreateModelInCache returns false.
    co_await Seconds{kFirstPlacementDelay};
    while (PlayerDrapScene::Instance()->CreateModelInCache()) co_await Seconds{kPlacementInterval};
}
