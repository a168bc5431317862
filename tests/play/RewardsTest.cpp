/*
 * Plays out the rewards that come from outside a battle's result: achievements, pay for time away,
 * the carrier's boxes and the card draw. Each fixture starts the game from a freshly written save,
 * then acts through the player's taps, waits and absences or by calling a controller directly.
 * Results are read from the screen and from the player's record, which the game replaces or
 * reloads on a restart, so it is asked for anew each time. Quitting or killing the game midway
 * shows what had already reached the save. The board earns coins all the while, which is why many
 * coin checks allow some slack.
 */
#include <gmock/gmock.h>

#include "device/standin/StandIns.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/UiEvents.h"
#include "game/battle/BattleController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/achievements/AchievementController.h"
#include "game/economy/achievements/AchievementRefs.h"
#include "game/economy/achievements/AchievementUIItem.h"
#include "game/economy/offline/UITipsOfflineRewordWindow.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/UIUtil.h"
#include "game/services/analytics/AnalysisType.h"
#include "tests/play/PlayTest.h"

namespace {

using testing::HasSubstr;
using zubgame::art::UITipsOfflineRewordWindow;

/// More than the board earns during a scenario, and far less than a reward that is measured in card prices.
constexpr double kBoardIncome = 150;
constexpr double kDay = 86400;
constexpr double kShowerTime = 5;
constexpr char kCarrier[] = "Carrier(Clone)";
constexpr char kGiftWindow[] = "UIGiftBoxWindow(Clone)";

PlayerData& Record() {
    return *PlayerData::Instance();
}

// As a double, a difference between two readings may fall below zero and goes straight into
// EXPECT_NEAR.
double Coins() {
    return static_cast<double>(Record().Coin());
}

class RewardsTest : public tests::PlayTest {
protected:
    /// A new save with an empty purse, dear cards, and level-1 swordsmen on the cells from 0 on.
    void StartAt(int stage, int soldiers = 1, int cells = 36) {
        // Builds the soldiers' JSON by hand; doubled braces come out of Format as single ones. Two
        // soldiers give two objects, with index 0 and 1 and a comma between them, and none gives
        // an empty list.
        std::string army;
        for (int cell = 0; cell < soldiers; ++cell)
            army += Format(R"({0}{{"index":{1},"type":"sword","level":1}})", cell ? "," : "", cell);
        // The running game has to end before emplace destroys the directory it saves into. A test
        // may call this several times, and each call gets a new directory.
        player_.reset();
        options_.saveDir = saves_.emplace().Path();
        SkipGuides();
        Start({{"GK", std::to_string(stage)},
               {"LATTICE", std::to_string(cells)},
               {"COIN", "0"},
               {"CARD", "150"},
               {"CurrUnlockSoldiers", R"(["sword", "hammer", "gun", "bow", "mage", "knight"])"},
               {"SOLDIERS", '[' + army + ']'}});
        player_->Wait(2);
    }

    // Members of this class are destroyed before those of its base, so without this the save
    // directory would vanish while the game was still running.
    void TearDown() override { player_.reset(); }

    std::optional<tests::TempDir> saves_;
};

class AchievementsTest : public RewardsTest {
protected:
    // The pair must exist in the list, since the result is dereferenced unchecked. After a restart
    // the item has to be looked up again.
    static AchievementDataItem& Item(const char* behavior, const char* target) {
        return *AchievementController::FindItemByBehaviorAndTarget(behavior, target);
    }
    static AchievementDataItem& Challenges() { return Item("fighting", "special"); }
    /// Leaves the challenges as the only achievement that can become claimable.
    void StartWithNothingToClaim() {
        StartAt(1);
        // Taken by reference, because the address tells the challenges from the other items and
        // the changes have to land in the live list.
        for (AchievementDataItem& item : Record().AchievementDataItemList())
            if (&item != &Challenges()) item.phase = 30, item.accomplished = false;
    }
    bool HasRedDot() const { return player_->IsActive("btn_Achievement/NewIcon"); }
};

TEST_F(AchievementsTest, OneIsClaimedThroughTwoPhasesAndNeverWithoutItsGoal) {
    StartWithNothingToClaim();
    const AchievementData row = Challenges().acDef;
    // Twice the first goal reaches exactly two phases: with a goal of 5 the 10 sent cover 5 and
    // 10, but not the 15 of the third phase.
    AchievementMsg::Send(row.cond, row.target, 2 * row.progress);
    player_->Wait(1);
    EXPECT_TRUE(HasRedDot());

    player_->Tap("btn_Achievement");
    player_->Wait(1);
    // The table's last row stands first.
    EXPECT_EQ(player_->Text("UIAchievementItem(Clone)/Bar/Text"), Format("{0}/{1}", 2 * row.progress, row.progress));
    // The second phase pays half as much again, in whole coins: 25 is followed by 37.
    for (const int reward : {row.goldAward, row.goldAward * 3 / 2}) {
        const double before = Coins();
        player_->Tap("CollectBtn");
        EXPECT_NEAR(Coins() - before, reward, 5);
    }
    EXPECT_FALSE(player_->IsActive("CollectBtn"));
    const double paid = Coins();
    // Goes past the hidden button to show that the controller itself refuses a goal that is not
    // reached. No time passes between the two readings, so they must be equal.
    AchievementController::Instance()->GetReward(Challenges());
    EXPECT_EQ(Coins(), paid);

    player_->Tap("CloseBtn");
    player_->Wait(1);
    EXPECT_FALSE(HasRedDot());
    EXPECT_FALSE(player_->IsActive("Windows/Mask"));

    KillAndRestart();
    player_->Wait(0.5);
    // Two claims take the phase from 1 to 3, and that has to survive the kill.
    EXPECT_EQ(Challenges().phase, 3);
    EXPECT_NEAR(Coins(), paid, 5);
    // The items must still follow the table row by row, whatever order the window shows them in.
    EXPECT_TRUE(std::ranges::equal(Record().AchievementDataItemList(),
                                   ReadTablesManager::Instance()->AchievementDataList,
                                   [](const auto& item, const auto& one) { return item.acDef.id == one.id; }));
}

TEST_F(AchievementsTest, OnlyAPhasedRowThatIsDoneReadsMaxAndOffersNeitherCoinsNorAButton) {
    StartWithNothingToClaim();
    AchievementDataItem& phased = Challenges();
    AchievementDataItem& endless = Item("kill", "monster");
    ASSERT_NE(phased.acDef.maxPhase, 0);
    ASSERT_EQ(endless.acDef.maxPhase, 0);
    for (AchievementDataItem* item : {&phased, &endless}) {
        // A maxPhase of 0 means that the row has no last phase, so the endless one is put into
        // phase 1. Otherwise both rows get the same finished state, and only maxPhase can account
        // for a difference on the screen.
        item->phase = std::max(item->acDef.maxPhase, 1);
        item->progressNum = item->GetMaxProgress();
        item->accomplished = item->rewarded = true;
    }
    player_->Tap("btn_Achievement");
    player_->Wait(1);
    auto* list = player_->Require("ScrollRect_").RequireComponent<RecycledList>();
    const auto& items = Record().AchievementDataItemList();
    for (const AchievementDataItem* item : {&phased, &endless}) {
        SCOPED_TRACE(item->acDef.name);
        const auto index = std::ranges::find(items, item->acDef.id, [](const auto& one) { return one.acDef.id; });
        ASSERT_NE(index, items.end());
        // The list keeps objects only for the rows in view, so it has to be scrolled there before
        // the row can be asked for.
        list->JumpTo(static_cast<int>(index - items.begin()));
        player_->Wait(0.2);
        SceneObject* row = list->ShownItem(static_cast<int>(index - items.begin()));
        ASSERT_NE(row, nullptr);
        const bool done = item == &phased;
        // Comparing with done checks both directions: the phased row must read MAX and the endless
        // one must not.
        EXPECT_EQ(row->Require<Label>("Prize/Reward/BonusCoinText")->Text() == "MAX", done);
        EXPECT_EQ(row->Require("Prize/Reward/CoinIcon")->IsActive(), !done);
        EXPECT_FALSE(row->Require("Prize/CollectBtn")->IsActive());
    }
}

TEST_F(AchievementsTest, ANewRowJoinsAnOldSaveAndTheBoardsStateCounts) {
    StartAt(1);
    // Nothing was sent by the test, so the 36 open cells were counted from the board itself.
    EXPECT_EQ(Item("unlock", "armygird").progressNum, 36);
    const std::size_t rows = Record().AchievementDataItemList().size();
    // Dropping the last item makes the save look as if it had been written with a shorter table.
    // The restart has to add the row again without losing the progress of the others.
    Record().AchievementDataItemList().pop_back();
    AchievementMsg::Send("kill", "monster", 7);
    QuitAndRestart();
    player_->Wait(0.5);
    EXPECT_EQ(Record().AchievementDataItemList().size(), rows);
    EXPECT_EQ(Item("kill", "monster").progressNum, 7);
}

TEST_F(AchievementsTest, ALadderClaimedToItsLastPhaseShowsMaxAndIsNeverPaidAgain) {
    // All the cells are open, so every phase of the cells' ladder is reached at once.
    StartAt(1);
    const AchievementData row = Item("unlock", "armygird").acDef;
    for (AchievementDataItem& item : Record().AchievementDataItemList())
        if (item.acDef.id != row.id) item.phase = 30, item.accomplished = false;
    ASSERT_GT(row.maxPhase, 1);
    // The test rests on this property of the table: the last goal equals the number of cells. With
    // 6 cells a phase, for instance, it takes 6 phases to come to 36.
    ASSERT_EQ(row.progress * row.maxPhase, Record().Lattice());
    player_->Tap("btn_Achievement");
    player_->Wait(1);
    double reward = row.goldAward;
    // The reward is carried on unrounded and cut only for the comparison. With a multiple of 1.5,
    // 25 coins are followed by 37.5 and 56.25, paid as 37 and 56.
    for (int phase = 1; phase <= row.maxPhase; ++phase, reward *= AchievementDataItem::CoinMultiple) {
        SCOPED_TRACE(phase);
        EXPECT_EQ(player_->Text("UIAchievementItem(Clone)/Bar/Text"), Format("36/{0}", row.progress * phase));
        const double before = Coins();
        player_->Tap("CollectBtn");
        EXPECT_NEAR(Coins() - before, std::trunc(reward), 5);
    }
    EXPECT_FALSE(player_->IsActive("CollectBtn"));

    // Finished rows come last.
    player_->Require("ScrollRect_").RequireComponent<RecycledList>()->JumpTo(100);
    player_->Wait(0.5);
    const auto rows = player_->Require("ScrollRect_").GetComponentsInChildren<AchievementUIItem>();
    // Row objects are reused as the list scrolls, so the right one is found by the item it carries
    // now.
    const auto shown =
        std::ranges::find(rows, row.id, [](const AchievementUIItem* one) { return one->currdata.acDef.id; });
    ASSERT_NE(shown, rows.end());
    const auto* parts = (*shown)->Owner()->RequireComponent<zubgame::art::UIAchievementItem>();
    EXPECT_EQ(parts->BonusCoinText->Text(), "MAX");
    EXPECT_FALSE(parts->CollectBtn->Owner()->IsActive());
    EXPECT_EQ(parts->ProgressEnergyBar->FillAmount(), 1);

    const double paid = Coins();
    // Lets the count fall to 6 and climb to 36 again, which must not reopen a ladder that has been
    // paid out.
    for (const int cells : {6, 36}) AchievementMsg::Send("unlock", "armygird", cells, true);
    KillAndRestart();
    player_->Wait(2);
    EXPECT_FALSE(AchievementController::CanShowRed());
    EXPECT_NEAR(Coins(), paid, kBoardIncome);
}

class OfflineTest : public RewardsTest {
protected:
    /// Returns the coins on offer.
    double ComeBackAfterAMonth() {
        player_->Away(30 * kDay);
        player_->Wait(1);
        // After so long an absence the offer is measured in card prices and no longer in seconds,
        // so the expected sum comes from the record.
        const int offer = 2 * Record().NextCardPrice();
        EXPECT_EQ(player_->Text("CoinText"), Format("x{0}", offer));
        return offer;
    }
    bool IsOffered() const { return player_->IsActive("X2CoinBtn"); }
};

TEST_F(OfflineTest, TheOfferGrowsWithTheAbsenceUntilItIsTaken) {
    StartAt(1, 5);
    const int drop = GameData::Instance()->GetUnitConf(UnitCategory::SwordMan, 1)->coinNum;
    // The five swordsmen together are reckoned at one drop a second, which comes to 20 drops for
    // each of them in 100 seconds.
    EXPECT_EQ(UITipsOfflineRewordWindow::CalculateReword(100), 100u * drop);
    // An absence of 59 seconds is still too short for an offer, while the 100 seconds below are
    // enough.
    player_->Away(59);
    player_->Wait(1);
    EXPECT_FALSE(IsOffered());

    // An offer that is not taken is carried over, so three absences of 100 seconds add up to 300.
    // The last round also restarts the game, so the sum has to come from the save.
    for (const int total : {100, 200, 300}) {
        player_->Away(100);
        if (total == 300) QuitAndRestart();
        player_->Wait(0.5);
        EXPECT_NEAR(std::stod(player_->Text("CoinText").substr(1)), total * drop, 5 * drop);
    }
}

TEST_F(OfflineTest, AClockSetAMonthAheadMeanwhileEarnsNothing) {
    StartAt(1, 5);
    // The player is away for one second while the device's date jumps by a month. Only the second
    // may count, and that is too short for an offer.
    player_->Away(1, 30 * kDay);
    player_->Wait(1);
    EXPECT_FALSE(IsOffered());
}

TEST_F(OfflineTest, CoinsArriveOnceWhateverInterruptsThem) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"nothing", [] {}},
        {"a pause", [&] { player_->Away(1); }},
        {"a quit", [&] { QuitAndRestart(); }},
        {"a kill", [&] { KillAndRestart(); }},
    };
    for (const bool doubled : {false, true}) {
        for (const auto& [name, interrupt] : interruptions) {
            SCOPED_TRACE(Format("{0}, doubled: {1}", name, doubled));
            StartAt(1);
            const double offer = ComeBackAfterAMonth();
            // Closing the window takes the plain reward, and the whole video takes it twice.
            doubled ? Watch("X2CoinBtn") : player_->Tap("CloseBtn");
            EXPECT_LT(Coins(), kBoardIncome) << "they are still on their way";
            interrupt();
            // Eight seconds in all, enough for the coins to arrive even if they set out afresh
            // after a restart. A second payment would exceed the slack by a whole offer.
            player_->Wait(3 + kShowerTime);
            EXPECT_NEAR(Coins(), doubled ? 2 * offer : offer, kBoardIncome);
            EXPECT_FALSE(IsOffered());
        }
    }
}

TEST_F(OfflineTest, NeitherFailedVideosNorMissingGroundCostThePlainReward) {
    StartAt(1);
    const double offer = ComeBackAfterAMonth();
    Watch("X2CoinBtn", 1);
    for (const auto mode : {device::AdsMode::Broken, device::AdsMode::Empty}) {
        device::StandIns().ads = mode;
        player_->Tap("X2CoinBtn");
        player_->Wait(3);
    }
    // The falling coins lose whatever they could land on. The check follows the tap without a
    // wait, so the reward may not depend on a landing.
    for (SceneObject* root : Scene::Roots())
        for (Collider* collider : root->GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    player_->Tap("CloseBtn");
    EXPECT_NEAR(Coins(), offer, kBoardIncome);
}

class CarrierTest : public RewardsTest {
protected:
    static BattleController& Battle() { return *BattleController::Instance(); }
    // Writable, so that a test can put its own rows into the tables of the running game once it
    // has started.
    static std::vector<Air_DropAwardModel>& Rows() { return ReadTablesManager::Instance()->air_DropAwardDatas; }

    /// The odds reach certainty within ten checks.
    void AwaitCarrier() {
        for (int checks = 0; checks < 10 && !player_->IsActive(kCarrier); ++checks) Battle().CheckAir_DropAward();
        player_->Wait(0.5);
    }
    void Catch() {
        player_->Tap(kCarrier);
        player_->Until(kGiftWindow, 1);
        player_->Wait(0.5);
    }
    void LoseABattle() {
        player_->Tap("FightButton");
        // By now the battle has driven the carrier away. The wait at the end gives it time to walk
        // in again, because callers look for it at once.
        player_->Wait(2.2);
        EXPECT_FALSE(player_->IsActive(kCarrier));
        Battle().QuickDefeat();
        player_->Until("btn_GoAhead", 15);
        player_->Wait(2);
        player_->Tap("btn_GoAhead");
        player_->Wait(2);
    }
};

TEST_F(CarrierTest, TheFirstBoxIsPaidInFullForAWholeVideoEvenIfTheGameIsKilled) {
    StartAt(18);
    // All three kinds of award in one box. Each soldier entry is type, level and count, so this
    // one brings three swordsmen and one archer, and with the soldier already there the board
    // comes to five. The 150 is a percentage of the next card's price, and the 600 is the time of
    // doubled coins in seconds.
    Rows()[0] = {0, "D_Box_Treasure", "D_Box_TreasureInfo", 5, "1,2,3", "sword,2,3;bow,1,1", 150, 600, 1};
    const double coins = std::ceil(1.5 * Record().NextCardPrice());
    AwaitCarrier();
    Catch();
    // A video closed after one second gives nothing and leaves the window open, so the same button
    // can be used again.
    Watch("GetBtn", 1);
    EXPECT_EQ(Record().SoldierModels().size(), 1u);
    Watch("GetBtn");
    EXPECT_FALSE(player_->IsActive(kGiftWindow) || player_->IsActive(kCarrier) || player_->IsActive("Windows/Mask"));

    KillAndRestart();
    player_->Wait(2);
    EXPECT_EQ(Record().SoldierModels().size(), 5u);
    EXPECT_NEAR(Coins(), coins, kBoardIncome);
    EXPECT_NEAR(Record().DoubleCoinTimeCold(), 600, 5);
    EXPECT_EQ(Record().FirstGetBoxAward(), 1);
}

TEST_F(CarrierTest, AFullBoardIsOfferedNoSoldiersButLosesNoneThatWerePromised) {
    StartAt(1, 36);
    Rows() = {{1, "D_Box_Soldier", "D_Box_SoldierInfo", 1000, "1", "bow,2,1", 0, 0, 0},
              {2, "D_Box_Double", "D_Box_DoubleInfo", 5, "3", "", 0, 600, 0}};
    Battle().CreateAir_DropItem(BattleController::kRandomAward);
    player_->Wait(0.5);
    Catch();
    // The 600 seconds are shown as 10 minutes. This is the row that doubles coins; the soldiers'
    // row must not be drawn while all 36 cells are taken.
    EXPECT_THAT(player_->Text("ConditionText"), HasSubstr("10"));
    player_->Tap("CloseBtn");
    EXPECT_EQ(Record().DoubleCoinTimeCold(), 0);

    Battle().ResetMainCameraPhysicsRaycaster(true);
    // Picks the soldiers' row by its index, as if it had been promised before the board filled up.
    // The soldier then has to wait in the cache.
    Battle().CreateAir_DropItem(0);
    player_->Wait(0.5);
    Catch();
    player_->Tap("GetBtn");
    EXPECT_EQ(Record().SoldierModelsCache().size(), 1u);
}

TEST_F(CarrierTest, ASoldierWhoFindsNoRoomIsGivenACell) {
    StartAt(1, 0, 4);
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    while (board->HasFreeCell()) board->BuySoldier("sword", 1);
    // Two archers come to a board whose four cells are all taken, so two cells must be added: 4 +
    // 2 makes six cells and six soldiers.
    Rows() = {{1, "D_Box_Soldier", "D_Box_SoldierInfo", 5, "1", "bow,2,2", 0, 0, 0}};
    Battle().CreateAir_DropItem(0);
    player_->Wait(0.5);
    Catch();
    player_->Tap("GetBtn");
    EXPECT_EQ(Record().Lattice(), 6);
    EXPECT_EQ(Record().SoldierModels().size(), 6u);
}

TEST_F(CarrierTest, OneThatIsLetGoCountsOnceAsShown) {
    for (const bool opened : {false, true}) {
        StartAt(18);
        AwaitCarrier();
        if (opened) Catch();
        // Long enough for the carrier to leave by itself. An open window outlasts it, so that one
        // still has to be closed by hand.
        player_->Wait(25);
        EXPECT_FALSE(player_->IsActive(kCarrier));
        if (opened) player_->Tap("CloseBtn");
        EXPECT_EQ(Record().FirstBoxAwardShowTime(), 1);
        EXPECT_EQ(Record().FirstGetBoxAward(), 0);
    }
}

TEST_F(CarrierTest, OneThatIsScaredOffWalksInAgainUntilItsThirdBattle) {
    StartAt(18);
    AwaitCarrier();
    // The carrier comes back after the first and the second defeat; the third, after the loop, is
    // its last.
    for (int battles = 1; battles < 3; ++battles) {
        LoseABattle();
        const SceneObject& carrier = player_->Require(kCarrier);
        EXPECT_EQ(carrier.RequireComponent<Animator>()->StateName(), "Walk");
        // It must be seen on its way in, walking towards smaller x, and not simply standing where
        // it was before.
        EXPECT_LT(carrier.Position().x, 2);
        EXPECT_LT(carrier.Forward().x, 0);
    }
    LoseABattle();
    EXPECT_FALSE(player_->IsActive(kCarrier));
}

TEST_F(CarrierTest, NoneComesBeforeStage18OrIntoAChallenge) {
    for (const int stage : {17, 18}) {
        StartAt(stage);
        // Ten new fields give ten chances, enough to make the carrier certain where it is allowed.
        // That is why its absence at stage 17 proves something.
        for (int fields = 0; fields < 10; ++fields) {
            Battle().OnDrawCallBack();
            player_->Wait(1.2);
        }
        EXPECT_EQ(player_->IsActive(kCarrier), stage == 18);
    }
    // The loop ends at stage 18 with a carrier on the field, which the challenge then has to clear
    // away.
    Battle().StartSpecialLevel(1, 0);
    player_->Wait(2);
    EXPECT_FALSE(player_->IsActive(kCarrier));
    EXPECT_FALSE(player_->IsActive("Altar(Clone)"));
}

class CardDrawTest : public RewardsTest {
protected:
    /// Stage 3 has unlocked the sword and the bow, and no other type.
    void OpenTheDrawAtStage3() {
        StartAt(3);
        // Set after the start, because the new save begins with an empty purse and the draw has to
        // be paid for.
        Record().SetCoin(kPurse);
        player_->Tap("btn_Draw");
        player_->Until("GetSoldierCard(Clone)", 1);
        player_->Wait(0.5);
    }
    static std::vector<Vec2> CardsOnOffer() {
        std::vector<Vec2> cards;
        // Counts the cards that a tap could reach now. Once a card has been turned no card is on
        // offer, though the window is still open.
        for (const UiEvents::ReachableControl& control : UiEvents::ReachableControls())
            if (control.object->Name() == "SoldierCard(Clone)") cards.push_back(control.screenPoint);
        return cards;
    }
    void TurnACard() {
        const std::vector<Vec2> cards = CardsOnOffer();
        ASSERT_FALSE(cards.empty());
        // Any card will do, since the soldier was drawn and saved before one is turned.
        player_->Tap(cards.front());
        player_->Wait(1.5);
    }
    /// The drawn soldier is the last on the saved board.
    static std::string Drawn() { return Record().SoldierModels().back()->type; }

    static constexpr std::uint64_t kPurse = 1'000'000;
};

TEST_F(CardDrawTest, TheCardIsKeptAsTheWindowOpensAndOneWholeVideoSwapsItForAnother) {
    for (const bool turnOver : {false, true}) {
        SCOPED_TRACE(turnOver ? "a second draw" : "left before a card is turned");
        OpenTheDrawAtStage3();
        // The draw is charged as the window opens, so the price is what is already missing from
        // the purse.
        const double price = static_cast<double>(kPurse) - Coins();
        ASSERT_EQ(Record().SoldierModels().size(), 2u);
        const std::string first = Drawn();
        std::string kept = first;
        if (turnOver) {
            TurnACard();
            EXPECT_TRUE(CardsOnOffer().empty());
            EXPECT_TRUE(player_->IsActive("btn_look") && player_->IsActive("btn_get"));
            // The same analysis type under another name, so the type alone may not bring about a
            // second draw.
            UIUtil::Instance()->ShowAd("elsewhere", 0, AnalysisType::AD_CARD_REROLL);
            WatchVideo();
            EXPECT_TRUE(CardsOnOffer().empty()) << "a video for something else draws nothing";
            Watch("btn_look", 1);
            EXPECT_TRUE(CardsOnOffer().empty()) << "nor does a video that was closed early";

            Watch("btn_look");
            EXPECT_EQ(CardsOnOffer().size(), 1u) << "the turned card stays turned";
            EXPECT_FALSE(player_->IsActive("btn_look") || player_->IsActive("btn_get"));
            TurnACard();
            kept = Drawn();
            // With only the sword and the bow unlocked, the second draw has to be the one that the
            // first was not.
            EXPECT_NE(kept, first) << "the second draw is among the other types";
            EXPECT_FALSE(player_->IsActive("btn_look"));
            EXPECT_TRUE(player_->IsActive("btn_get"));
        }
        KillAndRestart();
        player_->Wait(1);
        // Still the first swordsman and one drawn soldier: the second draw replaces the first in
        // the save. It costs no coins either, as the last check of the purse shows.
        ASSERT_EQ(Record().SoldierModels().size(), 2u);
        EXPECT_EQ(Drawn(), kept);
        EXPECT_EQ(PlayerDrapScene::Instance()->soldierDragList.size(), 2u);
        EXPECT_NEAR(Coins(), static_cast<double>(kPurse) - price, kBoardIncome);
    }
}

TEST_F(CardDrawTest, TakingTheCardPutsOneSoldierOnTheBoard) {
    OpenTheDrawAtStage3();
    TurnACard();
    player_->Tap("btn_get");
    player_->Wait(0.5);
    EXPECT_FALSE(player_->IsActive("GetSoldierCard(Clone)"));
    EXPECT_FALSE(player_->IsActive("Windows/Mask"));
    // The soldier was already in the record when the window opened, so taking the card must not
    // add it again.
    EXPECT_EQ(Record().SoldierModels().size(), 2u);
    EXPECT_EQ(PlayerDrapScene::Instance()->soldierDragList.size(), 2u);
}

}  // namespace
