/*
 * Plays the altar as a player would: pieces dragged onto it are sold for jade, and a tap on it
 * opens a shop with soldiers and bonuses. A test starts from a save that StartWith puts together,
 * acts through player_ with touches and waits, and then checks the screen, the player data and,
 * after a quit or a kill, what was kept. Objects reached through Instance() are fetched again
 * after a restart, and offers needed beyond one are copied first.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"
#include "game/board/FormGridData.h"
#include "game/board/PlayerDrapScene.h"
#include "game/board/SoldierDrag.h"
#include "game/economy/altar/AltarItem.h"
#include "game/economy/altar/JadeStoreCtr.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/guide/GuideStage.h"
#include "tests/play/PlayTest.h"

namespace {

using playtest::Cell;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using zubdemo::vorn::BattleController;

constexpr char kAltar[] = "Altar(Clone)";
// Serves as the saved LATTICE, the size of the board, and as the number of soldiers that fills it.
constexpr int kAllCells = 36;
/// No army of level-1 soldiers is strong enough for it.
constexpr int kLateStage = 150;

class AltarTest : public tests::PlayTest {
protected:
    // The part of the save that a test can choose. With the defaults, eight level-3 archers at
    // stage 1, a piece is sold without a question.
    struct Setup {
        /// Archers on the cells from 0 on.
        int soldiers = 8;
        int level = 3;
        int stage = 1;
        int jade = 0;
        const char* waiting = "[]";
    };

    // Writes the soldiers as a JSON array with a comma before each but the first. Doubled braces
    // are Format's way to print one, so cell 1 at level 3 becomes
    // ,{"index":1,"type":"bow","level":3}. The guides are skipped before the start, so that no
    // lesson gets in the way of the touches.
    void StartWith(const Setup& setup) {
        std::string soldiers;
        for (int cell = 0; cell < setup.soldiers; ++cell)
            soldiers += Format(R"({0}{{"index":{1},"type":"bow","level":{2}}})", cell ? "," : "", cell, setup.level);
        SkipGuides();
        Start({{"LATTICE", std::to_string(kAllCells)},
               {"GK", std::to_string(setup.stage)},
               {"JADE", std::to_string(setup.jade)},
               {"SOLDIERS", '[' + soldiers + ']'},
               {"Soldier_Cache", setup.waiting},
               {"JADE_REFRESH_TIME", R"("")"}});
        player_->Wait(3);
    }

    // Lets go of the piece over the altar and waits until the sale or the question has had time to
    // show. Tests that need the very moment of the sale call Drag themselves.
    void Offer(int cell) {
        player_->Drag(Cell{cell}, kAltar);
        player_->Wait(0.5);
    }
    void TapAndWait(const std::string& path) {
        player_->Tap(path);
        player_->Wait(0.5);
    }
    // Waits before the tap as well, since it is often called straight after a restart.
    void OpenScreen() {
        player_->Wait(2);
        TapAndWait(kAltar);
    }
    void ScrollToBonuses() {
        // Dragging the list from a lower row up to the jade counter scrolls it; the wait lets it
        // come to a stop.
        player_->Drag("Soldier5/Icon", "JadeContainer");
        player_->Wait(2);
    }
    bool IsAsked(const char* term) const {
        // The text is read only if the label is active, and compared in translation, so term is a
        // localization key.
        return player_->IsActive("TipsText") && player_->Text("TipsText") == Translate(term);
    }

    /// The board is at rest again: every piece on its cell, and the camera back on both armies.
    void ExpectAtRest() {
        // Gives the pieces, the camera and the effects time to finish, so callers need no wait of
        // their own.
        player_->Wait(3);
        const PlayerDrapScene* board = PlayerDrapScene::Instance();
        for (const SoldierDrag* piece : board->soldierDragList)
            EXPECT_LT(glm::distance(piece->Owner()->Position(),
                                    board->LatticeList[piece->GetData()->index]->Owner()->Position()),
                      0.1f);
        // A marker with tracking off would leave its army out of the camera's view.
        for (const auto* marker :
             BattleController::Instance()->Owner()->GetComponentsInChildren<CameraMultiTargetObjective>())
            EXPECT_TRUE(marker->enableTracking) << marker->Owner()->Name();
        // 30 is the view of the whole field; the tests take a smaller value to mean that the
        // camera has moved in.
        EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 30);
        for (const char* path : {"DropEffect", "TiggerObj", "IdleObj1", "TipsText", "Mask"})
            EXPECT_FALSE(player_->IsActive(path)) << path;
    }

    static std::uint64_t Jade() { return PlayerData::Instance()->Jade(); }
    static const SoldierList& Soldiers() { return PlayerData::Instance()->SoldierModels(); }
    // The expected price comes from the game's own table, so a change of balance does not break
    // the tests. The table must have a bow row for that level, as the result of the search is used
    // unchecked.
    static std::uint64_t ArcherPrice(int level) {
        const auto& rows = ReadTablesManager::Instance()->soldierSellDatas;
        return std::ranges::find_if(rows,
                                    [&](const SoldierSellData& row) { return row.type == "bow" && row.level == level; })
            ->price;
    }
    // Returns a copy, because auto drops the reference, so the offer can still be compared after a
    // restart has replaced the store.
    static auto FirstSoldierOffer() { return JadeStoreCtr::Instance()->currentSoldier.begin()->second; }
};

TEST_F(AltarTest, ASalePaysAtOnceAndLowersTheIncomeOnEveryScreen) {
    // The options are set before StartWith, so that each start uses the new size. The second
    // screen is narrower for its height than the first.
    for (const auto& [width, height] : {std::pair{576, 1024}, {450, 1000}}) {
        options_.width = width;
        options_.height = height;
        StartWith({});
        const double rate = std::stod(player_->Text("text_Average"));
        Offer(5);
        EXPECT_EQ(player_->Text("JadePrice"), Format("+{0}", ArcherPrice(3)));
        // Eight equal archers become seven, so the income falls to 7/8. The margin of 1 leaves
        // room for the rounding of the shown numbers.
        EXPECT_NEAR(std::stod(player_->Text("text_Average")), rate * 7 / 8, 1);
        ExpectAtRest();

        // No wait between this sale and the kill: the jade and the missing piece must be saved at
        // once. Together with the first sale that makes two prices and six soldiers.
        player_->Drag(Cell{0}, kAltar);
        KillAndRestart();
        EXPECT_EQ(Jade(), 2 * ArcherPrice(3));
        EXPECT_THAT(Soldiers(), SizeIs(6));
    }
}

TEST_F(AltarTest, APiecePickedUpRightAfterASaleHasTheSignsAndTheCameraToItself) {
    StartWith({});
    player_->Drag(Cell{5}, kAltar);
    ASSERT_TRUE(player_->IsActive("JadePrice"));
    // Picked up while the price of the sale is still showing, which must vanish with the touch.
    player_->Press(Cell{0});
    EXPECT_FALSE(player_->IsActive("JadePrice"));
    // Long enough for what is left of the sale to play out. The effect must still be there and the
    // camera still close, as both now belong to the held piece.
    player_->Wait(2);
    EXPECT_TRUE(player_->IsActive("DropEffect/effct_start/Star3"));
    EXPECT_LT(Camera::Main()->fieldOfView, 30);
    player_->Release();
    ExpectAtRest();
}

TEST_F(AltarTest, AHeldPieceShowsItsPriceFromWhereLettingGoWouldSellIt) {
    constexpr float kStep = 2;
    StartWith({});
    player_->Press(Cell{5});
    player_->MoveTo(Cell{11});
    // A reference to the piece in hand, read in the loop below while the finger is still down.
    const SoldierDrag& held = *PlayerDrapScene::Instance()->pickedCube;
    std::optional<int> firstPriced, firstSold;
    Vec2 finger = player_->Locate(Cell{11});
    // Moves the finger to the right 2 units at a time and notes the step at which the price
    // appears and the step at which the piece counts as over the altar. It ends when both are
    // known or the edge of the screen is near.
    for (int step = 0; finger.x < options_.width - kStep && !(firstPriced && firstSold); ++step) {
        player_->MoveTo(finger += Vec2{kStep, 0});
        if (!firstPriced && player_->IsActive("effct_jade")) firstPriced = step;
        if (!firstSold && held.isTriggerAltar) firstSold = step;
    }
    ASSERT_TRUE(firstPriced && firstSold);
    // One step of difference is allowed, so the sign and the sale may be 2 units of finger travel
    // apart.
    EXPECT_NEAR(*firstPriced, *firstSold, 1);
    player_->Release();
    EXPECT_THAT(Soldiers(), SizeIs(7));
}

TEST_F(AltarTest, AWaitingSoldierTakesTheCellThatASaleFrees) {
    // The board is full, so the mage has no cell until a piece is sold.
    StartWith({.soldiers = kAllCells, .waiting = R"([{"index":0,"type":"mage","level":2}])"});
    Offer(17);
    ExpectAtRest();
    // One archer leaves and the mage comes in, so the number stays at 36, and he stands on cell
    // 17, where the sold piece was.
    ASSERT_THAT(Soldiers(), SizeIs(kAllCells));
    EXPECT_EQ(Soldiers().back()->type, "mage");
    EXPECT_EQ(Soldiers().back()->index, 17);
}

TEST_F(AltarTest, OnlyAConfirmedQuestionSells) {
    struct Case {
        const char* question;
        Setup setup;
        bool canConfirm;
    };
    // The late stage makes the army too weak and brings up the first two questions, while
    // AltarHighLevel comes at stage 1 for level-4 pieces. MaxConfine can only be acknowledged: it
    // has no NoBtn and no box to tick, and its YesBtn does not sell.
    const Case cases[] = {{"MaxConfine", {.soldiers = 6, .level = 5, .stage = kLateStage}, false},
                          {"LowPower", {.level = 4, .stage = kLateStage}, true},
                          {"AltarHighLevel", {.level = 4}, true}};
    for (const auto& [question, setup, canConfirm] : cases) {
        StartWith(setup);
        // YesBtn comes last because it may sell the piece on cell 2, which the other answers need
        // to find in its place.
        for (const std::string answer : {"CloseBtn", "NoBtn", "YesBtn"}) {
            SCOPED_TRACE(question + (' ' + answer));
            if (answer == "NoBtn" && !canConfirm) continue;
            Offer(2);
            ASSERT_TRUE(IsAsked(question));
            EXPECT_EQ(player_->IsActive("NoBtn"), canConfirm);
            EXPECT_EQ(player_->IsActive("TipsToggle"), canConfirm);
            player_->Tap(answer);
            ExpectAtRest();
            const bool sold = canConfirm && answer == "YesBtn";
            // sold counts as 1 when subtracted, so 8 soldiers become 7 after a confirmed sale and
            // stay 8 otherwise.
            EXPECT_THAT(Soldiers(), SizeIs(setup.soldiers - sold));
            EXPECT_EQ(Jade(), sold ? ArcherPrice(setup.level) : 0);
        }
    }
}

// While the question is open the camera is close to the altar. Sale or refusal, it must be back
// within 1.1 seconds of the answer, well before the 3 seconds that ExpectAtRest allows.
TEST_F(AltarTest, EitherAnswerToAQuestionTakesTheCameraBackToTheWholeFieldAtOnce) {
    constexpr double kZoomOut = 1.1;
    for (const char* answer : {"YesBtn", "NoBtn"}) {
        SCOPED_TRACE(answer);
        StartWith({.level = 4});
        Offer(2);
        ASSERT_TRUE(IsAsked("AltarHighLevel"));
        ASSERT_LT(Camera::Main()->fieldOfView, 30);
        player_->Tap(answer);
        player_->Wait(kZoomOut);
        EXPECT_NEAR(Camera::Main()->fieldOfView, 30, 0.05);
        ExpectAtRest();
    }
}

TEST_F(AltarTest, ATickedBoxSilencesThatQuestionAloneUntilTheNextStart) {
    // Weak for the stage and of a high level, this army is due both questions. LowPower is asked
    // first, and AltarHighLevel shows only when LowPower has been silenced.
    StartWith({.soldiers = 10, .level = 4, .stage = kLateStage});
    for (const char* question : {"LowPower", "AltarHighLevel"}) {
        Offer(0);
        ASSERT_TRUE(IsAsked(question));
        player_->Tap("TipsToggle");
        player_->Tap("NoBtn");
        ExpectAtRest();
    }
    // Both are silenced now, so the piece is sold without a question and 9 remain.
    Offer(0);
    EXPECT_THAT(Soldiers(), SizeIs(9));
    QuitAndRestart();
    player_->Wait(3);
    // Cell 1, since the piece on cell 0 was sold before the restart.
    Offer(1);
    EXPECT_TRUE(IsAsked("LowPower"));
}

// Six runs: a normal end and a kill, each at three moments of the purchase. The soldier waits in a
// cache until the screen has closed and then goes to the board, so an end at any of these moments
// must neither lose him nor place him twice.
TEST_F(AltarTest, ABoughtSoldierArrivesExactlyOnceWheneverTheGameEnds) {
    for (const bool kill : {false, true}) {
        // The screen is still open; it has closed but he is not yet placed; he is.
        for (const std::optional<double> sinceClosing : {std::optional<double>{}, {0.1}, {1}}) {
            StartWith({.jade = 1000});
            OpenScreen();
            const auto offer = FirstSoldierOffer();
            TapAndWait("Soldier1/GetBtn");
            // A second tap on the same offer must not buy again; the jade checked at the end
            // allows for one price.
            TapAndWait("Soldier1/GetBtn");
            EXPECT_THAT(Soldiers(), SizeIs(8));
            if (sinceClosing) {
                player_->Tap("AltarCloseBtn");
                player_->Wait(*sinceClosing);
                // 0.4 merely tells the two waits apart: after 0.1 seconds there are still 8
                // soldiers on the board, after a full second 9.
                EXPECT_THAT(Soldiers(), SizeIs(*sinceClosing < 0.4 ? 8 : 9));
            }
            kill ? KillAndRestart() : QuitAndRestart();
            OpenScreen();
            ASSERT_THAT(Soldiers(), SizeIs(9));
            EXPECT_EQ(Soldiers().back()->type, offer.type);
            EXPECT_EQ(Soldiers().back()->level, offer.level);
            EXPECT_THAT(PlayerData::Instance()->SoldierModelsCache(), SizeIs(0));
            EXPECT_EQ(Jade(), 1000 - offer.price);
            EXPECT_EQ(FirstSoldierOffer().id, offer.id);
            EXPECT_TRUE(player_->IsActive("Soldier1/GetBtn/TextSoldOut"));
        }
    }
}

TEST_F(AltarTest, SoldiersNeedJadeAndACellButABonusNeedsNoCell) {
    // 35 soldiers leave one free cell, and the default jade is 0, so the first tap must be refused
    // for want of jade.
    StartWith({.soldiers = kAllCells - 1});
    OpenScreen();
    TapAndWait("Soldier1/GetBtn");
    EXPECT_FALSE(player_->IsActive("TextSoldOut"));

    // Exactly the price, which must be enough and leave 0.
    PlayerData::Instance()->SetJade(FirstSoldierOffer().price);
    TapAndWait("Soldier1/GetBtn");
    EXPECT_EQ(player_->Text("JadeContainer"), "0");
    // The last free cell is spoken for.
    PlayerData::Instance()->SetJade(1000);
    // Refused in spite of the jade: the soldier just bought is not on the board yet, but his cell
    // already counts as taken.
    TapAndWait("Soldier2/GetBtn");
    EXPECT_EQ(Jade(), 1000u);

    const auto bonus = JadeStoreCtr::Instance()->currentProperty.begin()->second;
    ScrollToBonuses();
    // Killed straight after the tap, so both the payment and the bonus have to be saved at once.
    player_->Tap("Bonus1/GetBtn");
    KillAndRestart();
    EXPECT_EQ(Jade(), 1000 - bonus.price);
    OpenScreen();
    TapAndWait("OpenOverviewBtn");
    // Collects the percentages that are not zero. "+10%" does not contain "+0%", so it is kept.
    // One entry is expected, the bonus just bought.
    std::vector<std::string> raised;
    for (const Label* label : player_->Require("OverviewWindowScrollRect").GetComponentsInChildren<Label>())
        if (Contains(label->Text(), "%") && !Contains(label->Text(), "+0%")) raised.push_back(label->Text());
    EXPECT_THAT(raised, ElementsAre(EndsWith(Format("+{0}%", bonus.gain_num))));
}

TEST_F(AltarTest, NewOffersComeWithAWholeVideoOrWhenTheCountdownEnds) {
    StartWith({.jade = 1000});
    OpenScreen();
    // Bought so that the sold-out sign is there to see. It goes away when new offers come, which
    // is how the rest of the test notices them.
    TapAndWait("Soldier1/GetBtn");
    for (const bool watchAll : {false, true}) {
        player_->Tap("RefreshTimeBtn");
        player_->Until("TestVideo", 5);
        // Closed after 1 second the video earns nothing, after 4 it brings new offers. The short
        // one goes first, while the sign is still showing.
        player_->Wait(watchAll ? 4 : 1);
        player_->Tap("Close");
        player_->Wait(2);
        EXPECT_EQ(player_->IsActive("TextSoldOut"), !watchAll);
    }

    TapAndWait("Soldier1/GetBtn");
    // Leaves 60 seconds of the countdown. Two seconds later it shows 58 or a little less, hence
    // the match on "00:00:5", and a further 60 take it past the end.
    player_->Away(static_cast<double>(GameData::Instance()->gameSettings.altarJadeShopRefreshTimer) - 60);
    player_->Wait(2);
    EXPECT_THAT(player_->Text("RefreshTimeText"), testing::HasSubstr("00:00:5"));
    EXPECT_TRUE(player_->IsActive("TextSoldOut"));
    player_->Wait(60);
    EXPECT_FALSE(player_->IsActive("TextSoldOut"));
}

TEST_F(AltarTest, AnOfferDrawnWithTheClockYearsAheadLastsOnePeriodOnceTheClockIsRight) {
    constexpr double kYears = 10 * 365 * 86400.0;
    /// What the scenario's own steps may have taken off a wait by the time it is read.
    constexpr int kSlack = 10;
    // With a slack of 10, a wait of 100 accepts 91 to 100: time may have run off, but none may
    // have been added.
    const auto within = [](int wait) { return testing::AllOf(testing::Gt(wait - kSlack), testing::Le(wait)); };
    StartWith({.jade = 1000});
    const int period = static_cast<int>(GameData::Instance()->gameSettings.altarJadeShopRefreshTimer);
    const int half = period / 2;
    // The device boots with its clock set on, and the game has no other date to go by.
    player_->Away(1, kYears);
    // Killed and started again with the clock ahead, so the offer bought next is drawn under the
    // wrong date.
    KillAndRestart();
    OpenScreen();
    TapAndWait("Soldier1/GetBtn");
    ASSERT_TRUE(player_->IsActive("Soldier1/GetBtn/TextSoldOut"));
    // It boots again once the clock is right.
    player_->Away(1, -kYears);
    QuitAndRestart();
    OpenScreen();
    // One period and no more, where a date taken at its word would keep the shop waiting for ten
    // years. The offer itself stays, as the sold sign shows.
    EXPECT_THAT(SecondsShownIn("RefreshTimeText"), within(period));
    EXPECT_TRUE(player_->IsActive("Soldier1/GetBtn/TextSoldOut"));

    // Killed halfway, it goes on from the date that it has caught up with, instead of beginning the period again.
    player_->Away(half);
    KillAndRestart();
    OpenScreen();
    // Written as period - half rather than half, which would be a second short for an odd period.
    EXPECT_THAT(SecondsShownIn("RefreshTimeText"), within(period - half));
    EXPECT_TRUE(player_->IsActive("Soldier1/GetBtn/TextSoldOut"));
    // Stops 60 seconds before the end, and the 62 that follow carry it past, so the offer must
    // change when its one period is over.
    player_->Away(period - half - 60);
    player_->Wait(62);
    EXPECT_FALSE(player_->IsActive("TextSoldOut"));
}

TEST_F(AltarTest, ADamagedSaveStillGivesAFullOfferThatLasts) {
    StartWith({});
    // One entry is damaged at a time, with a JSON string whose content is not JSON itself. The
    // offers drawn in its place must be complete and must have been saved, or the kill would bring
    // different ones.
    for (const char* key : {"JADE_REFRESH_TIME", "JADE_PRODUCE_STATE_SOLDIER"}) {
        Start({{key, R"("{nonsense")"}});
        OpenScreen();
        EXPECT_THAT(JadeStoreCtr::Instance()->currentSoldier, SizeIs(6)) << key;
        const auto offer = player_->Saved("JADE_PRODUCE_STATE_SOLDIER");
        KillAndRestart();
        OpenScreen();
        EXPECT_EQ(player_->Saved("JADE_PRODUCE_STATE_SOLDIER"), offer) << key;
    }
    // Counted over both damaged entries together, so the message may appear just once.
    EXPECT_EQ(log_.TakeErrors("存档数据错误"), 1);
}

TEST_F(AltarTest, AGroupWithFewRowsOffersThoseThatHaveAWeight) {
    StartWith({});
    // Six are wanted, but only the weights 5 and 1 are above zero. The answer has one flag for
    // each row, and the draw has to end with two chosen instead of looking for more.
    EXPECT_THAT(JadeStoreCtr::RandomProduce(std::vector{0, 5, -3, 1, 0}, 6),
                ElementsAre(false, true, false, true, false));
}

TEST_F(AltarTest, ItOpensOnlyForATouchThatStaysOnItAndIsGoneInBattle) {
    StartWith({});
    // The touch starts on the altar but ends on a cell, so it must not count as a tap.
    player_->Drag(kAltar, Cell{20});
    player_->Wait(1);
    EXPECT_FALSE(player_->IsActive("AltarCloseBtn"));

    player_->Tap("FightButton");
    // Tapped right after the battle begins, when the altar may still be in view; it has up to 4
    // seconds to disappear.
    player_->Tap(kAltar);
    EXPECT_FALSE(player_->IsActive("AltarCloseBtn"));
    EXPECT_TRUE(player_->WaitFor([&] { return !player_->IsActive(kAltar); }, 4));
}

TEST_F(AltarTest, EachStageIsOfferedItsOwnGroupAndTheLessonTheFirstSixRowsOfTheFirst) {
    // A function and not a reference, because each StartWith in this test may put another instance
    // in place.
    const auto tables = []() -> const ReadTablesManager& { return *ReadTablesManager::Instance(); };
    const auto groupsOf = [](const auto& offer) {
        std::set<int> groups;
        for (const auto& [id, row] : offer) groups.insert(row.group);
        return groups;
    };
    // On each bound, and just before it.
    StartWith({});
    // The cases below are built from the soldiers' bounds alone, so they hold for the bonuses only
    // if both lists are equal.
    ASSERT_EQ(tables().Jade_Soldier_Interval, tables().Jade_Property_Interval);
    std::vector<std::pair<int, int>> stageAndGroup;
    // With bounds 1 and 10, for example, this gives stage 1 for group 1, stage 9 for group 1 and
    // stage 10 for group 2. A bound of 1 has no stage before it. The pairs are collected first,
    // since the next loop restarts the game.
    for (int group = 1; const int bound : tables().Jade_Soldier_Interval) {
        if (bound > 1) stageAndGroup.emplace_back(bound - 1, group - 1);
        stageAndGroup.emplace_back(bound, group++);
    }
    for (const auto [stage, group] : stageAndGroup) {
        StartWith({.stage = stage});
        // Asks for the offers directly, so the shop does not have to be opened for each stage.
        EventUtil::Send(Msg::kJadeRequestProduct, false);
        const JadeStoreCtr& store = *JadeStoreCtr::Instance();
        EXPECT_THAT(store.currentSoldier, SizeIs(6)) << stage;
        EXPECT_THAT(groupsOf(store.currentSoldier), ElementsAre(group)) << stage;
        EXPECT_THAT(store.currentProperty, SizeIs(6)) << stage;
        EXPECT_THAT(groupsOf(store.currentProperty), ElementsAre(group)) << stage;
    }

    // The lesson's offer is drawn anew whatever the stage and the time, and always the same.
    PlayerData::Instance()->SetTeachAltarTime(AltarLesson::kBuy);
    EventUtil::Send(Msg::kJadeRequestProduct, false);
    // Takes the first six ids in the order of the table, which the lesson must offer without
    // drawing lots.
    const auto firstSix = [](const auto& rows) {
        std::vector<int> ids;
        for (const auto& [id, row] : rows)
            if (ids.size() < 6) ids.push_back(id);
        return ids;
    };
    const auto idsOf = [](const auto& offer) {
        std::vector<int> ids;
        for (const auto& [id, row] : offer) ids.push_back(id);
        return ids;
    };
    const JadeStoreCtr& store = *JadeStoreCtr::Instance();
    EXPECT_EQ(idsOf(store.currentSoldier), firstSix(*tables().Jade_SoldierGroup().Find(1)));
    EXPECT_EQ(idsOf(store.currentProperty), firstSix(*tables().Jade_PropertyGroup().Find(1)));
    // Stage 0 lies below the first bound, so it belongs to no group: the answer is 0, with one
    // error in the log.
    EXPECT_EQ(JadeStoreCtr::GetInterval(0, tables().Jade_Soldier_Interval), 0);
    EXPECT_EQ(log_.TakeErrors("GetInterval"), 1);
}

}  // namespace
