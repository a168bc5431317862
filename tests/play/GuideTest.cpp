/*
 * Plays the lessons for new players by following the pointing hand, and checks that they cannot
 * leave the game stuck. Many tests start from a save in which the lessons are done but for the
 * chosen ones, follow the hand step by step, and read the progress from the saved keys and the
 * running lesson from GuideController. Where a test has to get ahead by whatever means, it repeats
 * one simple move until a condition holds or the moves run out. A game with a temporary save
 * folder of its own must be closed before that folder goes.
 */
#include <gmock/gmock.h>

#include <random>

#include "device/standin/StandIns.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/board/SoldierDrag.h"
#include "game/economy/altar/AltarItem.h"
#include "game/foundation/player/PlayerData.h"
#include "game/guide/FingerSwapAnim.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideEnv.h"
#include "game/screens/home/MainWindow.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/FollowHand.h"

namespace {

using playtest::SaveValue;
using zubdemo::vorn::BattleController;

// In seconds of play. A step whose hand takes longer than this counts as failed.
constexpr double kLongestHandDelay = 6;
/// How near its goal a swiping hand comes, in the units of the screen's rectangle.
constexpr float kHandArrivalDistance = 2;
/// The cells that are open from the start, each with a soldier that merges with none of the others.
constexpr char kFullBoard[] = R"([{"index":8,"type":"sword","level":1},{"index":9,"type":"sword","level":2},
                                  {"index":14,"type":"sword","level":3},{"index":15,"type":"sword","level":4}])";
// With all of these unlocked from the start, no popup of a new soldier gets in the way of a
// lesson.
constexpr char kAllTypes[] = R"(["sword","bow","hammer","gun","mage","knight"])";
/// The ends of the names of the buttons that lead back to the home screen, and then into a battle.
constexpr const char* kWaysOn[] = {"btn_GoAhead", "OKBtn",  "btn_get",          "closeBtn",   "CloseBtn",
                                   "Close",       "Cancel", "FightButton_Plus", "FightButton"};

// The main lesson keeps its progress in the saved key gust: the card is due at 250, the merge at
// 300, the double coins at 350, and 900 is the end. The other lessons have keys of their own.
class GuideTest : public tests::PlayTest {
protected:
    /// Everything is done but for what the presets undo.
    void StartWithOnly(std::vector<SaveValue> presets) {
        SkipGuides();
        // These go in front, so that a test's own values come after them and can replace them, as
        // the test with two unlocked soldiers does.
        presets.insert(presets.begin(), {{"COIN", "0"}, {"CurrUnlockSoldiers", kAllTypes}});
        Start(presets);
        player_->Wait(0.5);
    }
    static Lesson Running() { return GuideController::Instance()->CurrentLesson(); }
    // A key that is missing from the save reads as 0 too, so a 0 does not prove that the game has
    // written one.
    int Saved(const char* key) { return std::stoi(player_->Saved(key).value_or("0")); }

    // The ASSERT leaves this helper alone: after a failure, the calling test still goes on to its
    // next line.
    void Follow() { ASSERT_TRUE(playtest::FollowHand(*player_, kLongestHandDelay)) << "no hand came"; }
    void FollowToTheEnd() {
        // Six steps at most, so that a lesson without an end fails the check below instead of
        // hanging the test.
        for (int steps = 0; Running() != Lesson::None && steps < 6; ++steps) Follow();
        ASSERT_EQ(Running(), Lesson::None);
    }
    void ExpectFreeToFight() {
        // Gives a lesson that cannot go on the time to step aside before the fight button is
        // tried.
        player_->Wait(4);
        player_->Tap(player_->IsActive("FightButton_Plus") ? "FightButton_Plus" : "FightButton");
        EXPECT_TRUE(BattleController::Instance()->isCombat);
    }

    /// One move of a player who follows the hand, closes what is open, and otherwise fights and wins.
    void Move() {
        player_->Wait(1);
        // A battle in progress is ended as a win, so that getting ahead does not depend on the
        // strength of the army.
        BattleController::Instance()->QuickEnd();
        // When the guide is on the screen without a hand to follow, the move is just the wait
        // above, and nothing else is tapped.
        if (playtest::FollowHand(*player_) || GuideController::Instance()->IsOnScreen()) return;
        // The order of the names decides: ways out of a window are tried before the fight buttons,
        // so a battle starts when nothing is left to close. Returning right after the tap matters
        // as well, because the list of controls may be out of date by then.
        for (const char* wanted : kWaysOn)
            for (const std::string& path : player_->Tappable())
                if (path.ends_with(wanted)) return player_->Tap(path);
    }
    /// Waits for a swiping hand to come, arrive and start again, and checks that it stops just in front of its target
    /// and starts in the middle of its source's cell, as the field's camera shows them, in the screen's rectangle.
    void ExpectTheSwipeToRunFromItsSourceToJustBeforeItsTarget() {
        const GuideEnv& env = *GuideController::Instance()->guideEnv;
        SceneObject* hand = nullptr;
        const zubg_brannock::guide::FingerSwapAnim* swipe = nullptr;
        ASSERT_TRUE(player_->WaitFor(
            [&] {
                // Both are looked up anew in each step, and the wait ends when the hand shows and
                // its swipe has a target.
                hand = env.trfHand();
                swipe = hand->GetComponent<zubg_brannock::guide::FingerSwapAnim>();
                return hand->IsActive() && swipe && swipe->Target();
            },
            kLongestHandDelay))
            << "no swipe came";
        // Takes a point of the field through the two cameras into the frame's own units, in which
        // the hand's local position is compared.
        const auto shown = [&](Vec3 point) {
            return env.Frame()->WorldToLocal(point, env.guideGameCam, env.guideUICam);
        };
        // It hides in the step in which it arrives, and rests there.
        ASSERT_TRUE(player_->WaitFor([&] { return !hand->IsActive(); }, kLongestHandDelay));
        // Stopping a swipe puts the hand away as well, so the target has to be checked to tell
        // that from an arrival.
        ASSERT_TRUE(swipe->Target()) << "the swipe was stopped before it arrived";
        // The hand aims one unit in front of the target along z, hence the offset.
        EXPECT_LE(glm::distance(Vec2(hand->LocalPosition()), shown(swipe->Target()->Position() + Vec3{0, 0, -1})),
                  kHandArrivalDistance);
        // It shows again in the step in which it starts over, before it moves.
        ASSERT_TRUE(player_->WaitFor([&] { return hand->IsActive(); }, kLongestHandDelay));
        ASSERT_TRUE(swipe->Source()) << "the swipe was stopped before it started over";
        EXPECT_LE(glm::distance(Vec2(hand->LocalPosition()), shown(swipe->Source()->Position())), kHandArrivalDistance);
    }
    bool PlayUntil(const std::function<bool()>& done) {
        // The condition is asked before each move and once more at the end, so it should have no
        // side effects. A move waits at least a second, so 300 of them are five minutes of play or
        // more before a dead end is reported.
        for (int moves = 0; moves < 300 && !done(); ++moves) Move();
        return done();
    }
};

TEST_F(GuideTest, FollowingTheHandFromAnEmptySaveFinishesEveryLessonWithoutAVideo) {
    Start();
    // No video can be had from here on, so a lesson that needed one would come to a stop.
    device::StandIns().ads = *device::ParseAdsMode("empty");
    // The tutorial's battle is won here, which must not count as a stage.
    ASSERT_TRUE(PlayUntil([&] { return Saved("gust") == 300; }));
    EXPECT_EQ(PlayerData::Instance()->CurrUnlockGK(), 1);
    // The soldier from the start and the one from the free card.
    EXPECT_EQ(PlayerData::Instance()->SoldierModels().size(), 2u);
    ASSERT_TRUE(PlayUntil([&] { return Saved("gust") == 350; }));
    // The merge lesson has made one soldier of level 2 out of two of level 1.
    EXPECT_EQ(PlayerData::Instance()->GetCurrMaxSoldierLevel(), 2);
    ASSERT_TRUE(PlayUntil([&] { return Saved("gust") == 900; }));
    EXPECT_TRUE(PlayerData::Instance()->GetDoubleCoinRunning());
    ASSERT_TRUE(PlayUntil([&] { return Saved("specialmap") == 1; }));
    ASSERT_TRUE(PlayUntil([&] { return Saved("g-s") == 1 && Running() == Lesson::None; }));
    EXPECT_TRUE(player_->IsActive("FightButton_Plus"));

    // The lesson about a new cell is due when the board is full, so the free cells are filled
    // directly instead of by long play.
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    while (board->HasFreeCell()) board->BuySoldier("sword", 1);
    ASSERT_TRUE(PlayUntil([&] { return Saved("g-o-f") == 1; }));
    while (PlayerData::Instance()->Lattice() < 13) board->OpenNextCell();
    // Noted just before the practice sale, so that nothing earned or spent earlier enters the
    // comparison.
    const auto jade = PlayerData::Instance()->Jade();
    Follow();
    EXPECT_EQ(PlayerData::Instance()->Jade(), jade) << "the practice sale pays nothing";
    EXPECT_FALSE(player_->IsActive("PracticePiece(Clone)")) << "two cells must not make two pieces";
    FollowToTheEnd();
    EXPECT_EQ(Saved("TeachAltarTime"), 4);

    QuitAndRestart();
    EXPECT_EQ(log_.Count("Guide completed."), 1);
}

TEST_F(GuideTest, AQuitOrAKillAfterAnyStepLeavesAWayForward) {
    // A lesson, the save that brings it about, and the highest number of steps after which it is
    // broken off.
    struct Case {
        const char* lesson;
        std::vector<SaveValue> presets;
        int steps;
    };
    const Case cases[] = {
        {"first battle", {{"gust", "-1"}}, 1},
        {"card", {{"gust", "250"}}, 1},
        {"merge",
         {{"gust", "300"},
          {"GK", "2"},
          {"SOLDIERS", R"([{"index":8,"type":"sword","level":1},{"index":15,"type":"sword","level":1}])"}},
         1},
        {"double coins", {{"gust", "350"}, {"GK", "4"}}, 1},
        {"challenges", {{"specialmap", "0"}, {"g-o-f", "0"}, {"GK", "6"}}, 1},
        {"shop", {{"g-s", "0"}, {"GK", "8"}, {"SOLDIERS", kFullBoard}}, 3},
        {"cell", {{"g-o-f", "0"}, {"SOLDIERS", kFullBoard}}, 1},
        {"altar", {{"TeachAltarTime", "0"}, {"LATTICE", "12"}, {"JADE", "0"}}, 4},
    };
    // A lesson is broken off after 0, 1 and so on up to its number of steps, once by a quit and
    // once by a kill. The altar's 4 steps make 5 places and 10 runs; the eight cases together make
    // 42.
    for (const auto& [lesson, presets, steps] : cases)
        for (int done = 0; done <= steps; ++done)
            for (const bool kill : {false, true}) {
                SCOPED_TRACE(Format("{0} after {1} steps, killed: {2}", lesson, done, kill));
                // Made anew for each run, so that no progress carries over. The reset at the end
                // of the round closes the game while this folder still exists.
                const tests::TempDir emptySave;
                options_.saveDir = emptySave.Path();
                StartWithOnly(presets);
                for (int step = 0; step < done; ++step) Follow();
                kill ? KillAndRestart() : QuitAndRestart();
                // Read after the restart: winning this stage shows that neither a lesson nor a
                // window blocks the way.
                const int stage = PlayerData::Instance()->CurrUnlockGK();
                EXPECT_TRUE(PlayUntil([&] { return PlayerData::Instance()->CurrUnlockGK() > stage; }));
                player_.reset();
            }
}

TEST_F(GuideTest, RandomTouchesFromAnEmptySaveLeaveAWayForward) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const tests::TempDir emptySave;
        options_.saveDir = emptySave.Path();
        Start({{"COIN", "20000"}});
        // Seeded by the round, so that a failing seed draws the same numbers when it is run again.
        std::mt19937 random(seed);
        const auto anywhere = [&] { return Vec2{random() % options_.width, random() % options_.height}; };
        for (int touch = 0; touch < 600 && !player_->HasQuit(); ++touch) {
            // Asked again for each touch, since the touch before may have opened or closed a
            // window. About a quarter of the touches are drags between random points; when nothing
            // can be tapped, all of them are.
            const auto controls = player_->Tappable();
            if (random() % 4 == 0 || controls.empty())
                player_->Drag(anywhere(), anywhere());
            else
                player_->Tap(controls[random() % controls.size()]);
            // About one touch in eight is followed by a sensible move, which carries the game on
            // to further screens for the random touches to meet.
            if (random() % 8 == 0) Move();
        }
        const int stage = PlayerData::Instance()->CurrUnlockGK();
        EXPECT_TRUE(PlayUntil([&] { return PlayerData::Instance()->CurrUnlockGK() > stage; }))
            << testing::PrintToString(player_->Tappable());
        player_.reset();
    }
}

TEST_F(GuideTest, LessonsThatFallDueTogetherTakeTurns) {
    // Five lessons are open at once. The loop below fills the board, which the lesson about a new
    // cell needs.
    StartWithOnly({{"gust", "350"},
                   {"g-s", "0"},
                   {"g-o-f", "0"},
                   {"specialmap", "0"},
                   {"TeachAltarTime", "0"},
                   {"GK", "8"},
                   {"LATTICE", "11"}});
    while (PlayerDrapScene::Instance()->HasFreeCell()) PlayerDrapScene::Instance()->BuySoldier("sword", 1);
    // Only the first turn is fixed; the other lessons may finish in whatever order they come.
    EXPECT_EQ(Running(), Lesson::Main);
    EXPECT_TRUE(PlayUntil([&] {
        return Saved("gust") == 900 && Saved("g-s") == 1 && Saved("g-o-f") == 1 && Saved("specialmap") == 1 &&
               Saved("TeachAltarTime") == 4;
    }));
}

TEST_F(GuideTest, ALessonStepsAsideForAWindowAndNoBattleStartsInItsDelay) {
    // Stage 7 opens the popup of a new soldier.
    StartWithOnly({{"gust", "350"}, {"GK", "7"}, {"CurrUnlockSoldiers", R"(["sword","bow"])"}});
    // The popup is in front, so no hand may come even within the longest delay.
    EXPECT_FALSE(playtest::FollowHand(*player_, kLongestHandDelay));
    player_->Tap("closeBtn");
    FollowToTheEnd();

    StartWithOnly({{"gust", "250"}, {"GK", "1"}});
    // Half a second after the start the hand of the card lesson is still to come, and a tap on the
    // fight button must not start a battle before it.
    player_->Tap("FightButton");
    EXPECT_FALSE(BattleController::Instance()->isCombat);
}

TEST_F(GuideTest, OfflineEarningsCanBeTakenInTheMiddleOfALesson) {
    StartWithOnly({{"gust", "350"}, {"GK", "4"}, {"CARD", "50"}, {"SOLDIERS", kFullBoard}});
    // Long enough for the hand to be out, so that the earnings arrive in the middle of a step.
    player_->Wait(kLongestHandDelay);
    ASSERT_EQ(Running(), Lesson::Main);
    player_->Away(3600);
    player_->Until("X2CoinBtn", 1);
    player_->Wait(1);
    player_->Tap("CloseBtn");
    ASSERT_FALSE(player_->IsActive("X2CoinBtn"));
    // The interrupted step must still be there to follow once the offer is closed.
    FollowToTheEnd();
    ExpectFreeToFight();
}

TEST_F(GuideTest, ALessonWaitsOutASpecialLevelThatGetsInBeforeIt) {
    StartWithOnly({{"g-s", "0"}, {"GK", "8"}});
    // The lesson is already the current one here, and yet the special level below gets in before
    // its hand.
    ASSERT_EQ(Running(), Lesson::Shopping);
    // As the result screen of a won challenge does, a second after the field is back.
    MainWindow::Instance()->OnSpacialMapBtn();
    player_->Wait(1);
    for (const std::string& path : player_->Tappable())
        if (path.ends_with("BattleBtn")) player_->Tap(path);
    player_->Wait(2);
    ASSERT_TRUE(BattleController::Instance()->isSpecial);
    // The moves win the special level first, and then have to bring the waiting lesson to its end.
    EXPECT_TRUE(PlayUntil([&] { return Saved("g-s") == 1 && Running() == Lesson::None; }));
}

TEST_F(GuideTest, AStepThatCannotBeDoneLeavesTheGameUsable) {
    // The first two saves lack what the step needs: a free cell for the card, and two equal
    // soldiers for the merge. In the third, the time of the double coins is already set when their
    // lesson falls due.
    const std::vector<SaveValue> cases[] = {
        {{"gust", "250"}, {"GK", "1"}, {"SOLDIERS", kFullBoard}},
        {{"gust", "300"}, {"GK", "2"}, {"SOLDIERS", kFullBoard}},
        {{"gust", "350"}, {"GK", "4"}, {"DoubleCoinTime", "100"}},
    };
    for (const auto& presets : cases) {
        // The first preset is the value of gust, which names the case: 250, 300 or 350.
        SCOPED_TRACE(presets.front().json);
        StartWithOnly(presets);
        ExpectFreeToFight();
    }
}

TEST_F(GuideTest, ThePracticePieceComesBackFromAMissAndTheFreeRefreshIsGivenOnce) {
    StartWithOnly({{"TeachAltarTime", "0"}, {"LATTICE", "12"}});
    player_->Until("trfHandTop", kLongestHandDelay);
    player_->Press("trfHandTop");
    // Cell 0 is not where the piece belongs, so letting go here is a miss, which must save no
    // progress and bring the hand back later.
    player_->MoveTo(playtest::Cell{0});
    EXPECT_TRUE(Input::IsCursorHidden()) << "the piece floats beside the finger, where the pointer would be aimed with";
    player_->Release();
    EXPECT_FALSE(Input::IsCursorHidden());
    EXPECT_FALSE(playtest::IsHandShown(*player_));
    EXPECT_EQ(Saved("TeachAltarTime"), 0);
    ExpectTheSwipeToRunFromItsSourceToJustBeforeItsTarget();
    // Three steps stop one short of the end, so that the quit below comes before the free refresh.
    for (int step = 0; step < 3; ++step) Follow();
    ASSERT_EQ(Saved("TeachAltarTime"), 3);

    QuitAndRestart();
    player_->Wait(3);
    // After the restart the altar is opened directly, not by following the hand. The refresh that
    // is still owed then takes the saved step from 3 to 4.
    player_->Tap(BattleController::Instance()->AltarItem_->Owner()->Name());
    player_->Wait(1);
    player_->Tap("RefreshTimeBtn");
    EXPECT_EQ(Saved("TeachAltarTime"), 4);
}

TEST_F(GuideTest, TheMergeHandWaitsOutADragAndComesBackOnTheSamePair) {
    StartWithOnly({{"gust", "300"},
                   {"GK", "2"},
                   {"SOLDIERS", R"([{"index":8,"type":"sword","level":1},{"index":9,"type":"hammer","level":1},
                                   {"index":15,"type":"sword","level":1}])"}});
    // The cells between which the hand swipes. Each is -1 when there is no piece, so a pair of -1
    // means that no swipe is running.
    const auto swipe = [] {
        const auto* hand =
            GuideController::Instance()->guideEnv->trfHandOld->GetComponent<zubg_brannock::guide::FingerSwapAnim>();
        const auto cellOf = [](const SceneObject* piece) {
            return piece ? piece->RequireComponent<SoldierDrag>()->GetData()->index : -1;
        };
        return hand ? std::pair{cellOf(hand->Source()), cellOf(hand->Target())} : std::pair{-1, -1};
    };
    // The swords on 8 and 15 are the one pair that can merge; the hammer on 9 can be dragged
    // without changing that.
    ASSERT_TRUE(player_->WaitFor([&] { return swipe() == std::pair{8, 15}; }, kLongestHandDelay));

    player_->Press(playtest::Cell{9});
    EXPECT_EQ(swipe(), (std::pair{-1, -1})) << "a drag of any piece puts the hand away";
    player_->MoveTo(playtest::Cell{14});
    player_->Release();
    // Still away 2.2 s after the release and back at 2.6 s, which pins the hand's delay between
    // the two.
    player_->Wait(2.2);
    EXPECT_EQ(swipe(), (std::pair{-1, -1}));
    player_->Wait(0.4);
    EXPECT_EQ(swipe(), (std::pair{8, 15}));
    ExpectTheSwipeToRunFromItsSourceToJustBeforeItsTarget();
}

TEST_F(GuideTest, APressWhereASoldierInFrontOverlapsAPieceThatTheMergeLessonRaisedLiftsTheRaisedOne) {
    StartWithOnly({{"gust", "300"},
                   {"GK", "2"},
                   {"LATTICE", Format("{0}", PlayerDrapScene::kCellCount)},
                   {"SOLDIERS", R"([{"index":8,"type":"sword","level":1},{"index":15,"type":"sword","level":1},
                                   {"index":14,"type":"hammer","level":1}])"}});
    // The hand tells that the lesson has begun, and the search below needs the pair to be raised
    // by then.
    ASSERT_TRUE(player_->WaitFor([&] { return playtest::IsHandShown(*player_); }, kLongestHandDelay));
    const auto pieceOn = [](int cell) -> const SoldierDrag* {
        for (const SoldierDrag* piece : PlayerDrapScene::Instance()->soldierDragList)
            if (piece->GetData()->index == cell) return piece;
        return nullptr;
    };
    const SoldierDrag* raised = pieceOn(8);
    const SoldierDrag* inFront = pieceOn(14);
    ASSERT_TRUE(raised && inFront);

    // Where the hammer in front stands nearer the camera than the raised piece's tile or soldier behind it: the
    // guide's camera draws the raised piece over it.
    const engine::Camera* camera = engine::Camera::Main();
    // The search covers the screen rows between the two pieces, and 40 pixels to either side of
    // the one in front.
    const Vec2 back{camera->WorldToScreen(raised->Owner()->Position())};
    const Vec2 front{camera->WorldToScreen(inFront->Owner()->Position())};
    std::vector<Vec2> overlaps;
    for (float y = front.y; y < back.y; ++y)
        for (float x = front.x - 40; x < front.x + 40; ++x) {
            const Ray ray = camera->ScreenRay({x, y});
            const auto behind = raised->DrawnOnRay(ray), before = inFront->DrawnOnRay(ray);
            // Keeps the points where both pieces are drawn, the hammer is nearer, and the raised
            // piece shows something other than its badge. Going by distance alone, a press there
            // would lift the hammer.
            if (behind && before && !behind->onBadge && before->distance < behind->distance) overlaps.push_back({x, y});
        }
    // Stops the test when the pieces hardly overlap, which also keeps the three picks below from
    // reading an empty list.
    ASSERT_THAT(overlaps, testing::SizeIs(testing::Gt(10)));
    for (const Vec2 point : {overlaps.front(), overlaps[overlaps.size() / 2], overlaps.back()}) {
        player_->Press(point);
        EXPECT_EQ(PlayerDrapScene::Instance()->pickedCube.Get(), raised) << point.x << ", " << point.y;
        player_->Release();
        // The points were found with the pieces standing in their cells, so the lifted one gets
        // time to settle before the next press.
        player_->Wait(1);
    }
}

/// A player copies the hand: picks up the soldier where its swipe starts, and brings the soldier they see to where it
/// ends.
TEST_F(GuideTest, CopyingTheMergeHandMergesEveryPairOfTheFirstCellsAndAcrossTheBoardOnEveryScreen) {
    constexpr int kFirstCells[] = {8, 9, 14, 15};
    // Four pairs far across the board, to which the loops add the 4 x 3 = 12 ordered pairs of the
    // first cells. That makes 16 pairs on each of two screens, or 32 games. Both directions of a
    // pair count, because the soldier must end up where the swipe ends.
    std::vector<std::pair<int, int>> pairs = {{0, 35}, {35, 0}, {5, 30}, {30, 5}};
    for (const int from : kFirstCells)
        for (const int to : kFirstCells)
            if (from != to) pairs.emplace_back(from, to);
    for (const auto& [width, height] : {std::pair{576, 1024}, {450, 1050}})
        for (const auto& [from, to] : pairs) {
            SCOPED_TRACE(Format("{0}x{1}, from {2} to {3}", width, height, from, to));
            // The size is an option of the start, so it has to be set before StartWithOnly.
            options_.width = width, options_.height = height;
            const tests::TempDir emptySave;
            options_.saveDir = emptySave.Path();
            StartWithOnly({{"gust", "300"},
                           {"GK", "2"},
                           {"LATTICE", Format("{0}", PlayerDrapScene::kCellCount)},
                           {"SOLDIERS", Format(R"([{{"index":{0},"type":"sword","level":1}},
                                                   {{"index":{1},"type":"sword","level":1}}])",
                                               from, to)}});
            Follow();
            player_->Wait(1);
            EXPECT_EQ(Saved("gust"), 350);
            // Exactly one soldier is left, of level 2 and in the cell where the swipe ended. A
            // drop that missed would leave two of level 1.
            EXPECT_THAT(
                PlayerData::Instance()->SoldierModels(),
                testing::ElementsAre(testing::Pointee(testing::AllOf(testing::Field(&SoldierLatticeModel::index, to),
                                                                     testing::Field(&SoldierLatticeModel::level, 2)))));
            player_.reset();
        }
}

TEST_F(GuideTest, EitherEndOfTheFirstBattleLeadsToTheCardWithoutAResultOrCoins) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        const tests::TempDir emptySave;
        options_.saveDir = emptySave.Path();
        Start({{"COIN", "0"}});
        // Following the hand sets off the first battle, which takes a moment to begin; it can be
        // ended either way only after that.
        Follow();
        ASSERT_TRUE(player_->WaitFor([] { return BattleController::Instance()->battleStarted; }, 5));
        won ? BattleController::Instance()->QuickEnd() : BattleController::Instance()->QuickDefeat();
        player_->Until("storyBoard", 5);
        // The board is still up 2.7 s after it was seen and gone by 2.9 s. The saved step reads 0
        // while it shows and 250 once it is gone, so the card follows the story and not the end of
        // the battle.
        player_->Wait(2.7);
        EXPECT_TRUE(player_->IsActive("storyBoard"));
        EXPECT_EQ(Saved("gust"), 0);
        player_->Wait(0.2);
        EXPECT_FALSE(player_->IsActive("storyBoard"));
        EXPECT_EQ(Saved("gust"), 250);
        EXPECT_FALSE(player_->IsActive("turntableWindow"));
        EXPECT_EQ(Saved("COIN"), 0);
        EXPECT_EQ(PlayerData::Instance()->CurrUnlockGK(), 1);
        player_.reset();
    }
}

TEST_F(GuideTest, AMergeLessonWithoutAPairStepsAsideAndIsAskedAgainAtTheNextField) {
    StartWithOnly({{"gust", "300"},
                   {"GK", "2"},
                   {"SOLDIERS", R"([{"index":8,"type":"sword","level":1},{"index":9,"type":"hammer","level":1}])"}});
    // Waits out the longest delay, so that a hand that should not come would have come by now.
    player_->Wait(kLongestHandDelay);
    EXPECT_EQ(log_.Count("More soldiers required."), 1);
    EXPECT_EQ(Running(), Lesson::None);
    EXPECT_FALSE(playtest::IsHandShown(*player_));

    // This completes a pair with the sword on cell 8, but the lesson is asked for again when the
    // field comes back, so a battle has to be fought. Losing it keeps the save at stage 2.
    PlayerDrapScene::Instance()->BuySoldier("sword", 1);
    player_->Tap("FightButton");
    ASSERT_TRUE(player_->WaitFor([] { return BattleController::Instance()->battleStarted; }, 5));
    BattleController::Instance()->QuickDefeat();
    player_->Until("btn_GoAhead", 15);
    player_->Wait(2);
    player_->Tap("btn_GoAhead");
    ASSERT_TRUE(player_->WaitFor([] { return Running() == Lesson::Main; }, kLongestHandDelay));
    Follow();
    EXPECT_EQ(Saved("gust"), 350);
    EXPECT_EQ(PlayerData::Instance()->GetCurrMaxSoldierLevel(), 2);
}

TEST_F(GuideTest, NoButtonWorksBeforeTheFightButtonIsShown) {
    Start({{"COIN", "20000"}});
    // Taken as points before the loop, so that the taps land there whether or not the mask covers
    // the buttons.
    const engine::Vec2 shop = player_->Locate("HomePanel/btn_Shop"), fight = player_->Locate("FightButton");
    for (int tries = 0; GuideController::Instance()->CurrStage() == GuideStage::ARROW_TIP; ++tries) {
        ASSERT_LT(tries, 100);
        // From 0.8 s on the mask has no hole, and catches every touch.
        if (tries == 10) {
            EXPECT_THAT(player_->Tappable(), testing::IsEmpty());
        }
        player_->Tap(shop);
        EXPECT_FALSE(player_->IsActive("UIShop(Clone)"));
        // Play goes on during a tap, so the stage may have changed since the loop's own check, and
        // from then on the fight button is allowed to work.
        if (GuideController::Instance()->CurrStage() != GuideStage::ARROW_TIP) break;
        player_->Tap(fight);
        EXPECT_FALSE(BattleController::Instance()->battleWillStart || BattleController::Instance()->battleStarted)
            << "after " << tries << " tries, at stage " << GuideController::Instance()->CurrStage();
    }
    player_->Wait(0.5);
    // The mask lets touches through its hole alone.
    EXPECT_THAT(player_->Tappable(), testing::ElementsAre(testing::EndsWith("/FightButton")));
    // The same point that had to do nothing in the loop must now set off the battle.
    player_->Tap(fight);
    EXPECT_TRUE(BattleController::Instance()->battleWillStart || BattleController::Instance()->battleStarted);
}

}  // namespace
