/*
 * Plays the special challenges from the carousel through the battle to the result's buttons and
 * the reward. StartAt begins from a save with a given challenge, general and army; EnterChallenge
 * then opens the carousel and taps the entry's fight button, and Fight runs the battle until its
 * result starts. Expected rewards and advice come from the table through Rows, and the state of
 * the fight from the live BattleController. Coins start at zero and are read from the save, so the
 * balance itself shows whether a reward was paid, and how often.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/screens/BaseWindow.h"
#include "game/screens/common/Entrances.h"
#include "tests/play/PlayTest.h"

namespace {

using zubdemo::vorn::Entity;
namespace LevelType = zubdemo::vorn::SpecialLevelType;

// A limit for waiting and not a duration: the waits that use it end as soon as their condition
// holds.
constexpr double kLongestBattle = 180;
/// More than the smallest army earns during a scenario, and far less than any reward.
constexpr double kBoardIncome = 40;

class SpecialTest : public tests::PlayTest {
protected:
    // Bowmen stand on the even cells and swordsmen on the odd ones, at one shared level: three
    // soldiers are bow, sword, bow. With the default of none, the general fights alone.
    void StartAt(int challenge, int generalLevel, int soldiers = 0, int soldierLevel = 5) {
        std::string army;
        for (int cell = 0; cell < soldiers; ++cell)
            army += Format(R"({0}{{"index":{1},"type":"{2}","level":{3}}})", cell ? "," : "", cell,
                           cell % 2 ? "sword" : "bow", soldierLevel);
        SkipGuides();
        Start({{"GK", "30"},
               {"LATTICE", "36"},
               {"COIN", "0"},
               {"SOLDIERS", '[' + army + ']'},
               {"SPACIALMAP_LEVEL", std::to_string(challenge)},
               {"GENERAL_LEVEL", std::to_string(generalLevel)}});
        player_->Wait(2);
    }
    void OpenCarousel() {
        player_->Tap("btn_SpacialMap");
        player_->Wait(1.5);
    }
    /// The entry's own button is the only one that works.
    void EnterChallenge() {
        OpenCarousel();
        for (const std::string& path : player_->Tappable())
            if (path.ends_with("BattleBtn")) player_->Tap(path);
        ASSERT_TRUE(Battle().isSpecial);
        player_->Wait(1);
    }
    // Returns when the result begins, before the panel and its buttons are there, so callers wait
    // for the button they need.
    void Fight() {
        player_->Tap("FightButton");
        ASSERT_TRUE(player_->WaitFor([] { return Battle().GameResultStarted(); }, kLongestBattle));
    }
    // Reads the saved balance, not the one in memory, so a reward that was shown but not stored
    // does not count. StartAt writes COIN, so there is a value to read.
    double Coins() const { return std::stod(player_->Saved("COIN").value()); }
    std::string CenterEntry() const { return player_->Text("UIBattle(Clone)/Title"); }

    static BattleController& Battle() { return *BattleController::Instance(); }
    static const std::vector<SpacialMapData>& Rows() { return ReadTablesManager::Instance()->spacialMapDatas; }
    // The size of the enemy formation tells which army is set up, the challenge's or that of the
    // normal stage.
    static std::size_t WaitingEnemies() {
        return Battle().enemyFormationGrid->GetComponentsInChildren<Entity>().size();
    }
};

TEST_F(SpecialTest, CarouselOpensOnTheChallengeReachedAndStopsAtItsEnds) {
    StartAt(1, 1);
    const int last = static_cast<int>(Rows().size());
    // Jumps forwards and backwards between openings, so a position left over from the last one
    // would show. The value last + 1 means that the whole row is passed: the last entry is centred
    // and there is nothing to fight.
    for (const int reached : {7, 2, 3, last + 1, 1}) {
        PlayerData::Instance()->SetSpacialMapLevel(reached);
        OpenCarousel();
        const int center = std::min(reached, last);
        EXPECT_EQ(CenterEntry(), Format("Challenge-{0}", center));
        const auto fightButtons =
            std::ranges::count_if(player_->Tappable(), [](auto& path) { return path.ends_with("BattleBtn"); });
        EXPECT_EQ(fightButtons, reached <= last ? 1 : 0);

        // From 1 the carousel is pushed left, against its start, and must stay at 1. From the
        // other places it is pushed right: 2 leads to 3, and past the last entry it stays on the
        // last.
        const bool right = reached != 1;
        player_->Tap(right ? "rightBtn" : "leftBtn");
        player_->Wait(1);
        EXPECT_EQ(CenterEntry(), Format("Challenge-{0}", right ? std::min(center + 1, last) : 1));
        player_->Tap("UIBattle(Clone)/CloseBtn");
        player_->Wait(0.5);
    }
}

TEST_F(SpecialTest, OnlyTheChallengeReachedIsDescribedAndTheHeroDuelAdvisesALevel) {
    struct Entry {
        int place;
        bool passed, locked, boss;
        std::string power;
    };
    StartAt(2, 1);
    const std::vector<SpacialMapData> rows = Rows();
    // The second entry is the one reached and has to be a duel, whose advicePower is read as a
    // level of the general and not as an army's power.
    ASSERT_EQ(rows[1].type, LevelType::kHero);
    const Entry entries[] = {{1, true, false, true, Format("Advised power:{0}", rows[0].advicePower)},
                             {2, false, false, true, Format("Advised general: LV.{0}", rows[1].advicePower)},
                             {3, false, true, false, Format("Advised power:{0}", rows[2].advicePower)}};
    OpenCarousel();
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.place);
        const auto part = [&](std::string_view name) {
            return Format("UIBattleItem_{0}/scaleObj/{1}", entry.place, name);
        };
        EXPECT_EQ(player_->IsActive(part("PassedIcon")), entry.passed);
        EXPECT_EQ(player_->IsActive(part("UnLockIcon")), entry.locked);
        EXPECT_EQ(player_->IsActive(part("BossIcon")), entry.boss);
        EXPECT_EQ(player_->IsActive(part("BossPanel")), entry.place == 2);
        EXPECT_EQ(player_->Text(part("PowerText")), entry.power);
    }
}

TEST_F(SpecialTest, AResultsButtonsComeOnlyAtTheEndOfItsEntrance) {
    struct Result {
        int challenge, generalLevel;
        double entrance;
        std::vector<std::string_view> buttons;
    };
    // A general of level 500 wins the first challenge and one of level 1 loses the fourth, which
    // gives the two results their different buttons.
    const Result results[] = {{1, 500, 3.7, {"OKBtn"}}, {4, 1, 2.1, {"AgainBtn", "QuitBtn"}}};
    const auto shown = [&](std::string_view button) {
        return std::ranges::any_of(player_->Tappable(),
                                   [&](const std::string& path) { return path.ends_with(button); });
    };
    for (const Result& result : results) {
        SCOPED_TRACE(result.challenge);
        StartAt(result.challenge, result.generalLevel);
        EnterChallenge();
        player_->Tap("FightButton");
        player_->Until("UIBattleResultPanelBatched(Clone)", kLongestBattle + 10);
        // Looks a tenth of a second before the end of the entrance and a tenth after it: at 3.6
        // and 3.8 seconds for the win, 2.0 and 2.2 for the defeat.
        player_->Wait(result.entrance - 0.1);
        for (const std::string_view button : result.buttons) EXPECT_FALSE(shown(button)) << button;
        player_->Wait(0.2);
        for (const std::string_view button : result.buttons) EXPECT_TRUE(shown(button)) << button;
    }
}

TEST_F(SpecialTest, EachKindIsWonPaysItsRewardOnceAndLeadsOnToTheNext) {
    StartAt(1, 1);
    const std::vector<SpacialMapData> rows = Rows();
    for (const int type : {LevelType::kBoss, LevelType::kHero, LevelType::kWaves}) {
        // Takes the first row of the kind. Challenges count from 1, so the row at index 0 is level
        // 1.
        const auto row = std::ranges::find(rows, type, &SpacialMapData::type);
        const int level = static_cast<int>(row - rows.begin()) + 1;
        SCOPED_TRACE(level);
        StartAt(level, 500);
        // Counted before the challenge replaces the enemies; the same number has to be back when
        // it is over.
        const std::size_t normalArmy = WaitingEnemies();
        EnterChallenge();
        player_->Tap("FightButton");
        // Soldiers would add their income to the reward, so the general has to outlast the waves alone.
        ASSERT_TRUE(player_->WaitFor([] { return Battle().battleStarted; }, 3));
        for (Entity* unit : Battle().players) unit->SetMaxHp(1'000'000);
        player_->Until("GoldBox(Clone)", kLongestBattle);
        player_->Until("OKBtn", 12);
        EXPECT_EQ(player_->Text("BattleCoin"), std::to_string(row->rewardNum));
        player_->Tap("OKBtn");
        player_->Wait(3);

        // The margin is small beside a reward, so a missing payment and a double one both fall
        // outside it.
        EXPECT_NEAR(Coins(), row->rewardNum, kBoardIncome);
        EXPECT_EQ(CenterEntry(), Format("Challenge-{0}", level + 1));
        EXPECT_FALSE(player_->IsActive("GoldBox(Clone)"));
        EXPECT_EQ(WaitingEnemies(), normalArmy);
        player_->Tap("UIBattle(Clone)/CloseBtn");
        // A normal fight must be able to start once the carousel is closed, and the win must have
        // left the saved GK as it was.
        player_->Tap("FightButton");
        EXPECT_TRUE(Battle().battleWillStart);
        EXPECT_EQ(player_->Saved("GK"), "30");
    }
}

/// Only the generals fight a duel, and one of the level that the carousel advises wins it even after a missed arrow.
TEST_F(SpecialTest, EveryDuelIsWonAtTheAdvisedLevelWhereverTheArrowStops) {
    constexpr int kPerfectStop = 0, kMiss = 3;
    StartAt(1, 1);
    const std::vector<SpacialMapData> rows = Rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].type != LevelType::kHero) continue;
        for (const int arrowLevel : {kPerfectStop, kMiss}) {
            SCOPED_TRACE(Format("challenge {0}, arrow level {1}", index + 1, arrowLevel));
            // For a duel the advised power is the general's level, so it goes straight into the
            // save.
            StartAt(static_cast<int>(index) + 1, rows[index].advicePower);
            EnterChallenge();
            FightAtArrowLevel(arrowLevel);
            ASSERT_TRUE(player_->WaitFor([] { return Battle().GameResultStarted(); }, kLongestBattle));
            // The result also starts after a defeat; an empty enemy side is what shows the win.
            EXPECT_EQ(Battle().enemies.Count(), 0);
        }
    }
}

TEST_F(SpecialTest, RewardIsPaidOnceWhenTheGameIsLeftAtAnyMomentAfterTheWin) {
    for (const double seconds : {0.0, 4.0, 7.2, 13.0}) {
        SCOPED_TRACE(seconds);
        StartAt(1, 500);
        EnterChallenge();
        Fight();
        player_->Wait(seconds);
        // The game is put away and then quit at different points of the result, some of them
        // before OK could have been tapped. The reward must be in the save after the restart, and
        // there once.
        player_->Away(1);
        QuitAndRestart();
        EXPECT_NEAR(Coins(), Rows().front().rewardNum, kBoardIncome);
    }
}

TEST_F(SpecialTest, TheCarouselStaysShutWhenAFightBeginsRightAfterAWin) {
    StartAt(1, 100, 36);
    EnterChallenge();
    Fight();
    player_->Until("OKBtn", 20);
    player_->Wait(1);
    player_->Tap("OKBtn");
    ASSERT_TRUE(player_->WaitFor([] { return !Battle().isCombat; }, 5));
    // The fight is asked for in the short time after the battle has ended and before the carousel
    // opens.
    player_->Wait(0.1);
    player_->Tap("FightButton");
    player_->Wait(1);
    // Either the new fight runs or the carousel is open. Both at once would put the window over a
    // battle, and neither would mean that the tap had cancelled the carousel for nothing.
    EXPECT_NE(Battle().isCombat, player_->IsActive("UIBattle(Clone)"));
}

/// Between a won challenge's OK and the carousel that opens a second later, a button that opened its own window would
/// have the carousel open over it.
TEST_F(SpecialTest, EveryHomeButtonWaitsForTheCarouselThatFollowsAWin) {
    constexpr int kRich = 1'000'000'000;
    const char* const buttons[] = {"btn_Options", "btn_Shop",       "btn_AddCoin",  "btn_Achievement", "btn_Draw",
                                   "btn_Hero",    "btn_SpacialMap", "DoublegoldBT", "DoublespeedBT",   "FightButton"};
    const auto shownWindows = [] {
        std::vector<std::string> names;
        for (const BaseWindow* window : Scene::FindComponents<BaseWindow>()) names.push_back(window->Owner()->Name());
        return names;
    };
    for (const double moment : {0.6, 0.85}) {
        for (const char* button : buttons) {
            SCOPED_TRACE(Format("{0} at {1} s", button, moment));
            StartAt(1, 300, 6);
            // With this much money a button that buys something would go through, so the unchanged
            // general and card levels below prove that the tap did nothing.
            PlayerData::Instance()->SetCoin(kRich);
            // Where a thumb finds it on the home screen; while the battle ends it may be faded out or hidden.
            const Vec2 place = player_->Locate(std::string(button));
            EnterChallenge();
            Fight();
            player_->Until("OKBtn", 20);
            player_->Tap("OKBtn");
            player_->Wait(moment);
            // Taps the point and not the object, so the touch lands on whatever lies there at that
            // moment, as a finger would.
            player_->Tap(place);
            player_->Wait(1.5);
            EXPECT_THAT(shownWindows(), testing::ElementsAre("UIBattle(Clone)"));
            EXPECT_FALSE(Battle().isCombat);
            EXPECT_EQ(PlayerData::Instance()->CurrGeneralLevel(), 300);
            EXPECT_EQ(PlayerData::Instance()->CardLevel(), 1);

            player_->Tap("UIBattle(Clone)/CloseBtn");
            player_->Wait(0.5);
            // The buttons may be held back just until the carousel has come: after it is closed, a
            // tap must open a window again.
            player_->Tap("btn_Options");
            player_->Wait(0.5);
            EXPECT_THAT(shownWindows(), testing::ElementsAre("UISetting(Clone)"));
        }
    }
}

TEST_F(SpecialTest, RewardIsPaidWhenTheGoldBoxFindsNoGround) {
    StartAt(1, 500);
    EnterChallenge();
    Fight();
    // With the colliders of the map, the units and the player's grid switched off after the win,
    // the box has nothing to land on. The result must still reach its OK button, without a box and
    // with the full reward.
    for (SceneObject* holder :
         {GameData::Instance()->trfMapParent, Battle().trfUnitParent, Battle().playerFormationGrid})
        for (Collider* collider : holder->GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    player_->Until("OKBtn", 13);
    EXPECT_FALSE(player_->IsActive("GoldBox(Clone)"));
    EXPECT_EQ(player_->Text("BattleCoin"), std::to_string(Rows().front().rewardNum));
    player_->Tap("OKBtn");
    player_->Wait(3);
    EXPECT_NEAR(Coins(), Rows().front().rewardNum, kBoardIncome);
}

TEST_F(SpecialTest, TheDefeatsTwoButtonsStayApartWhileTheyPopIn) {
    StartAt(4, 1);
    EnterChallenge();
    Fight();
    player_->Until("AgainBtn", 6);
    // Watches for two pop times from the appearance of the first button, so that a partner
    // starting a little later is still covered.
    const PopInGap gap = WatchGap("QuitBtn", "AgainBtn", 2 * Entrances::kButtonPopTime);
    // Without having seen the buttons in motion, the narrowest gap would merely measure them at
    // rest.
    EXPECT_TRUE(gap.seenPopping);
    EXPECT_GE(gap.narrowest, kApart);
}

TEST_F(SpecialTest, DefeatIsRetriedAndThenGivenUpForTheNormalStage) {
    StartAt(4, 1);
    const std::size_t normalArmy = WaitingEnemies();
    EnterChallenge();
    const std::size_t challengeArmy = WaitingEnemies();
    Fight();
    player_->Until("AgainBtn", 6);
    player_->Tap("AgainBtn");
    player_->Wait(1);
    // Compares addresses: a retry has to point at the same table row, index 3 for challenge 4, and
    // set up its enemies again.
    EXPECT_EQ(Battle().specialLevelData, &Rows()[3]);
    EXPECT_EQ(WaitingEnemies(), challengeArmy);

    Fight();
    player_->Until("QuitBtn", 6);
    player_->Tap("QuitBtn");
    player_->Wait(3);
    EXPECT_FALSE(Battle().isSpecial);
    EXPECT_EQ(WaitingEnemies(), normalArmy);
    EXPECT_LT(Coins(), kBoardIncome);
    OpenCarousel();
    // A defeat pays nothing and does not move the carousel on, so the lost challenge is still the
    // one reached.
    EXPECT_EQ(CenterEntry(), "Challenge-4");
}

TEST_F(SpecialTest, EveryChallengeComesToAResultWithNoUnitStuck) {
    constexpr double kLongestInterruption = 6;
    StartAt(1, 1);
    const int count = static_cast<int>(Rows().size());
    for (int level = 1; level <= count; ++level) {
        SCOPED_TRACE(level);
        // An army that grows with the challenges lives to see the bosses' skills.
        StartAt(level, level * 8, 24, 1 + 4 * level / count);
        EnterChallenge();
        player_->Tap("FightButton");
        std::map<const Entity*, double> interruptedFor;
        // Looks at the units four times a second until a button of either result shows, OK for a
        // win and Quit for a defeat; which one it is does not matter here.
        for (double time = 0; !player_->IsActive("OKBtn") && !player_->IsActive("QuitBtn"); time += 0.25) {
            ASSERT_LT(time, kLongestBattle);
            player_->Wait(0.25);
            for (const Entity* unit : Battle().entities) {
                using enum Entity::State;
                const bool interrupted =
                    unit->currState == Repel || unit->currState == KnockOut || unit->currState == doSkill;
                // A unit seen for the first time starts at 0. The three states share one count, so
                // passing from Repel to KnockOut goes on counting, and a single look in another
                // state resets it. The test fails at the 24th interrupted look in a row, which is
                // 6 seconds.
                double& seconds = interruptedFor[unit];
                seconds = interrupted ? seconds + 0.25 : 0;
                ASSERT_LT(seconds, kLongestInterruption) << unit->Owner()->Name();
            }
        }
    }
}

}  // namespace
