/*
 * Plays the shop on new saves: free rewards for videos, purchases answered in the test store,
 * cooldowns and training tasks. A scenario calls StartWith first, which decides how many cells are
 * free, and then Watch or Order, which scroll to a button, tap it and see the video or payment
 * through. The outcome is read from PlayerData as newcomers on the board and as coins, and
 * compared with the shop's own table rows. Several scenarios kill or quit the game on the way, so
 * goods must have reached the save to be counted.
 */
#include <gmock/gmock.h>

#include "device/standin/StandIns.h"
#include "engine/core/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/services/QuimoraSDK.h"
#include "tests/play/PlayTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;
using Army = std::vector<std::pair<std::string, int>>;

// Saved as LATTICE. Free cells are this number less the soldiers given to StartWith: kAllCells - 2
// puts 34 on the board and leaves two cells.
constexpr int kAllCells = 36;
constexpr char kShop[] = "ShopScrollRect";
constexpr char kCover[] = "WaitingView";

constexpr char kFirstDaily[] = "DailyElectionItem/Content/BtnGround/GetSoldierBtn";
constexpr char kSecondDaily[] = "DailyElectionItem2/Content/BtnGround/GetSoldierBtn";
constexpr char kFreeCard[] = "FreeZoneItem2/GetBtn";
constexpr char kFreeCoins[] = "FreeZoneItem3/GetBtn";
constexpr char kCoinPack[] = "ShopRarezoneWindowItem/GetBtn";
constexpr char kPaladin[] = "ShopRarezoneWindowItem2/GetBtn";
constexpr char kMage[] = "ShopRarezoneWindowItem3/GetBtn";
constexpr char kGift[] = "GiftZoneItem/GetBtn";

const ShopData& Row(int id) {
    return *ReadTablesManager::Instance()->GetShopDataById(id);
}

// The types are listed in value3, where empty entries are skipped, and share the level in value1.
// The result keeps the table's order, which matters to the tests that compare it with EXPECT_EQ.
Army SoldiersOf(const ShopData& row) {
    Army army;
    for (const std::string& type : row.value3)
        if (!type.empty()) army.emplace_back(type, row.value1);
    return army;
}

class ShopTest : public tests::PlayTest {
protected:
    /// A new save with level-1 swordsmen on the cells from 0 on. What they earn is far less than any reward of the
    /// shop.
    void StartWith(int soldiers, std::vector<playtest::SaveValue> more = {}) {
        std::string list;
        for (int cell = 0; cell < soldiers; ++cell)
            list += Format(R"({0}{{"index":{1},"type":"sword","level":1}})", cell ? "," : "", cell);
        // The running game has to end first, because emplace destroys the TempDir that it saves
        // into.
        player_.reset();
        options_.saveDir = saves_.emplace().Path();
        SkipGuides();
        more.insert(more.end(), {{"LATTICE", std::to_string(kAllCells)}, {"SOLDIERS", '[' + list + ']'}});
        Start(more);
        player_->Wait(2);
        // Newcomers tells the two groups apart by cell: after StartWith(6) the starters hold cells
        // 0 to 5, and a soldier with index 6 or more counts as new. A test that moved a starter
        // beyond that range would count it too.
        starters_ = soldiers;
    }

    void OpenShop(const char* button = "btn_Shop") {
        player_->Tap(button);
        player_->Until(kShop, 1);
        player_->Wait(1);
    }

    /// After an absence they are offered in front of everything else.
    void DismissOfflineEarnings() {
        if (!player_->IsActive("X2CoinBtn")) return;
        player_->Tap("CloseBtn");
        player_->Wait(5);
    }

    // Compares the end of the path, so the short constants above find objects deep in the scene.
    // Being active is a weaker claim than being listed as tappable, hence the separate check.
    bool CanTap(std::string_view path) const {
        return std::ranges::any_of(player_->Tappable(), [&](const std::string& one) { return one.ends_with(path); });
    }

    /// Opens the shop if need be, and drags it until the object is well in sight.
    void ScrollTo(const std::string& path) {
        if (!player_->IsActive(kShop)) OpenShop();
        const Vec2 middle = player_->Locate(kShop);
        const Vec2 stroke{0, middle.y / 3};
        const auto height = [&](std::string_view of) { return player_->Require(of).Position().y; };
        for (int drags = 0; drags < 12; ++drags) {
            const auto place = player_->TryLocate(path);
            // In sight means within 80 percent of the distance from the middle to the edge: with
            // the middle at 500, a y between 100 and 900 is accepted. An object nearer the edge is
            // dragged further in before it is tapped.
            if (place && std::abs(place->y - middle.y) < 0.8f * middle.y) return;
            // The direction comes from positions in the scene, because an object out of sight may
            // have no place on the screen. Something lower than the list is brought nearer by
            // dragging upwards, a third of the middle's height at a time.
            player_->Drag(middle, height(path) < height(kShop) ? middle + stroke : middle - stroke);
            player_->Wait(1);
        }
        FAIL() << path << " never came into sight";
    }

    void Choose(const std::string& button) {
        ScrollTo(button);
        player_->Tap(button);
    }

    // The default length is enough to earn the reward. A shorter one, such as the 1 second in the
    // daily soldier's test, cuts the video off and must pay nothing.
    void Watch(const std::string& button, double seconds = 3.5) {
        Choose(button);
        WatchVideo(seconds);
    }

    // Returns straight after the answer is tapped, without waiting for the goods, so that a caller
    // can choose the moment at which the game ends.
    void Order(const std::string& button, const char* answer = "Confirm") {
        Choose(button);
        player_->Until("TestStore", 1);
        player_->Wait(0.5);
        player_->Tap(answer);
    }

    // Checks both halves of a failed payment: the reason is told as soon as the wait ends, and 2.5
    // seconds later the cover is gone and the shop can be used again.
    void ExpectTipAndThenTheShop(std::string_view term) {
        player_->Until("text_tip", 1);
        EXPECT_EQ(player_->Text("text_tip"), Translate(term));
        EXPECT_FALSE(player_->IsActive("WaitingView/Spinner")) << "the wait is over";
        player_->Wait(2.5);
        EXPECT_FALSE(player_->IsActive(kCover));
        EXPECT_TRUE(CanTap("ShopCloseBtn"));
    }

    /// On the board, beyond those of StartWith.
    Army Newcomers() const {
        Army army;
        for (const SoldierRecord& soldier : PlayerData::Instance()->SoldierModels())
            if (soldier->index >= starters_) army.emplace_back(soldier->type, soldier->level);
        return army;
    }

    // Takes the whole balance for the reward, which works because StartWith begins a new save. A
    // reward of 20000 passes with 20000 to 20100 coins, so a second payment would be noticed.
    static void ExpectCoins(int reward) {
        constexpr int kMostIncome = 100;
        EXPECT_THAT(PlayerData::Instance()->Coin(),
                    testing::AllOf(testing::Ge(reward), testing::Le(reward + kMostIncome)));
    }

private:
    // Replaced by each StartWith, so that several scenarios in one test share no save.
    std::optional<tests::TempDir> saves_;
    int starters_ = 0;

    // Members of this class are destroyed before those of its base, so without the reset the
    // folder would go while the game in player_ was still there.
    void TearDown() override { player_.reset(); }
};

TEST_F(ShopTest, ADailySoldierIsSoldOutUntilTheSelectionIsDrawnAgain) {
    StartWith(1);
    Watch(kSecondDaily, 1);
    player_->Wait(3);
    EXPECT_THAT(Newcomers(), IsEmpty()) << "the video was cut short";

    // Copied before the video, since the game that holds the offers is killed before the
    // comparison.
    const ShopItemData offer = WindowDataController::DailySelectionDatas()[1];
    Watch(kSecondDaily);
    EXPECT_FALSE(player_->IsActive(kShop));
    KillAndRestart();
    player_->Wait(2);
    EXPECT_EQ(Newcomers(), (Army{{offer.type, offer.level}}));

    const int period = Row(ShopIdEnum::DailySelect).value5;
    // Leaves two minutes of the period. The restart and the taps use up some seconds of them, so
    // the clock below must read one minute and something, and a further 120 seconds are sure to
    // pass the end.
    player_->Away(period - 120);
    QuitAndRestart();
    player_->Wait(2);
    DismissOfflineEarnings();
    OpenShop();
    EXPECT_TRUE(CanTap(kFirstDaily));
    EXPECT_FALSE(CanTap(kSecondDaily));
    EXPECT_TRUE(player_->IsActive("BtnSoldOutState"));
    EXPECT_THAT(player_->Text("DailyElectionRefreshTimeText"), testing::HasSubstr(" 00:01:"));
    player_->Wait(120);
    EXPECT_TRUE(CanTap(kSecondDaily));
    EXPECT_FALSE(player_->IsActive("BtnSoldOutState"));
}

TEST_F(ShopTest, EachFreeRewardCoolsDownOnItsOwnClock) {
    StartWith(1);
    const ShopData coins = Row(ShopIdEnum::FreeCoin), card = Row(ShopIdEnum::TwoLevelCard);
    // The card has to cool down for over a minute longer than the coins; otherwise the first round
    // below could find both rewards back and would not show that their clocks are separate.
    ASSERT_LT(coins.value5 + 60, card.value5);
    Watch(kFreeCard);
    EXPECT_THAT(Newcomers(), ElementsAre(testing::Pair(testing::_, card.value1)));
    Watch(kFreeCoins);
    KillAndRestart();
    player_->Wait(2);
    ExpectCoins(WindowDataController::CoinsForVideo());

    OpenShop("btn_AddCoin");
    EXPECT_TRUE(CanTap(kCoinPack));
    EXPECT_FALSE(player_->IsActive(kFreeCoins));
    const std::string timeLeft = player_->Text("FreeZoneItem3/Cooldown/NextFreeTimeText");
    player_->Wait(2);
    // The texts are compared as strings, which orders times correctly while their digits keep the
    // same places.
    EXPECT_LT(player_->Text("FreeZoneItem3/Cooldown/NextFreeTimeText"), timeLeft);

    // The first round waits out the coins' period and the second the rest of the card's. With
    // periods of 300 and 900 seconds, the rounds would last 300 and 600, and the card would still
    // be missing at the start of both.
    for (const int seconds : {coins.value5, card.value5 - coins.value5}) {
        EXPECT_FALSE(player_->IsActive(kFreeCard));
        player_->Away(seconds);
        player_->Wait(2);
        EXPECT_TRUE(player_->IsActive(kFreeCoins));
    }
    EXPECT_TRUE(player_->IsActive(kFreeCard));
}

TEST_F(ShopTest, AClockPutRightAfterYearsAheadHoldsNothingLongerThanItsPeriod) {
    constexpr double kYears = 10 * 365 * 86400.0;
    /// What the scenario's own steps may have taken off a period by the time it is read, and the most it waits past
    /// one.
    constexpr int kSlack = 10, kPastPeriod = 15;
    constexpr char kDailyLeft[] = "DailyElectionRefreshTimeText";
    constexpr char kCoinsLeft[] = "FreeZoneItem3/Cooldown/NextFreeTimeText";
    const auto within = [](int period) { return testing::AllOf(testing::Gt(period - kSlack), testing::Le(period)); };
    StartWith(1);
    const int daily = Row(ShopIdEnum::DailySelect).value5, coins = Row(ShopIdEnum::FreeCoin).value5;
    // The coins are taken while the clock is ten years ahead, so their cooldown starts in the
    // future once the clock is put back. Counted plainly from that start, the wait would last ten
    // years and a period.
    player_->Away(1, kYears);
    player_->Wait(2);
    Watch(kFreeCoins);
    player_->Away(1, -kYears);
    player_->Wait(2);

    OpenShop("btn_AddCoin");
    EXPECT_THAT(SecondsShownIn(kDailyLeft), within(daily));
    EXPECT_THAT(SecondsShownIn(kCoinsLeft), within(coins));
    // Killed halfway, it goes on from the start that it has caught up with, instead of beginning the period again.
    const int half = coins / 2;
    player_->Wait(half);
    KillAndRestart();
    player_->Wait(2);
    OpenShop("btn_AddCoin");
    EXPECT_THAT(SecondsShownIn(kCoinsLeft), within(coins - half));
    // Stops kSlack seconds before the nominal end, when the coins must still be missing. The next
    // wait is 15 seconds, 10 to reach the end and 5 beyond it.
    player_->Wait(coins - half - kSlack);
    EXPECT_FALSE(player_->IsActive(kFreeCoins));
    player_->Wait(kPastPeriod);
    EXPECT_TRUE(player_->IsActive(kFreeCoins));
    // The daily clock has run through the whole of the coins' period, kill included, so at least
    // that much must be gone from it.
    EXPECT_THAT(SecondsShownIn(kDailyLeft), testing::Lt(daily - coins));
}

TEST_F(ShopTest, TheRedDotGoesOutWhenEverythingFreeIsTaken) {
    StartWith(1);
    // A selection that has been drawn again must not keep it lit either.
    player_->Away(Row(ShopIdEnum::DailySelect).value5);
    player_->Wait(2);
    DismissOfflineEarnings();
    for (const char* button : {kFirstDaily, kSecondDaily, "DailyElectionItem3/Content/BtnGround/GetSoldierBtn",
                               "FreeZoneItem/GetBtn", kFreeCard, kFreeCoins}) {
        // Looked at before each of the six rewards is taken, so the dot has to stay lit until the
        // last one.
        EXPECT_TRUE(player_->IsActive("btn_Shop/NewIcon"));
        Watch(button);
        player_->Wait(2);
    }
    EXPECT_FALSE(player_->IsActive("btn_Shop/NewIcon"));
}

TEST_F(ShopTest, EveryProductArrivesExactlyOnceWheneverTheGameEnds) {
    const std::pair<const char*, int> products[] = {{kCoinPack, ShopIdEnum::BuyCoin},
                                                    {kPaladin, ShopIdEnum::BuySoldier},
                                                    {kMage, ShopIdEnum::BuySoldierPlus},
                                                    {kGift, ShopIdEnum::kGift}};
    // The answer has just come; the coins are in the air; everything has been shown.
    const std::pair<double, bool> endings[] = {{0, true}, {0, false}, {0.6, true}, {1.1, false}, {4, true}};
    for (const auto& [button, id] : products) {
        for (const auto& [seconds, kill] : endings) {
            SCOPED_TRACE(Format("{0}, {1} after {2} s", button, kill ? "killed" : "quit", seconds));
            StartWith(1);
            Order(button);
            // The shop closes as soon as the payment is answered; the endings' seconds are counted
            // from here.
            ASSERT_TRUE(player_->WaitFor([&] { return !player_->IsActive(kShop); }, 0.1));
            player_->Wait(seconds);
            kill ? KillAndRestart() : QuitAndRestart();
            player_->Wait(2);
            // The first start may still hand over what was owed. A second one shows whether that
            // debt was cleared, because a pack left on the books would arrive again.
            KillAndRestart();
            player_->Wait(2);
            const bool gift = id == ShopIdEnum::kGift;
            EXPECT_THAT(Newcomers(), UnorderedElementsAreArray(SoldiersOf(Row(id))));
            // The gift brings its row's value5 in coins, the coin pack the amount computed for it,
            // and the two soldier offers none.
            ExpectCoins(gift ? Row(id).value5 : id == ShopIdEnum::BuyCoin ? WindowDataController::CoinsInPack() : 0);
            OpenShop();
            // The gift can be bought a single time and leaves the shop afterwards, while the other
            // three products leave it on offer.
            EXPECT_EQ(player_->IsActive(kGift), !gift);
        }
    }
}

TEST_F(ShopTest, TheGiftsSoldiersFollowItsCoinsOntoTheBoard) {
    // Two free cells are enough for the gift; with one it is not on sale.
    StartWith(kAllCells - 2);
    Order(kGift);
    // Half a second after the answer the screen is free again but the soldiers are still to come;
    // a second later they must be on the board.
    player_->Wait(0.5);
    EXPECT_FALSE(player_->IsActive(kCover));
    EXPECT_THAT(Newcomers(), IsEmpty());
    player_->Wait(1);
    EXPECT_EQ(Newcomers(), SoldiersOf(Row(ShopIdEnum::kGift)));
}

TEST_F(ShopTest, APackWhoseSoldierCannotBeBuiltArrivesWholeAtTheNextStart) {
    StartWith(1);
    // The start has checked it; the knight's piece is built on its first arrival, from a file spoilt since.
    Resources::Override("models/units/Paladin_3.json", R"({"use": "units/Paladin", "wi)");
    Order(kGift);
    // The piece is built while frames run, so the error comes out of Wait and not out of the
    // order. The payment has been accepted by then, and the next start has to make good the whole
    // pack, its coins neither lost nor paid twice.
    EXPECT_THROW(player_->Wait(2), ContentError);
    KillAndRestart();
    player_->Wait(2);
    EXPECT_THAT(Newcomers(), UnorderedElementsAreArray(SoldiersOf(Row(ShopIdEnum::kGift))));
    ExpectCoins(Row(ShopIdEnum::kGift).value5);
}

TEST_F(ShopTest, APurchaseThatIsCancelledFailsOrGetsNonsenseGivesNothingAndFreesTheScreen) {
    StartWith(1);
    Order(kGift, "Cancel");
    ExpectTipAndThenTheShop("D_Pay_Cancel");

    device::StandIns().store = device::StoreMode::Broken;
    // Choose and not Order, which would wait for the TestStore window and tap an answer in it.
    Choose(kCoinPack);
    ExpectTipAndThenTheShop("D_Pay_Failure");

    device::StandIns().store = device::StoreMode::Working;
    Choose(kMage);
    player_->Until("TestStore", 1);
    EXPECT_TRUE(player_->IsActive(kCover));
    // Removing the store's window leaves the payment unanswered, so the test can hand in a result
    // of its own.
    player_->Require("TestStore").Destroy();
    QuimoraSDK::Instance()->OnPayResult("<html>502</html>");
    ExpectTipAndThenTheShop("D_Pay_Failure");
    EXPECT_THAT(Newcomers(), IsEmpty());
    ExpectCoins(0);
    EXPECT_FALSE(player_->Saved("Gift"));

    // The store had taken the money after all.
    QuimoraSDK::Instance()->OnPayResult(R"({"result":"success"})");
    // The same success comes twice, after the purchase was already reported as failed. The mage is
    // still owed, but a single time.
    QuimoraSDK::Instance()->OnPayResult(R"({"result":"success"})");
    player_->Wait(1);
    EXPECT_EQ(Newcomers(), SoldiersOf(Row(ShopIdEnum::BuySoldierPlus)));
}

TEST_F(ShopTest, SoldiersAreOnSaleOnlyWhileTheyFit) {
    for (const int freeCells : {0, 1}) {
        StartWith(kAllCells - freeCells);
        // A single soldier needs one free cell, the gift more than one, and coins none. With no
        // cell free just the two coin offers can be tapped; with one free, everything here but the
        // gift.
        const std::pair<const char*, bool> offers[] = {
            {kFirstDaily, freeCells > 0}, {kGift, false},    {kFreeCard, freeCells > 0},
            {kFreeCoins, true},           {kCoinPack, true}, {kMage, freeCells > 0}};
        for (const auto& [button, usable] : offers) {
            ScrollTo(button);
            EXPECT_EQ(CanTap(button), usable) << button << " with " << freeCells << " free";
            EXPECT_NE(player_->IsActive(std::string(button) + "/BtnNoGridState"), usable) << button;
        }
    }
}

TEST_F(ShopTest, ASoldierWhoseCellIsTakenDuringThePaymentWaitsForAnother) {
    StartWith(kAllCells - 1);
    Choose(kMage);
    player_->Until("TestStore", 1);
    // Takes the last free cell while the payment is open, so the mage is paid for with nowhere to
    // stand.
    PlayerDrapScene::Instance()->BuySoldier("bow", 1);
    player_->Wait(0.5);
    player_->Tap("Confirm");
    player_->Wait(0.1);
    // A tenth of a second after the answer the soldier must already be in the saved waiting list,
    // or the kill would lose what was paid for.
    KillAndRestart();
    player_->Wait(2);
    EXPECT_THAT(PlayerData::Instance()->SoldierModelsCache(), SizeIs(1));
    // Both cells hold level-1 swordsmen. Dropping one on the other frees a cell, and the waiting
    // mage moves in without another purchase.
    player_->Drag(playtest::Cell{13}, playtest::Cell{14});
    player_->Wait(2);
    EXPECT_THAT(PlayerData::Instance()->SoldierModelsCache(), IsEmpty());
    EXPECT_EQ(
        std::ranges::count(PlayerData::Instance()->SoldierModels(), "mage", [](const auto& one) { return one->type; }),
        1);
}

TEST_F(ShopTest, TheCurrentTrainingAndItsNeighbourAreSeenWholeInBothShapes) {
    struct Case {
        int width, height;
        /// Of the current task; 0 for the last.
        int order;
    };
    for (const auto& [width, height, wanted] : {Case{576, 1024, 1}, Case{450, 1000, 2}, Case{576, 1024, 0}}) {
        SCOPED_TRACE(Format("{0}x{1}, task {2}", width, height, wanted));
        options_.width = width, options_.height = height;
        // This start serves to learn how many tasks there are, since 0 stands for the last one and
        // the save needs its real number. The next start begins at the wanted task.
        StartWith(0);
        const int last = static_cast<int>(PlayerData::Instance()->AchievementModels().size());
        const int order = wanted ? wanted : last;
        StartWith(0, {{"CurrAtrributeTask", Format("[{0}, 0]", order)}});
        OpenShop();
        SceneObject& row = player_->Require("AdditionScrollRect");
        const UiRect* viewport = row.RequireComponent<ScrollView>()->Viewport();
        const Bounds sight = viewport->BoundsIn(viewport->Owner());
        const int current = order - 1;
        // The neighbour is the following card, or the preceding one when the current task is the
        // last: order 1 checks cards 0 and 1, and with 20 tasks order 20 would check cards 19 and
        // 18.
        for (const int index : {current, order < last ? current + 1 : current - 1}) {
            SceneObject* card = row.RequireComponent<RecycledList>()->ShownItem(index);
            ASSERT_NE(card, nullptr) << index;
            // Measured in the viewport's own space, like sight, so that the edges can be compared
            // directly.
            const Bounds seen = UiRect::Of(card)->BoundsIn(viewport->Owner());
            EXPECT_GE(seen.min.x, sight.min.x - 1) << index;
            EXPECT_LE(seen.max.x, sight.max.x + 1) << index;
        }
    }
}

TEST_F(ShopTest, FinishingATaskRaisesTheArmysPowerAndIsMarkedNewOnce) {
    StartWith(6);
    const ShopBuffData task = PlayerData::Instance()->AchievementModels().front().data;
    // The starters are all swordsmen, so the task has to be about swords for its bonus to show in
    // the army's power.
    ASSERT_EQ(task.type, "sword");
    const auto power = [] { return zubdemo::vorn::GameData::Instance()->CountPower(); };
    const int before = power();
    // Goes through the count but leaves the last video for elsewhere: a task of 3 is seen at 0/3,
    // 1/3 and 2/3, with videos after the first two. The power must not move before the third.
    for (int watched = 0; watched < task.num; ++watched) {
        // The free coins must have cooled down before they can be watched for again.
        player_->Away(Row(ShopIdEnum::FreeCoin).value5);
        player_->Wait(2);
        DismissOfflineEarnings();
        OpenShop();
        EXPECT_EQ(player_->Text("Bar/Text"), Format("{0}/{1}", watched, task.num));
        EXPECT_EQ(power(), before);
        if (watched + 1 < task.num) Watch(kFreeCoins);
    }
    // Videos watched elsewhere count too.
    for (const char* button : {"ShopCloseBtn", "DoublegoldBT", "CoinDoubleWindowTrans/Panel/GetBtn"}) {
        player_->Tap(button);
        player_->Wait(0.6);
    }
    WatchVideo();
    player_->Wait(3);
    const int after = power();
    EXPECT_GT(after, before);

    OpenShop();
    EXPECT_TRUE(player_->IsActive("NewLable"));
    Choose("OpenOverviewBtn");
    player_->Wait(0.5);
    EXPECT_THAT(player_->Text("SoldierAttackPowerText"), EndsWith(Format("+{0}%", task.percentage)));
    player_->Tap("OverviewWindowCloseBtn");
    player_->Tap("ShopCloseBtn");
    player_->Wait(0.5);
    OpenShop();
    EXPECT_FALSE(player_->IsActive("NewLable"));

    KillAndRestart();
    player_->Wait(2);
    EXPECT_EQ(power(), after);
}

TEST_F(ShopTest, CoinRewardsFollowTheCardPrice) {
    StartWith(1);
    EXPECT_EQ(WindowDataController::CoinsInPack(), 20000);
    PlayerData* player = PlayerData::Instance();
    // Climbs until the next card costs more than 4000, where five times its price exceeds the
    // 20000 of a new game. At a price of 5000 a video gives 10500 and the pack 25000. The bound on
    // the level ends the loop if the price stays low.
    while (player->NextCardPrice() <= 4000 && player->CardLevel() < 5000)
        player->SetCardLevel(player->CardLevel() + 100);
    const int card = player->NextCardPrice();
    EXPECT_EQ(WindowDataController::CoinsForVideo(), 2 * card + 500);
    EXPECT_EQ(WindowDataController::CoinsInPack(), 5 * card);
}

TEST(ShopPrices, TheStruckOutPriceIsTwiceTheStoresInItsCurrency) {
    // The currency in front is kept and the number after it doubled: cents stay when there are
    // some, as in 3.98, a whole result drops them, and the thousands comma goes. A text without a
    // number counts as 0, which is put after it.
    const std::pair<const char*, const char*> cases[] = {
        {"$1.99", "$3.98"}, {"HK$15.00", "HK$30"}, {"¥1,200", "¥2400"}, {"free", "free0"}};
    for (const auto& [price, original] : cases) EXPECT_EQ(WindowDataController::GetOriginalPrice(price), original);
}

}  // namespace
