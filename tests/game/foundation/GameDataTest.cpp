/*
 * Compares what GameData derives from its tables, the player's stage and the running fight with
 * numbers worked out beforehand. A test that needs its own table overrides it before BootRecords,
 * where the tables are read, and then asks the singleton through Data(). The stage comes from a
 * second singleton: SetCurrUnlockGK on PlayerData changes GameData's answers without a reload. A
 * MessageLog has to exist before the calls whose messages it counts.
 */
#include "game/foundation/GameData.h"

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/foundation/player/PlayerData.h"
#include "tests/game/GameTest.h"
#include "tests/game/MessageLog.h"

namespace tests {
namespace {

using testing::ElementsAre;

class GameDataTest : public GameTest {
protected:
    static GameData& Data() { return *GameData::Instance(); }
    static PlayerData& Player() { return *PlayerData::Instance(); }
};

TEST_F(GameDataTest, TheArrowsBoundsAreInclusiveOnBothSides) {
    const std::tuple<float, int, float> cases[] = {
        {8, 0, 2}, {8.01f, 1, 1.3f}, {20, 1, 1.3f}, {30, 2, 1.1f}, {30.01f, 3, 1}};
    // Levels are asked with the negative angle and factors with the positive one: -8 still gives
    // level 0, while 8.01 already gives the factor 1.3.
    for (const auto& [angle, level, powerup] : cases) {
        EXPECT_EQ(Data().GetArrowPowerupLevel(-angle), level) << angle;
        EXPECT_EQ(Data().GetArrowPowerup(angle), powerup) << angle;
    }
}

TEST_F(GameDataTest, StatisticsComeInAttributeOrderAndTakeOnlyPositiveBonuses) {
    Resources::Override("b_tables/soldiersvalue.csv", "head\nmage,2,100,10,3,0.5,7,1.5,4,5,6");
    Resources::Override("b_tables/commander.csv", "a\nb\nc\n1,200,20,4,0.75,2,1,30");
    BootRecords();

    // The result runs hit points, attack, attack speed, attack range, speed, attack scope, which
    // is not the column order: the mage's 3 stands before 0.5 in the row but lands in the fifth
    // place.
    const UnitAttrs mage = Data().GetUnitAttrs(UnitCategory::Mage, 2, false);
    EXPECT_THAT(mage, ElementsAre(100, 10, 0.5f, 7, 3, 1.5f));
    EXPECT_THAT(Data().GetUnitAttrs(UnitCategory::Mage, 1, true), ElementsAre(200, 20, 0.75f, 2, 4, 0));
    EXPECT_FALSE(Data().GetUnitConf(UnitCategory::Mage, 1));

    // The 50 lifts 100 hit points to 150, the -20 is passed over so attack stays 10, and the
    // debuff of 50 halves 0.5 to 0.25.
    const Buffs buffs{50, -20, 50};
    EXPECT_EQ(BuffUtil::ApplyBuff(mage, buffs, BuffUtil::ATTR_HP), 150);
    EXPECT_EQ(BuffUtil::ApplyBuff(mage, buffs, BuffUtil::ATTR_ATTACK), 10);
    EXPECT_EQ(BuffUtil::ApplyDebuff(mage, buffs, BuffUtil::ATTR_ATTACK_SPEED), 0.25f);
    EXPECT_EQ(BuffUtil::FormatBuffs(&buffs), "hp=50%, at=-20%, atspeed=50%, attrange=0%, speed=0%, attscope=0%");
    EXPECT_EQ(GameData::EntityPower(100, 10, 0.5f, 3), 1023);
    EXPECT_EQ(GameData::EntityPower(INT32_MAX, 10, 0.5f, 3), INT32_MAX);
}

TEST_F(GameDataTest, RecommendedPowerRepeatsInCyclesAndThenKeepsTheLastFactor) {
    std::string powers = "a\nb\n";
    for (int stage = 1; stage < 300; ++stage) powers += Format("{0},{0}\n", stage);
    Resources::Override("b_tables/levelPower.csv", powers);
    Resources::Override("b_tables/cycle.csv", "a\nb\nc\n1,1,1,1\n2,1,1,1.5\n3,1,1,4");
    BootRecords();

    // Past 299 the stages return to 159 and run 141 to a cycle. Stage 300 is 159 in the second
    // cycle: 159 * 1.5 = 238.5, rounded to 239. The last case is 159 again after fifty cycles,
    // beyond the three rows, so the final factor holds: 159 * 4 = 636.
    for (const auto& [stage, power] : {std::pair{299, 299}, {300, 239}, {400, 389}, {159 + 141 * 50, 636}}) {
        Player().SetCurrUnlockGK(stage);
        EXPECT_EQ(Data().GetCurrentLevelPower(), power) << stage;
    }
}

TEST_F(GameDataTest, StagesGoRoundTheEndlessMapsWhichMustExist) {
    BootRecords();
    // The endless maps 20000 to 20100 make a round of 101: stage 161 opens it, 261 closes it and
    // 262 is back at 20000.
    const std::tuple<int, int, int> cases[] = {{59, 59, 0},     {60, 60, 1},     {160, 160, 1},
                                               {161, 20000, 1}, {261, 20100, 2}, {262, 20000, 2}};
    for (const auto& [stage, map, loop] : cases) {
        Player().SetCurrUnlockGK(stage);
        EXPECT_EQ(Data().gameMapList.GetNextMap(), map) << stage;
        EXPECT_EQ(Data().gameMapList.GetCurrMapLoopTimes(), loop) << stage;
    }

    RestartEngine();
    // With the smallest endless map above the largest there is nothing to go round, and the load
    // fails.
    Resources::Override("settings/maps/GameMapList.json", R"({"maxNormMapId": 1, "minInfMapId": 9, "maxInfMapId": 8})");
    EXPECT_THROW(BootRecords(), ContentError);
}

TEST_F(GameDataTest, TheVideoButtonClimbsToItsTopLevelAndIsSaved) {
    Resources::Override("tables/AdUpgrade.csv", "level,exp,bonusRatio\n1,0,1.5\n2,3,2");
    BootRecords();
    const MessageLog gains(Msg::kAdButtonExp);
    const MessageLog rises(Msg::kAdButtonUpgrade);

    // Level 2 costs 3 points, so the third call brings the ratio 2. The fourth finds the top level
    // and sends nothing more.
    for (const float ratio : {1.5f, 1.5f, 2.f, 2.f}) {
        Data().GainAdButtonExp();
        EXPECT_EQ(Data().GetAdButtonBonusRatio(), ratio);
    }
    EXPECT_EQ(gains.Count(), 2);
    EXPECT_EQ(rises.Count(), 1);
    RestartEngine();
    Sav::Initialize();
    // Level 2 with its points back at 0, saved without a flush by the test.
    EXPECT_EQ(Saved("adblv") + Saved("adep"), "20");
}

TEST_F(GameDataTest, ABrokenVideoButtonTableDoesNotStopTheGame) {
    Resources::Override("tables/AdUpgrade.csv", "level\n1\n3\n4");
    BootRecords();
    EXPECT_EQ(log_.TakeErrors("Invalid AdButtonConfig!"), 1);
    // The gap between 1 and 3 is logged, yet the three rows still give three levels.
    EXPECT_EQ(Data().AdButtonMaxLevel(), 3);

    Resources::Override("tables/AdUpgrade.csv", "level\n1\nx");
    Data().Initialize();
    Data().GainAdButtonExp();
    // An unreadable level leaves no levels at all, and the ratio falls back to the neutral 1.
    EXPECT_EQ(Data().AdButtonMaxLevel(), 0);
    EXPECT_EQ(Data().GetAdButtonBonusRatio(), 1);
}

TEST_F(GameDataTest, TheTallyTellsItsCounterOnlyWhenAsked) {
    const MessageLog counter(Msg::kBattleCoinChange);
    Data().SetAllGold(INT32_MAX - 1, true, false);
    // The first flag is off, so the tally stays at INT32_MAX - 1 and only the counter hears of the
    // -1. SetGold(5) then has room for 1, which is the amount it announces.
    Data().SetAllGold(-1, false, true);
    Data().SetGold(5);

    EXPECT_EQ(Data().CurrFightGotGold, INT32_MAX);
    EXPECT_THAT(counter.Data<std::string>(), ElementsAre("-1", "1"));
}

TEST_F(GameDataTest, AShakeMovesThePictureAndPutsItBack) {
    Data().gameCamera = Scene::Create("Camera")->AddComponent<Camera>();
    const Rect still = Data().gameCamera->viewport;
    Data().ShakeTime = 0.51f;
    Step(2);
    EXPECT_NE(Data().gameCamera->viewport, still);
    // Longer than the 0.51 seconds of the shake, so the viewport must be exactly the one stored
    // before it.
    Advance(0.6);
    EXPECT_EQ(Data().gameCamera->viewport, still);
}

}  // namespace
}  // namespace tests
