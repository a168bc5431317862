#include <set>

#include "game/battle/BattleController.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/home/MainWindow.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/FollowHand.h"

namespace {

class FirstBattlesTest : public tests::PlayTest {
protected:
    /// Stops the arrow at the power level, 0 being perfect and 3 a miss. True for a victory.
    bool Fight(int level) {
        FightAtArrowLevel(level);
        const BattleController* battle = BattleController::Instance();
        powerups_.insert(battle->CurrPowerup());
        EXPECT_TRUE(player_->WaitFor([&] { return battle->GameResultStarted(); }, 60));
        return battle->enemies.Count() == 0;
    }
    void GoOn() {
        player_->Until("btn_GoAhead", 15);
        player_->Wait(3);
        player_->Tap("btn_GoAhead");
        player_->Wait(4);
    }
    void AwaitHand() {
        ASSERT_TRUE(player_->WaitFor([&] { return playtest::IsHandShown(*player_); }, 15));
    }
    /// From an empty save, to the home screen of stage 1 with the free card on the board.
    void LoseTheTutorialAndTakeTheFreeCard(int level) {
        Start();
        AwaitHand();
        EXPECT_FALSE(Fight(level));
        ASSERT_TRUE(playtest::FollowHand(*player_, 15)) << "the free card";
        player_->Wait(3);
        ASSERT_EQ(PlayerData::Instance()->SoldierModels().size(), 2u);
    }

    std::set<float> powerups_;
};

TEST_F(FirstBattlesTest, TheTutorialIsLostAndStageOneIsWonWhereverTheArrowStops) {
    options_.saveDir = {};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(LoseTheTutorialAndTakeTheFreeCard(level));
        EXPECT_TRUE(Fight(level));
        EXPECT_EQ(std::ssize(powerups_), level + 1) << "both presses must have met the level";
    }
}

/// Right after the merge lesson comes the first stage that a new player can lose; one card more must be enough.
TEST_F(FirstBattlesTest, AfterTheMergeLessonOneMoreCardWinsStageTwoWhereverTheArrowStops) {
    options_.saveDir = {};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(LoseTheTutorialAndTakeTheFreeCard(level));
        ASSERT_TRUE(Fight(level));
        GoOn();
        ASSERT_TRUE(playtest::FollowHand(*player_, 15)) << "the merge";
        player_->Wait(2);
        player_->Tap(HomeButton::kDraw);
        player_->Wait(1.5);
        ASSERT_EQ(PlayerData::Instance()->SoldierModels().size(), 2u);
        EXPECT_TRUE(Fight(level));
    }
}

}  // namespace
