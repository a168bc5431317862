/*
 * Plays whole battles in simulated time and checks the events, the state, the log and the scene
 * that they leave. A test boots first, then starts a fight through the controller or a start
 * event, ends it by force or by killing units, and advances the clock past the delay it is about.
 * The controller in battle_ and the message log in events_ come from the fixture. The log opens
 * after the boot, so the first field's preparation is not in its counts. NextField has to come
 * between fights, because it clears the old result and prepares new armies.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/battle/StartBattleArrow.h"
#include "game/battle/formations/FormData.h"
#include "game/battle/formations/FormationMaker.h"
#include "game/foundation/player/AchievementMsg.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using testing::ElementsAre;
using zubdemo::vorn::SpecialLevelType::kWaves;

class BattleFlowTest : public tests::BattleFixture {
protected:
    // Turns the arrow by hand before sending the event, so the stop is judged at a known angle
    // instead of wherever the sway had taken it.
    static void StopArrowAt(float degrees) {
        Scene::Require("trfArrow")->SetLocalEuler({0, 0, degrees});
        EventUtil::Send(Msg::kGameEvt, GameEvt::kStartBattle);
    }
    // The 2.1 seconds outlast the two-second delay before a result is announced. NextField then
    // closes the result and waits until the next field is prepared, so calls can follow each other
    // directly.
    void FightAndEnd(bool victory) {
        Start();
        victory ? battle_->QuickEnd() : battle_->QuickDefeat();
        Advance(2.1);
        NextField();
    }
    /// Adds a wave level without bosses to the table.
    static int AddWaveLevel(std::vector<int> points, std::vector<std::string> types, int count) {
        // This is a reference to the live table, so the new level can be started by the id
        // returned here. With spawnTimes at 3 and spawnInterval at 10, three waves come, at most
        // ten seconds apart.
        auto& levels = ReadTablesManager::Instance()->spacialMapDatas;
        levels.push_back({.id = 900,
                          .type = kWaves,
                          .mapId = 1,
                          .soldierSpawn = points,
                          .spawnInterval = 10,
                          .spawnTimes = 3,
                          .randomSoldier = types,
                          .soldierLevel = 1,
                          .soldierNum = count});
        return levels.back().id;
    }
};

// Each case stops the arrow just inside a band: -10 degrees is good and gives 29 %, so a general
// moves at 1.29 times its base speed. The two 2s in the start state are separate bonuses that
// apply at every stop: twice the hit points and half the attack interval.
TEST_F(BattleFlowTest, TheArrowsStopSetsTheWordAndTheBonus) {
    struct Case {
        float degrees;
        const char* word;
        int percent;
    };
    BootBattle();
    for (const Case& stop : {Case{-7.9f, "perfectText", 100}, Case{-10, "goodText", 29}, Case{29.9f, "wellText", 10},
                             Case{31, "missText", 0}}) {
        SCOPED_TRACE(stop.word);
        Entity* general = battle_->FindGeneralInScene(false);
        const UnitAttrs base = GameData::Instance()->GetUnitAttrs(general->unitCat, general->Level(), true);
        battle_->SetFightStartState(true, 2, 2);
        StopArrowAt(stop.degrees);
        Advance(0.5);
        // A second start event during the pause after the stop must not start the battle at once.
        // The log count at the end of the test confirms that it is ignored: four stops with two
        // events each give four entries.
        EventUtil::Send(Msg::kGameEvt, GameEvt::kStartBattle);
        EXPECT_FALSE(battle_->battleStarted);
        Advance(0.6);

        ASSERT_TRUE(battle_->battleStarted);
        EXPECT_TRUE(Scene::Find(stop.word));
        // The perfect stop comes first, so the later cases also show that its trail is gone once
        // the field has been cleared.
        EXPECT_EQ(Scene::Find("SoldierTrail(Clone)") != nullptr, stop.percent == 100);
        EXPECT_NEAR(general->movement.maxSpeed, base[BuffUtil::ATTR_SPEED] * (1 + stop.percent / 100.f), 0.001);
        EXPECT_EQ(general->attack.attackInterval, base[BuffUtil::ATTR_ATTACK_SPEED] / 2);
        EXPECT_EQ(general->health.hp, base[BuffUtil::ATTR_HP] * 2);
        FightAndEnd(false);
    }
    EXPECT_EQ(log_.Count("Arrow powerup"), 4);
}

TEST_F(BattleFlowTest, WithTheDoubledAttackSpeedEveryStopIsPerfect) {
    BootBattle();
    PlayerData::Instance()->SetDoubleAtSpeed(true);
    for (int steps = 0; steps < 100; ++steps) {
        battle_->battleArrow->StartSway(60);
        // The argument grows with each round, so the hundred stops fall at different moments of
        // the sway. Level 0 is the perfect one.
        Step(steps);
        ASSERT_EQ(GameData::Instance()->GetArrowPowerupLevel(battle_->battleArrow->StopSway()), 0) << steps;
    }
}

TEST_F(BattleFlowTest, ABattleWithNobodyOnOneSideEndsAtOnce) {
    BootEmptyField();
    Add("sword", kTheirs, 0, 10);
    Start();
    Advance(2.1);
    EXPECT_EQ(Heard(GameEvt::kLose), 1);

    NextField();
    // NextField has put both armies on the field again, so removing the enemies leaves the
    // player's side alone and turns the outcome round.
    battle_->ClearEnemyGrid();
    Start();
    Advance(2.1);
    EXPECT_EQ(Heard(GameEvt::kVictory), 1);
}

// After the win, a unit's death, another start event and a second closing of the result all try to
// upset the sequence. The exact list at the end fails on any event that is repeated, missing or
// out of order.
TEST_F(BattleFlowTest, ABattleEndsOnceAndTheNextFieldFollowsInOrder) {
    BootBattle();
    Start();
    battle_->QuickEnd();
    battle_->players[0]->KillSelf();
    EventUtil::Send(Msg::kGameEvt, GameEvt::kStartBattle);
    Advance(5);
    // The first closing starts the reset. NextField closes the result again 0.3 seconds later,
    // while that reset is still under way, and this must not prepare a second field.
    battle_->OnDrawCallBack();
    Advance(0.3);
    NextField();
    EXPECT_THAT(events_->Data<std::string>(),
                ElementsAre("start-battle", "victory", "bf-cleared", "prepare", "prepare-end"));
}

TEST_F(BattleFlowTest, AWinIsAnnouncedAfterTwoSecondsAndAChallengeWonAfterEightWithItsGoldBoxAtTwo) {
    BootBattle();
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special ? "challenge" : "stage");
        if (special) battle_->StartSpecialLevel(1, 0);
        Start();
        battle_->QuickEnd();
        const int before = Heard(GameEvt::kVictory);
        Advance(1.9);
        EXPECT_FALSE(Scene::Find("GoldBox(Clone)"));
        EXPECT_EQ(Heard(GameEvt::kVictory), before);
        Advance(0.2);
        EXPECT_EQ(Scene::Find("GoldBox(Clone)") != nullptr, special);
        // The bool counts as 0 or 1: at 2.1 seconds a stage has one more victory event, a
        // challenge none yet. The challenge then waits through 7.9 seconds and is announced by
        // 8.1.
        EXPECT_EQ(Heard(GameEvt::kVictory), before + !special);
        if (special) {
            Advance(5.8);
            EXPECT_EQ(Heard(GameEvt::kVictory), before);
            Advance(0.2);
            EXPECT_EQ(Heard(GameEvt::kVictory), before + 1);
        }
        NextField();
    }
}

// The checks fall at 0.15, 0.25, 0.45 and 0.55 seconds after the result is closed, one on either
// side of each limit. The units go at the first limit, but the cleared event is not sent until the
// second, when the new field is prepared as well.
TEST_F(BattleFlowTest, AResetClearsTheFieldAfterAFifthOfASecondAndPreparesTheNextAfterHalfASecond) {
    BootBattle();
    Start();
    battle_->QuickEnd();
    Advance(2.1);
    battle_->OnDrawCallBack();
    Advance(0.15);
    EXPECT_GT(battle_->entities.Count(), 0);
    EXPECT_TRUE(battle_->GameResultStarted());
    Advance(0.1);
    EXPECT_EQ(battle_->entities.Count(), 0);
    EXPECT_FALSE(battle_->battleFieldInited);
    EXPECT_FALSE(battle_->GameResultStarted());
    Advance(0.2);
    EXPECT_EQ(Heard(GameEvt::kFieldCleared), 0);
    Advance(0.1);
    EXPECT_EQ(Heard(GameEvt::kFieldCleared), 1);
    EXPECT_EQ(Heard(GameEvt::kPrepareEnd), 1);
    EXPECT_TRUE(battle_->battleFieldInited);
}

TEST_F(BattleFlowTest, DefeatsAndAttemptsAreRecordedButNotInTheTutorialBattle) {
    BootBattle();
    GameData* game = GameData::Instance();
    for (const bool victory : {false, true}) {
        // The flag is set again in each round because the end of a fight takes it back.
        game->IsGuideBattle = true;
        FightAndEnd(victory);
        EXPECT_FALSE(game->IsGuideBattle);
        EXPECT_FALSE(game->LastFightDefeated);
        EXPECT_EQ(game->CurrLevelChallenges, 0);
    }

    for (int attempt = 1; attempt <= 3; ++attempt) {
        FightAndEnd(false);
        EXPECT_EQ(game->CurrLevelChallenges, attempt);
        EXPECT_EQ(game->IsFirstDefeat, attempt == 1);
        EXPECT_TRUE(game->LastFightDefeated);
    }
    EXPECT_EQ(PlayerData::Instance()->LastDefeatLevel(), game->BattleLevel);
    // After the change of stage the attempts count from 1 again, although three were made before
    // it. The win also takes back the mark of the last defeat.
    PlayerData::Instance()->ChangeGK();
    NextField();
    FightAndEnd(true);
    EXPECT_EQ(game->CurrLevelChallenges, 1);
    EXPECT_FALSE(game->LastFightDefeated);
}

TEST_F(BattleFlowTest, OnlyWinsAtTheMilestoneStagesAreReportedForAttribution) {
    struct Case {
        int stage;
        bool victory;
    };
    BootBattle();
    for (const Case& fight : {Case{1, true}, {5, false}, {5, true}, {6, true}, {20, true}, {40, true}}) {
        // The stage is set before NextField, since that call prepares the field for it.
        PlayerData::Instance()->SetCurrUnlockGK(fight.stage);
        NextField();
        FightAndEnd(fight.victory);
    }
    // A challenge won while the player stands at stage 5 must not add a second comeLevel_5.
    PlayerData::Instance()->SetCurrUnlockGK(5);
    battle_->StartSpecialLevel(1, 0);
    Start();
    battle_->QuickEnd();
    // Without this check, a challenge that had not ended would also leave no report, and the list
    // below would prove nothing.
    ASSERT_TRUE(battle_->isGameOver);

    std::ifstream file(saveDir_.Path() + "/analytics.jsonl");
    std::vector<std::string> milestones;
    // Takes the text from the marker up to the next quotation mark, so a line with "comeLevel_20"
    // yields comeLevel_20 whatever else it holds.
    for (std::string line; std::getline(file, line);)
        if (const std::size_t at = line.find("comeLevel_"); at != std::string::npos)
            milestones.push_back(line.substr(at, line.find('"', at) - at));
    EXPECT_THAT(milestones, ElementsAre("comeLevel_1", "comeLevel_5", "comeLevel_20", "comeLevel_40"));
}

TEST_F(BattleFlowTest, OnlyTheEnemiesOfANormalStagePayCoinsAndCountAsKills) {
    BootBattle();
    tests::MessageLog achievements(Msg::kAchievement);
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special ? "special" : "normal");
        if (special) battle_->StartSpecialLevel(1, 0);
        Start();
        GameData* game = GameData::Instance();
        // Gold from earlier fights would hide whether this one kill paid anything.
        game->CurrFightGotGold = 0;
        const int before = achievements.Count();
        Entity* enemy = battle_->enemies[0];
        // Damage equal to the hit points left kills this one enemy and leaves the rest of its army
        // standing.
        enemy->TakeDamage(enemy->health.hp);
        Advance(1.1);

        const std::vector<AchievementMsg> sent = achievements.Data<AchievementMsg>();
        // Skips the messages of earlier rounds by starting at the count taken before the kill.
        // Data throws if a message of this type carries anything but an AchievementMsg.
        const auto kills = std::ranges::count_if(sent.begin() + before, sent.end(), [](const AchievementMsg& message) {
            return message.behavior == "kill" && message.target == "monster";
        });
        EXPECT_EQ(kills, special ? 0 : 1);
        EXPECT_EQ(game->CurrFightGotGold > 0, !special);
        battle_->QuickEnd();
        Advance(2.1);
        NextField();
    }
}

TEST_F(BattleFlowTest, EnemyGeneralsComeAfterStageFiveAndStopAtTheTopLevel) {
    BootBattle();
    // Level 0 stands for no general at all: stage 5 has none, stage 6 has one of level 6, and at
    // stage 700 the level is held at 500.
    for (const auto& [stage, level] : {std::pair{5, 0}, {6, 6}, {700, 500}}) {
        PlayerData::Instance()->SetCurrUnlockGK(stage);
        NextField();
        const Entity* general = battle_->FindGeneralInScene(true);
        EXPECT_EQ(general ? general->Level() : 0, level);
    }
}

TEST_F(BattleFlowTest, MapsBecomeFormationsAndBadCellsAreReported) {
    BootEmptyField();
    // A cell holds its tileset's first number plus an index: level cell 22 less 20 is index 2,
    // which is level 3. The 4 by 6 map needs 24 cells, and those that resize leaves at 0 stay
    // without a unit.
    EnmyMapInfoModel map{.height = 4, .width = 6, .tilesets = {{{20, "level.tsx"}, {1, "type.tsx"}}}};
    map.typeData.data.resize(24), map.levelData.data.resize(24);
    map.typeData.data[0] = 1 + static_cast<int>(UnitCategory::Archer), map.levelData.data[0] = 22;
    // Both numbers lie outside the tables. The cell still yields a unit and a share of the coins,
    // but two errors are logged.
    map.typeData.data[23] = 17, map.levelData.data[23] = 99;

    EnemyMapController* maps = EnemyMapController::Instance();
    for (const auto& [side, depth] : {std::pair{maps->kEnemySide, 3}, {maps->kPlayerSide, -4}}) {
        SceneObject* holder = Scene::Create("Holder");
        maps->InitEnemyMapLattice(holder, map, 7, side);
        const std::vector<Entity*> units = holder->GetComponentsInChildren<Entity>();
        ASSERT_EQ(units.size(), 2u);
        EXPECT_EQ(units[0]->unitCat, UnitCategory::Archer);
        EXPECT_EQ(units[0]->Level(), 3);
        EXPECT_EQ(units[0]->isEnemy, side == maps->kEnemySide);
        EXPECT_EQ(units[0]->Owner()->Position(), Vec3(-2, 0, depth));
        // The same sum is expected for both sides, so the coins must start afresh with each map
        // instead of adding up.
        EXPECT_EQ(maps->mapEnemyCoin, MapTypeModel::GetDataById(3)->gold + MapTypeModel::GetDataById(0)->gold);
        EXPECT_EQ(log_.TakeErrors("model map_7 1"), 2);
    }

    const tests::MessageLog tips(Msg::kTipMsg);
    maps->InitEnemyMap(999, maps->kNormalMap);
    EXPECT_EQ(log_.TakeErrors("Map not found!!! 999"), 1);
    EXPECT_EQ(tips.Count(), 1);
    // The field was empty before, so these enemies come from the missing map's replacement: the
    // error and the tip do not leave the player without an opponent.
    EXPECT_GT(battle_->EnemyParent->ChildCount(), 0);

    Resources::Override("b_maps/dragons.json",
                        ReplaceAll(*Resources::ReadText("b_maps/type"), "\"bow\"", "\"dragon\""));
    MapTypeModel::Load("b_maps/dragons");
    // The last cell becomes valid, with index 0 for both type and level. The archer in the first
    // cell now has an unknown type, so the single child shows that one failing cell does not stop
    // the others.
    map.typeData.data[23] = 1, map.levelData.data[23] = 20;
    SceneObject* holder = Scene::Create("Holder");
    maps->InitEnemyMapLattice(holder, map, 7, maps->kEnemySide);
    EXPECT_EQ(log_.TakeErrors("dragon"), 1);
    EXPECT_EQ(holder->ChildCount(), 1);
}

TEST_F(BattleFlowTest, WavesComeOnTimeOrEarlyAndReuseASinglePointAndType) {
    BootBattle();
    battle_->StartSpecialLevel(AddWaveLevel({2}, {"gun"}, 7), 0);
    Start();
    // Nobody may die before the first wave is due, since an emptied enemy side would bring it
    // early.
    for (Entity* unit : battle_->entities) MakeDummy(unit);
    const int garrison = battle_->enemies.Count();
    Advance(9.9);
    EXPECT_EQ(battle_->attackWave, 0);
    // Stops at the very step in which the wave appears, before its soldiers can walk away from the
    // places measured below.
    ASSERT_TRUE(AdvanceUntil(0.2, [&] { return battle_->attackWave == 1; }));
    std::vector<Vec2> places;
    // New enemies are appended to the list, so those from index garrison on are the wave.
    for (int i = garrison; i < battle_->enemies.Count(); ++i) {
        const Vec3 offset = battle_->enemies[i]->Owner()->Position() - Scene::Require("Point2")->Position();
        places.emplace_back(offset.x, offset.z);
    }
    // A row fills from the middle outwards, 1.5 apart, and holds five. The sixth soldier opens a
    // second row 1.5 further along z.
    EXPECT_THAT(places, ElementsAre(Vec2(0, 0), Vec2(1.5, 0), Vec2(-1.5, 0), Vec2(3, 0), Vec2(-3, 0), Vec2(0, 1.5),
                                    Vec2(1.5, 1.5)));

    // The first wave has already come, so killing everyone brings the second and then the third,
    // each within 0.3 seconds instead of ten. After the third nothing is left to come and the
    // battle is won.
    for (const int coming : {7, 7, 0}) {
        EXPECT_FALSE(battle_->isGameOver);
        while (battle_->enemies.Count() > 0) battle_->enemies[0]->KillSelf();
        Advance(0.3);
        EXPECT_EQ(battle_->enemies.Count(), coming);
    }
    EXPECT_TRUE(battle_->isGameOver);
}

TEST_F(BattleFlowTest, NoWaveComesFromThePointOrWithTheTypeOfTheWaveBefore) {
    BootBattle();
    const std::vector<Ref<SceneObject>> points = BattleController::GetCurrentSpawnTransform(std::vector{1, 2, 3});
    const std::vector<std::string> types{"sword", "gun", "bow"};
    std::optional<std::pair<Vec3, UnitCategory>> previous;
    // With three points and three types, free choice would almost surely repeat one within forty
    // waves.
    for (int wave = 0; wave < 40; ++wave) {
        battle_->CreateEnemyForSpecialLevel(points, types, 1, 1, EnemyMapController::RandomEnemyMaterial(), 0);
        // Each wave is a single soldier, so the last child is the newest and its position tells
        // which point was used.
        const Entity* soldier = battle_->EnemyParent->Children().back()->GetComponent<Entity>();
        const std::pair current{soldier->Owner()->Position(), soldier->unitCat};
        if (previous) {
            EXPECT_NE(current.first, previous->first) << wave;
            EXPECT_NE(current.second, previous->second) << wave;
        }
        previous = current;
    }
}

TEST_F(BattleFlowTest, LosingTheLastUnitBetweenWavesIsADefeat) {
    BootBattle();
    battle_->StartSpecialLevel(AddWaveLevel({1, 2}, {"gun", "bow"}, 3), 0);
    Start();
    while (battle_->enemies.Count() > 0) battle_->enemies[0]->KillSelf();
    // The defeat falls while two or more waves are still due. The empty enemy side afterwards
    // shows that it also stops them from coming.
    battle_->QuickDefeat();
    Advance(2.1);
    EXPECT_EQ(Heard(GameEvt::kLose), 1);
    EXPECT_EQ(battle_->enemies.Count(), 0);
}

TEST_F(BattleFlowTest, AnUnknownSpecialLevelLeavesTheFieldAlone) {
    BootBattle();
    const Ref<Entity> general = battle_->FindGeneralInScene(false);
    battle_->StartSpecialLevel(12345, 0);
    Step();
    EXPECT_EQ(log_.TakeErrors("12345"), 1);
    EXPECT_TRUE(general);
    EXPECT_FALSE(battle_->isSpecial);
}

TEST_F(BattleFlowTest, BoardAndEnemyStayClearOfTheHomeScreensButtons) {
    BootBattle();
    const auto expectInView = [](Vec3 point) {
        const Vec3 seen = Camera::Main()->WorldToViewport(point);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0.24f && seen.y < 0.91f)
            << ToString(point) << " at " << seen.y;
    };
    // The smallest army, and one of the deepest.
    for (const int stage : {1, 258}) {
        PlayerData::Instance()->SetCurrUnlockGK(stage);
        NextField();
        for (const bool dragging : {false, true}) {
            SCOPED_TRACE(Format("stage {0}, dragging {1}", stage, dragging));
            // Advance gives the camera six seconds to settle in the new view before its angle and
            // the points are checked.
            battle_->SetEnemysCamereFollow(!dragging, false);
            Advance(6);
            EXPECT_EQ(Camera::Main()->fieldOfView, dragging ? 22 : 30);
            for (const Vec3 corner : {Vec3{-8.5f, 0, -8.25f}, {6.5f, 0, -8.25f}, {-8.5f, 0, 6.75f}, {9.5f, 0, 0}})
                expectInView(corner);
            // While dragging, the narrower view has to show the board alone, so the enemies are
            // not checked.
            if (dragging) continue;
            for (const SceneObject* enemy : battle_->EnemyParent->Children()) expectInView(enemy->Position());
        }
        battle_->SetEnemysCamereFollow(true, false);
    }
}

TEST_F(BattleFlowTest, AHundredBattlesLeaveNothingBehindButThePools) {
    Preset("GK", "3");
    Preset("SOLDIERS", R"([{"index":14,"type":"bow","level":2},{"index":15,"type":"mage","level":2}])");
    BootBattle();
    // Counts scene objects and running tweens on a cleared field. It must take the same steps both
    // times, or the two results could not be compared.
    const auto census = [&] {
        NextField();
        Advance(3);
        int objects = 0;
        for (SceneObject* root : Scene::Roots())
            root->Walk(Search::IncludeInactive, [&](const SceneObject& object) {
                // Pools keep what they have made for reuse and may grow with a busier battle, so
                // their contents are no leak.
                const bool pooled = object.IsUnder(battle_->trfEffectParent) ||
                                    object.IsUnder(battle_->trfProjectileParent) ||
                                    object.IsUnder(GameData::Instance()->effect_addGold_Parent) ||
                                    object.IsUnder(Scene::Require("CacheManager"));
                objects += !pooled;
            });
        // Without the board's pieces, whose coin labels come and go.
        battle_->ClearBattleFields();
        Advance(3);
        return std::pair{objects, Tweens::Count()};
    };
    // NextField must come first: until the reset, GameResultStarted still holds from the fight
    // before, and the wait would end at once.
    const auto fight = [&] {
        NextField();
        StopArrowAt(0);
        ASSERT_TRUE(AdvanceUntil(120, [&] { return battle_->GameResultStarted(); }));
        Advance(2.1);
    };

    // One fight goes before the first count, so that whatever is created once and kept is in both
    // counts.
    fight();
    const auto before = census();
    for (int i = 0; i < 100; ++i) fight();
    EXPECT_EQ(census(), before);
}

TEST_F(BattleFlowTest, DemonstrationFormationsShuffleAndFormRings) {
    BootEmptyField();
    zubdemo::vorn::FormData form;
    form.InitRandom();
    const zubdemo::vorn::FormData shifted = form.RandomShift();
    const auto places = [](const auto& data) {
        std::vector<int> cells;
        // Numbers the cells row by row: in a form of 10 columns, row 2 and column 3 give 23. The
        // two checks below then show the same cells in another order.
        for (const auto& cell : data.cells) cells.push_back(cell.row * data.formCols + cell.col);
        return cells;
    };
    EXPECT_NE(places(shifted), places(form));
    EXPECT_THAT(places(shifted), testing::UnorderedElementsAreArray(places(form)));

    // A radius of 2.5 is too small to place anyone, while 4 gives a ring of 38.
    for (const auto& [radius, units] : {std::pair{2.5f, 0}, {4.f, 38}}) {
        SceneObject* holder = Scene::Create("Holder");
        zubdemo::vorn::FormationMaker(battle_).GenCircleForm(holder, radius);
        EXPECT_EQ(holder->ChildCount(), units);
    }
}

}  // namespace
