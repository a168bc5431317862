/*
 * Keeps the player's achievements up to date and pays their rewards. Deeds arrive as messages
 * while the component is enabled; each is matched to an item by behaviour and target, counted
 * there and stored. The items live in the player's data and are changed in place, while this class
 * holds only a display order of indexes into them. Claiming pays, moves the item on, stores the
 * list and then announces the red dot.
 */
#include "game/economy/achievements/AchievementController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "game/economy/achievements/AchievementWindow.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/home/MainWindow.h"

namespace {

constexpr float kRedDotDelay = 0.3f;
constexpr float kStateReportDelay = 1;

// Hands back the very list that the player's data gave out by reference, so call it after changing
// an item.
void StoreList() {
    PlayerData::Instance()->SetAchievementDataItemList(AchievementController::achievementDataItemList());
}

}  // namespace

REGISTER_COMPONENT(AchievementController);

std::vector<AchievementDataItem>& AchievementController::achievementDataItemList() {
    return PlayerData::Instance()->AchievementDataItemList();
}

void AchievementController::OnEnabled() {
    EventUtil::Subscribe(Msg::kAchievement, {this, &AchievementController::OnAchievementEvent});
}

void AchievementController::OnDisabled() {
    EventUtil::Unsubscribe(Msg::kAchievement, {this, &AchievementController::OnAchievementEvent});
}

void AchievementController::OnFirstFrame() {
    InitData();
    RefreshRedDotSoon();
}

void AchievementController::InitData() {
    std::vector<AchievementDataItem>& items = achievementDataItemList();
    const auto& rows = ReadTablesManager::Instance()->AchievementDataList;
    // Items and table rows are paired by position: with 10 items and 12 rows, only rows 10 and 11
    // are added. New achievements therefore belong at the table's end.
    for (std::size_t i = items.size(); i < rows.size(); ++i) items.push_back({.acDef = rows[i]});

    // These two follow a state rather than count deeds.
    After(kStateReportDelay, [] {
        const PlayerData* player = PlayerData::Instance();
        AchievementMsg::Send(COND_LEVEL, COND_TARGET_ARMY, player->GetCurrMaxSoldierLevel(), true);
        AchievementMsg::Send(COND_UNLOCK, COND_TARGET_ARMYGRID, player->Lattice(), true);
    });
}

void AchievementController::OnAchievementEvent(const Message& message) {
    const auto* deed = message.As<AchievementMsg>();
    // A message of another type and a deed without an item both end in null and change nothing.
    AchievementDataItem* item = deed ? FindItemByBehaviorAndTarget(deed->behavior, deed->target) : nullptr;
    if (!item) return;
    // The words appear only when the count reports a completion, but the new count is stored
    // either way.
    if (item->TimesChange(*deed)) MainWindow::Instance()->ShowAchievementCompleteWords(*item);
    StoreList();
}

AchievementDataItem* AchievementController::FindItemByBehaviorAndTarget(std::string_view behavior,
                                                                        std::string_view target) {
    for (AchievementDataItem& item : achievementDataItemList())
        if (item.acDef.cond == behavior && item.acDef.target == target) return &item;
    Log::Info("成就未找到对应的元素行为{0},目标{1}", behavior, target);
    return nullptr;
}

void AchievementController::GetReward(const AchievementDataItem& shown) {
    // Looks the item up again, since the one passed in is read-only and the player's own has to
    // change. One that is no longer claimable pays nothing.
    AchievementDataItem* item = FindItemByBehaviorAndTarget(shown.acDef.cond, shown.acDef.target);
    if (!item || !item->IsClaimable()) return;

    // Lives until the method returns, so the payment and the new phase fall into one batch.
    const Sav::Batch coinsAndPhaseTogether;
    // The award is read before `GoNextPhase` moves the item on.
    PlayerData::Instance()->PayOrAddCoin(item->GetAwardGold(), PlayerData::kAdd, AnalysisType::COINGET_ACHIEVEMENT);
    if (item->GoNextPhase()) MainWindow::Instance()->ShowAchievementCompleteWords(*item);
    StoreList();
    if (AchievementWindow* window = WindowsManager::_instance()->achievementWindow) window->GetRewardCallBack();
    RefreshRedDotSoon();
}

void AchievementController::SortList() {
    const std::vector<AchievementDataItem>& items = achievementDataItemList();
    displayOrder_.resize(items.size());
    std::iota(displayOrder_.begin(), displayOrder_.end(), 0);
    std::ranges::sort(displayOrder_, {}, [&](std::size_t i) {
        // False sorts before true: claimable items come first, then unfinished ones, then those
        // completed at the top level. The index breaks ties, as this sort is not stable. A
        // finished, an open and a claimable item at 0, 1 and 2 come out as 2, 1, 0.
        return std::tuple(!items[i].IsClaimable(), items[i].isMaxLevelAndCompleted(), i);
    });
}

// Follows the order of the last `SortList`; before the first one, every index gives null.
const AchievementDataItem* AchievementController::SortedItem(int index) const {
    if (index < 0 || index >= std::ssize(displayOrder_)) return nullptr;
    return &achievementDataItemList()[displayOrder_[index]];
}

bool AchievementController::CanShowRed() {
    return std::ranges::any_of(achievementDataItemList(), &AchievementDataItem::IsClaimable);
}

// The message only prompts a refresh and carries no state; `CanShowRed` tells whether a reward is
// waiting.
void AchievementController::RefreshRedDotSoon() {
    After(kRedDotDelay, [] { EventUtil::Send(Msg::kRedAchievement); });
}
