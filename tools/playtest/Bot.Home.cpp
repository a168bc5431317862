// What the bot does on the home screen before it fights.

#include "tools/playtest/Bot.h"
#include "engine/core/Format.h"
#include "game/battle/BattleController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/home/MainWindow.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

constexpr char kAltar[] = "Altar(Clone)";
constexpr char kCarrier[] = "Carrier(Clone)";
constexpr char kAchievementDot[] = "btn_Achievement/NewIcon";
/// What the bot pays for a card and for a cell, at most, in prices of the general's next level.
constexpr double kCardWorth = 2;
constexpr double kCellWorth = 5;
/// The altar refuses to take from a smaller army.
constexpr std::size_t kFewestToSellFrom = 7;
constexpr int kBattlesBetweenVisits = 10;
/// For a window to open, or for a piece and the camera to come to rest.
constexpr double kSettlingTime = 1;

bool CanAfford(int price) {
    return std::cmp_greater_equal(PlayerData::Instance()->Coin(), price);
}

bool IsAheadOfStage() {
    const auto* game = zubdemo::vorn::GameData::Instance();
    return game->CountPower() > game->GetCurrentLevelPower();
}

/// Null when all are open.
const GridOpenData* NextCell() {
    int allOpen = 0;
    const auto* row = ReadTablesManager::Instance()->GetGridOpenDataByOrder(allOpen, PlayerData::Instance()->Lattice());
    return allOpen == 1 ? nullptr : row;
}

}  // namespace

bool Bot::PrepareArmy() {
    if (Merge() || VisitWindows()) return true;
    if (style_ == BotStyle::Careful) return Spend();
    // Videos bring more coins than the stages call for, and spending them all would take longer than the battles.
    const bool needsMore = defeatsInARow_ > 0 || !IsAheadOfStage();
    return (needsMore && Spend()) || EnterChallenge() || TakeBoosts();
}

bool Bot::Merge() {
    const SoldierList& army = PlayerData::Instance()->SoldierModels();
    for (auto stays = army.begin(); stays != army.end(); ++stays)
        for (auto moves = stays + 1; moves != army.end(); ++moves) {
            const SoldierLatticeModel to = **stays, from = **moves;
            if (from.type != to.type || from.level != to.level || to.level >= kMaxSoldierLevel) continue;
            if (!IsFirstTry(Format("merge {0} {1} {2} {3}", from.index, to.index, to.level,
                                   PlayerData::Instance()->CardLevel())))
                continue;
            player_.Drag(Cell{from.index}, Cell{to.index});
            return true;
        }
    return false;
}

/// Saves up for the best buy rather than take whatever it can afford.
bool Bot::Spend() {
    const PlayerData* record = PlayerData::Instance();
    const ReadTablesManager* tables = ReadTablesManager::Instance();
    const int level = record->CurrGeneralLevel();
    const GeneralLevelModel* general = tables->GeneralLevelMax(level) ? nullptr : tables->GetNextGeneralData(level);
    const auto isWorth = [general](int price, double levels) { return !general || price <= levels * general->coinNum; };
    const auto buy = [&](const char* button, int price) {
        const auto purchase = Format("{0} {1} {2} {3}", button, record->CardLevel(), record->Lattice(), level);
        return CanAfford(price) && IsFirstTry(purchase) && Tap(button);
    };

    const bool wantsCard = isWorth(record->NextCardPrice(), kCardWorth);
    const GridOpenData* cell = player_.IsActive(HomeButton::kCellVideo) ? nullptr : NextCell();
    // Once a full board has taught it what cells are for, it takes the cheap ones ahead of need.
    if (cell && record->BuyFieldCount() > 0 && cell->cost < record->NextCardPrice())
        return buy(HomeButton::kBuyCell, cell->cost);
    if (PlayerDrapScene::Instance()->HasFreeCell()) {
        if (wantsCard) return buy(HomeButton::kDraw, record->NextCardPrice());
    } else if (cell) {
        if (isWorth(cell->cost, kCellWorth)) return buy(HomeButton::kBuyCell, cell->cost);
    } else if (style_ == BotStyle::Videos && TapOnce(HomeButton::kCellVideo)) {
        return true;
    } else if (wantsCard && CanAfford(record->NextCardPrice()) && SellWeakest()) {
        return true;
    }
    return general && buy(HomeButton::kHero, general->coinNum);
}

/// Makes room on a board that cannot grow.
bool Bot::SellWeakest() {
    const SoldierList& army = PlayerData::Instance()->SoldierModels();
    if (army.size() < kFewestToSellFrom || !player_.TryLocate(kAltar)) return false;
    const SoldierLatticeModel weakest = **std::ranges::min_element(army, {}, &SoldierLatticeModel::level);
    if (weakest.level >= kMaxSoldierLevel || !IsFirstTry(Format("sale {0}", PlayerData::Instance()->CardLevel())))
        return false;
    player_.Drag(Cell{weakest.index}, kAltar);
    player_.Wait(kSettlingTime);
    return true;
}

/// Only opens them. AnswerWindow takes what they offer, and closes them.
bool Bot::VisitWindows() {
    const bool doesRounds = report_.battles % kBattlesBetweenVisits == kBattlesBetweenVisits - 1;
    const bool opened = TapOnce(kCarrier) ||
                        (doesRounds && ((player_.IsActive(kAchievementDot) && TapOnce(HomeButton::kAchievement)) ||
                                        (style_ == BotStyle::Videos && TapOnce(HomeButton::kShop)) || TapOnce(kAltar)));
    if (opened) player_.Wait(kSettlingTime);
    return opened;
}

bool Bot::TakeBoosts() {
    return TapOnce(HomeButton::kDoubleCoins) || TapOnce(HomeButton::kDoubleSpeed);
}

/// As soon as the army, or in a duel the general, is as strong as the carousel advises.
bool Bot::EnterChallenge() {
    const PlayerData* record = PlayerData::Instance();
    const auto& rows = ReadTablesManager::Instance()->spacialMapDatas;
    if (record->SpacialMapLevel() > std::ssize(rows) || record->CurrUnlockGK() < nextChallengeStage_) return false;
    const SpacialMapData& row = rows[record->SpacialMapLevel() - 1];
    const int strength = row.type == zubdemo::vorn::SpecialLevelType::kHero
                             ? record->CurrGeneralLevel()
                             : zubdemo::vorn::GameData::Instance()->CountPower();
    if (strength < row.advicePower || !TapOnce(HomeButton::kSpecialMap)) return false;
    player_.Wait(2 * kSettlingTime);
    Look();
    Tap("BattleBtn");
    player_.Wait(kSettlingTime);
    return true;
}

}  // namespace playtest
