// A battle from the press of the fight button to the announcement of its result.

#include "game/battle/BattleController.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "game/battle/StartBattleArrow.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"
#include "game/battle/camera/CameraMultitarget.h"
#include "game/battle/spatial/QuadTree.h"
#include "game/battle/squads/SquadController.h"
#include "game/battle/units/Collision.h"
#include "game/battle/units/Entity.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/AudioController.h"
#include "game/screens/home/MainWindow.h"
#include "game/services/analytics/ADJustController.h"

namespace zubdemo::vorn {
namespace {

constexpr zublib::quadtree::QuadBounds kTreeBounds{-100, -100, 200, 200};
constexpr zublib::quadtree::QuadTreeConfig kTreeConfig{.quadrantCapacity = 5, .maxLevel = 6};
/// About as many as cover a scenery's boundary at the deepest level.
constexpr int kReservedTreeNodes = 800;
// Level 0 is the best stop of the arrow, not the lack of one.
constexpr int kPerfectStop = 0;
constexpr float kCameraCenteringSeconds = 0.6f;
constexpr float kResultDelay = 2;
/// Long enough for the gold box.
constexpr float kSpecialVictoryDelay = 8;
constexpr float kEarlyWaveDelay = 0.2f;

/// A unit in the air dies when it lands.
void KillFromLast(const EntityList& units) {
    // Going downwards keeps the indices still to come valid if a death takes the unit out of the
    // list.
    for (int i = units.Count() - 1; i >= 0; --i) units[i]->TakeDamage(units[i]->health.hp);
}

}  // namespace

void BattleController::HandleMessage(const Message& message) {
    if (message.Is(GameEvt::kStartBattle)) StopArrowAndStart();
    if (message.Is(GameEvt::kAttackSpeedX2)) battleArrow->ForceHighLevel(StartBattleArrow::kNarrowSway);
    // A new general level is ignored while a battle runs, so the general is not changed in the
    // middle of a fight.
    if (message.Is(GameEvt::kGeneralLevel) && !battleStarted)
        SetGeneralLevel(PlayerData::Instance()->CurrGeneralLevel(), false);
}

// Keeps the two multipliers until SetupPlayerBuffs hands them to the units, so it must be called
// before StartBattle.
void BattleController::SetFightStartState(bool /*fightStart*/, float attackSpeed, float hpMultiple) {
    PlayerDrapScene::Instance()->EnableDrags(false);
    currAttackSpeed = attackSpeed;
    currHpAdBuff = hpMultiple;
}

void BattleController::StopArrowAndStart() {
    // The first flag swallows further presses during the arrow's delay. The second does so from
    // the end of a battle until a new field clears it, as StartSpecialLevel does.
    if (battleWillStart || gameResultStarted_) return;
    battleWillStart = true;

    const float angle = battleArrow->StopSway();
    currPowerlevel = GameData::Instance()->GetArrowPowerupLevel(angle);
    currPowerup = GameData::Instance()->GetArrowPowerup(angle);
    if (currPowerlevel == kPerfectStop)
        AchievementMsg::Send(AchievementKeys::COND_COLLECT, AchievementKeys::COND_TARGET_PERFECT);

    // The direction is copied at the moment of the press, so nothing that happens to the arrow
    // during the delay can change the rush.
    After(PlayerData::Instance()->GetArrowDelay(), [this, direction = battleArrow->ResultDirection()] {
        // Without a field nothing starts, and the next press must be heard.
        battleWillStart = battleFieldInited;
        StartBattle(direction);
    });
}

void BattleController::StartBattle(Vec3 rushDirection) {
    if (battleStarted || !battleFieldInited) return;
    HideAltarItem();
    Log::Info("StartBattle with powerup: {0} attackspeed: {1}", currPowerup, currAttackSpeed);
    isGameOver = false;
    // Each battle gets a new tree, so no unit of the last one is left in it.
    unitTree = std::make_unique<zublib::quadtree::QuadTree<Entity>>(kTreeBounds, kTreeConfig);
    unitTree->Reserve(kReservedTreeNodes);
    PlayerDrapScene::Instance()->startBattle();
    HidePlayerFormationGrids();
    boardMarker_->enableTracking = false;
    // OnFrame and CheckBattleEnd do nothing while this is false, so it has to be set before the
    // check at the end of this method.
    battleStarted = true;

    EnlistUnitsUnder(playerFormationGrid);
    EnlistUnitsUnder(enemyFormationGrid);
    InitBattleEntities();
    if (GameData::Instance()->gameSettings.enableSquadRushTest)
        squadController->InitRushSquads(rushDirection, currPowerlevel, currPowerup);
    StartRoutine(CenterCamera());
    if (IsSpecialLevelOf(SpecialLevelType::kWaves)) StartWaves(*specialLevelData);
    // A side that is empty from the start decides the battle here, without waiting for a death.
    CheckBattleEnd();
}

// A hero level enlists generals alone. Units already marked for destruction may still hang under
// the holder and are left out.
void BattleController::EnlistUnitsUnder(SceneObject* holder) {
    const bool generalsOnly = IsSpecialLevelOf(SpecialLevelType::kHero);
    for (Entity* unit : holder->GetComponentsInChildren<Entity>())
        if ((unit->isGeneral || !generalsOnly) && !unit->Owner()->IsDoomed()) Enlist(unit);
}

void BattleController::InitBattleEntities() {
    // Buffs are set before any unit is deployed.
    SetupPlayerBuffs();
    for (Entity* entity : entities) {
        Deploy(entity);
        if (currPowerlevel == kPerfectStop && !entity->isEnemy) entity->ShowPowerupEff();
    }
}

// No value means no arrow bonus. A powerup of exactly 1 still gives a value, with 0 percent, and
// 1.5 gives 50. Debug data can switch off attack and speed separately; without it both apply.
std::optional<Buffs> BattleController::GetArrowBuffs() const {
    if (currPowerup < 1) return {};
    // In single precision, so 1.3 gives 29.
    const int percent = static_cast<int>((currPowerup - 1) * 100);
    PlayerData* player = PlayerData::Instance();
    const PlayerData::DebugData* debug = player->DebugEnabled() ? player->CurrDebugData() : nullptr;

    Buffs buffs{};
    if (!debug || debug->arrowPowerupDamage) buffs[BuffUtil::ATTR_ATTACK] = percent;
    if (!debug || debug->arrowPowerupSpeed) buffs[BuffUtil::ATTR_SPEED] = percent;
    return buffs;
}

void BattleController::SetupPlayerBuffs() {
    const std::optional<Buffs> arrowBuffs = GetArrowBuffs();
    Log::Info("Current arrow buffs: {0}", BuffUtil::FormatBuffs(arrowBuffs ? &*arrowBuffs : nullptr));

    // The sums are made once for each category, not for each unit: the arrow's bonus, then the
    // shop's ordinary and altar buffs.
    std::array<Buffs, kUnitCategoryCount> categoryBuffs;
    for (int index = 0; index < kUnitCategoryCount; ++index) {
        const auto category = static_cast<UnitCategory>(index);
        Buffs& buffs = categoryBuffs[index] = arrowBuffs.value_or(Buffs{});
        for (const bool altar : {false, true})
            BuffUtil::AddItems(buffs, PlayerData::Instance()->GetUnitShopBuff(category, altar));
        Log::Info("Unit buffs: {0} {1}", UnitCategoryName(category), BuffUtil::FormatBuffs(&buffs));
    }

    for (Entity* unit : players) {
        // Generals take no shop buffs. Without an arrow bonus their total buffs are left as they
        // were.
        if (!unit->isGeneral)
            unit->SetTotalBuffs(categoryBuffs.at(static_cast<int>(unit->unitCat)));
        else if (arrowBuffs)
            unit->SetTotalBuffs(*arrowBuffs);
        unit->SetAttackSpeedByAdBuff(currAttackSpeed);
        unit->SetHpByAdBuff(currHpAdBuff);
    }
}

// Moves the focus offset evenly from where it stands to zero. It steps by dt, which OnFrame
// refreshes during a battle.
Routine BattleController::CenterCamera() {
    const Vec3 start = battleCamera->focusOffset;
    for (float elapsed = 0; elapsed < kCameraCenteringSeconds;) {
        co_await NextFrame{};
        elapsed += dt;
        battleCamera->focusOffset = Lerp(start, Vec3{}, elapsed / kCameraCenteringSeconds);
    }
}

void BattleController::OnFrame() {
    if (!battleStarted) return;
    // Both times are taken once, before anything ticks, so squads and units work with the same
    // values throughout the frame.
    dt = Time::Delta();
    gameTime = Time::Now();
    collision->RemoveAll();
    unitTree->Update();
    squadController->Tick();
    // Whether a unit is alive is asked just before its own tick, so one killed by an earlier unit
    // in this loop does not act any more.
    for (Entity* entity : entities)
        if (entity->alive) entity->Tick();
    UpdateDeadPool();
}

void BattleController::CheckBattleEnd() {
    if (!battleStarted) return;
    const bool enemiesLeft = enemies.Count() > 0;
    if (!enemiesLeft && !isRefresh)
        OnGameOver(true);
    else if (players.Count() == 0)
        OnGameOver(false);
    else if (!enemiesLeft)
        SpawnEnemy(kEarlyWaveDelay);
}

void BattleController::QuickEnd() {
    if (!battleStarted) return;
    StopWaves();
    KillFromLast(enemies);
    // If the kills have already ended the battle, battleStarted is false and this does nothing.
    CheckBattleEnd();
}

void BattleController::QuickDefeat() {
    if (battleStarted) KillFromLast(players);
}

void BattleController::OnGameOver(bool victory) {
    if (!battleStarted) return;
    // Counting and tracking come before RecordOutcome, which clears the guide flag that
    // CountChallenges reads.
    CountChallenges(victory);
    if (victory && !isSpecial) TrackMilestoneWin();
    attackWave = 0;
    StopWaves();
    for (Entity* entity : entities)
        if (entity->alive) entity->MoveHalt();
    battleCenterLocator.Stop();

    // From here a second call returns at once, so a battle is counted and rewarded once.
    battleStarted = battleWillStart = false;
    isGameOver = true;
    currPowerup = currAttackSpeed = 1;
    RecordOutcome(victory);

    const bool specialVictory = victory && isSpecial;
    // The reward reads specialLevelData, which stays set until AnnounceResult clears it.
    if (specialVictory) RewardSpecialVictory();
    // Each battle that ends with a carrier present uses up one of its showings; CheckAir_DropAward
    // compares the count with the limit.
    if (air_DropObject) ++air_DropShowedTime;
    gameResultStarted_ = true;
    After(specialVictory ? kSpecialVictoryDelay : kResultDelay, [this, victory] { AnnounceResult(victory); });
}

void BattleController::CountChallenges(bool /*victory*/) {
    GameData* game = GameData::Instance();
    if (game->IsGuideBattle || isSpecial) return;
    PlayerData* player = PlayerData::Instance();
    // Counts attempts in a row at one stage, won or lost. A third attempt at stage 7 gives 3, and
    // going on to stage 8 starts again at 1. Guide battles and special levels leave the count
    // alone.
    const bool sameStage = game->BattleLevel == player->GetPrevChallengedStage();
    const int count = sameStage ? SaturatingAdd(player->GetChallengeCount(), 1) : 1;
    Log::Info("QMDBG CountChallenges: {0} {1}", game->BattleLevel, count);
    player->SetPrevChallengedStage(game->BattleLevel);
    player->SetChallengeCount(count);
    game->CurrLevelChallenges = count;
}

void BattleController::TrackMilestoneWin() const {
    using namespace ADJustController;
    switch (PlayerData::Instance()->CurrUnlockGK()) {
        case 1: return TrackjEvent(comeLevel_1());
        case 5: return TrackjEvent(comeLevel_5());
        case 20: return TrackjEvent(comeLevel_20());
        case 40: return TrackjEvent(comeLevel_40());
        default: return;
    }
}

void BattleController::RecordOutcome(bool victory) const {
    GameData* game = GameData::Instance();
    game->LastFightDefeated = false;
    // The guide flag is cleared whatever the outcome. A lost guide battle sets isShock but is not
    // recorded as a defeat.
    const bool wasGuideBattle = std::exchange(game->IsGuideBattle, false);
    if (wasGuideBattle && !victory) AudioController::Instance()->isShock = true;
    if (victory || wasGuideBattle) return;

    PlayerData* player = PlayerData::Instance();
    // This must be read before the next line stores the level, or no defeat would count as the
    // first.
    game->IsFirstDefeat = player->LastDefeatLevel() <= 0;
    player->SetLastDefeatLevel(game->BattleLevel);
    // Losing a special level still stores the defeat level, but does not mark the last fight as
    // defeated.
    game->LastFightDefeated = !isSpecial;
}

void BattleController::AnnounceResult(bool victory) {
    // The event is sent before the special state is cleared, so a receiver that is called at once
    // can still see which kind of battle it was.
    EventUtil::Send(Msg::kGameEvt, victory ? GameEvt::kVictory : GameEvt::kLose);
    isSpecial = false;
    MainWindow::Instance()->SetCommonSpeedBtnState(false);
    specialLevelData = nullptr;
}

}  // namespace zubdemo::vorn
