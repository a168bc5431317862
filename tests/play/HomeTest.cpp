/*
 * Plays the home screen by touch and checks purchases, cards, video rewards, boosts, the toast and
 * the full-disk notice. A test usually has StartWith boot a prepared game, taps buttons by name
 * through `player_`, then compares the record, the board and the visible objects. Since time
 * passes while a test plays, soldiers go on earning, so coins are mostly compared within an
 * allowance. QuitAndRestart and KillAndRestart boot again from the save folder; after a kill only
 * what had already reached the disk counts. Sizes and launch settings go into `options_` before
 * the start that should use them.
 */
#include "engine/localization/Localization.h"
#include "engine/ui/UiRect.h"
#include "game/foundation/save/Sav.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Entrances.h"
#include "tests/game/MessageLog.h"
#include "tests/play/CampaignTest.h"
#include "tests/support/FaultyDisk.h"

namespace {

using playtest::Cell;
using testing::HasSubstr;

// Far above the prices asked here, so a purchase that fails in a test fails for another reason
// than the coins.
constexpr int kRich = 1'000'000;
/// The most that level-1 soldiers earn while a purchase is made.
constexpr int kIncome = 4;
// This button and the next sit in windows that DoublegoldBT and DoublespeedBT open, so one of
// those must be tapped first.
constexpr char kCoinVideo[] = "CoinDoubleWindowTrans/Panel/GetBtn";
constexpr char kSpeedVideo[] = "SpeedDoubleWindowTrans/Panel/GetBtn";

class HomeTest : public tests::CampaignTest {
protected:
    static PlayerData& Record() { return *PlayerData::Instance(); }

    /// The first cell for sale that is, or is not, opened by a video.
    GridOpenData FirstCell(bool byVideo) {
        // The tables are read from a running game, so this boots one. The row is returned as a
        // copy, and callers then start again with the cells they need.
        StartWith({});
        return *std::ranges::find_if(Tables().GridOpenDataDic, [&](const GridOpenData& row) {
            // Comparing the two booleans lets one predicate serve both kinds of cell.
            return row.defaultopen != 0 && (row.coinType == GridOpenData::kOpenedByVideo) == byVideo;
        });
    }

    /// Gives what the card at that place shows.
    std::string TurnCard(int place) {
        // The card is found by its place and renamed, so that it and its front can be addressed by
        // a name of their own, such as "Card0/front". An empty result means that the card did not
        // turn within the wait.
        SceneObject* card = player_->Require("Panel/container").Child(place);
        card->SetName(Format("Card{0}", place));
        player_->Tap(card->Name());
        player_->Wait(1.6);
        return player_->IsActive(card->Name() + "/front") ? player_->Text(card->Name() + "/front/nameLabel") : "";
    }
    static std::string NewestSoldier() { return UIUtil::getSoldierNameByType(Record().SoldierModels().back()->type); }
};

TEST_F(HomeTest, WhatASittingBuysWinsAndLosesIsThereAfterARestart) {
    const GridOpenData cell = FirstCell(false);
    // One cell fewer than the order of the wanted cell makes that cell the next one for sale. Once
    // it is bought, Lattice() equals its order.
    StartWith({.cells = cell.order - 1, .coins = kRich});
    const auto expectPrice = [&](const char* button, int price) {
        // Callers read the price before the tap, as the purchase moves it on. Income during the
        // tap makes the difference smaller: at a price of 100 with 3 coins earned it is 97, which
        // is within kIncome.
        const std::int64_t before = Coins();
        player_->Tap(button);
        EXPECT_NEAR(before - Coins(), price, kIncome) << button;
        player_->Wait(0.5);
    };
    expectPrice("btn_Draw", Record().NextCardPrice());
    expectPrice("btn_Draw", Record().NextCardPrice());
    expectPrice("btn_BuyLattice", cell.cost);
    // The general starts at level 1, so this buys three levels, each at the price listed for the
    // step from the current one.
    while (Record().CurrGeneralLevel() < 4)
        expectPrice("btn_Hero", Tables().GetNextGeneralData(Record().CurrGeneralLevel())->coinNum);
    const SoldierList army = Record().SoldierModels();
    // The game begins with one soldier at position 0, so 1 and 2 are the two just drawn. Dragging
    // one onto the other merges them into a single sword2.
    player_->Drag(Cell{army.at(1)->index}, Cell{army.at(2)->index});
    player_->Wait(1);
    EXPECT_EQ(CountOf("sword2"), 1);

    // Without another purchase, the run of victories must end.
    for (bool won = true; won;) {
        // Bounds the loop: if the victories never ended, the test would stop here instead of
        // playing on.
        ASSERT_LT(Record().CurrUnlockGK(), 30);
        const int stage = Record().CurrUnlockGK();
        Fight();
        won = player_->IsActive("victoryLogo");
        // `won` counts as 0 or 1: from stage 7, a victory must lead to 8 and a defeat must stay at
        // 7.
        EXPECT_EQ(Record().CurrUnlockGK(), stage + won);
        Tap("btn_GoAhead");
        Settle();
    }
    const int stage = Record().CurrUnlockGK();
    EXPECT_GT(stage, 2);

    const auto board = Board();
    const std::int64_t coins = Coins();
    QuitAndRestart();
    // Compared exactly, and before Settle, because the soldiers earn again as soon as time passes.
    EXPECT_EQ(Coins(), coins);
    Settle();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Record().Lattice(), cell.order);
    EXPECT_EQ(player_->Text("Hero_Icon/LevelText"), "LV4");
    EXPECT_EQ(player_->Text("StageLabel"), Format("Stage-{0}", stage));
}

TEST_F(HomeTest, NothingIsSoldWithoutTheCoinsEvenIfAButtonLooksReady) {
    const GridOpenData cell = FirstCell(false);
    for (const char* button : {"btn_Draw", "btn_BuyLattice", "btn_Hero"}) {
        SCOPED_TRACE(button);
        StartWith({.cells = cell.order - 1, .coins = kRich});
        // Past the record, so that no button hears of it.
        Sav::Set(SaveDataEnum::kCoin, std::uint64_t{0});
        player_->Tap(button);
        // All the checks run for each button, so a tap that bought something else would show as
        // well. The coins may only hold what was earned since they were set to 0.
        EXPECT_EQ(Board().size(), 1u);
        EXPECT_EQ(Record().CardLevel(), 1);
        EXPECT_EQ(Record().Lattice(), cell.order - 1);
        EXPECT_EQ(Record().CurrGeneralLevel(), 1);
        EXPECT_LE(Coins(), kIncome);
    }
}

TEST_F(HomeTest, TheTopGeneralIsNotSoldAgainEvenIfItsButtonLooksReady) {
    StartWith({.coins = kRich});
    // Levels count from 1, so the length of the list is also the last level.
    const int top = static_cast<int>(Tables().GeneralLevelModelList.size());
    // Past the record, so that the button still offers the next level.
    Sav::Set(SaveDataEnum::kGeneralLevel, top);
    const std::int64_t coins = Coins();
    player_->Tap("btn_Hero");
    EXPECT_EQ(Record().CurrGeneralLevel(), top);
    EXPECT_GE(Coins(), coins);
}

TEST_F(HomeTest, ADoubleTapBuysOnceAndABattleOrAFullBoardSellsNothing) {
    // The soldiers asked for join the one that every new game has, so two stand here. The double
    // tap brings the board to 3, the next tap fills the fourth cell, and the last finds no room.
    // Two purchases take the card level from 1 to 3.
    StartWith({.soldiers = 1, .cells = 4, .coins = kRich});
    player_->Tap("btn_Draw");
    Tap("btn_Draw");
    EXPECT_EQ(Board().size(), 3u);
    Tap("btn_Draw");
    Tap("btn_Draw");
    EXPECT_EQ(Record().CardLevel(), 3);

    Tap("FightButton");
    Tap("btn_Hero");
    EXPECT_EQ(Record().CurrGeneralLevel(), 1);
}

TEST_F(HomeTest, ACardIsPickedAgainOnceForAVideoAndThePlayerGetsTheLastOneShown) {
    StartWith({.stage = kHopelessStage, .coins = kRich});
    Tap("btn_Draw");
    const std::string first = TurnCard(0);
    // The soldier is on the record as soon as the card is turned, before btn_get is tapped.
    EXPECT_EQ(first, NewestSoldier());
    // After a failed video the second card must stay unturned, which TurnCard reports as an empty
    // string.
    FailVideos("btn_look", [&] { EXPECT_EQ(TurnCard(1), ""); });

    Watch("btn_look");
    const std::string second = TurnCard(1);
    EXPECT_NE(second, first);
    EXPECT_FALSE(player_->IsActive("btn_look"));
    Tap("btn_get");
    EXPECT_EQ(NewestSoldier(), second);
    // One soldier from the start and one from the draw: the second card replaced the first one's
    // soldier and did not add another.
    EXPECT_EQ(Board().size(), 2u);
    EXPECT_FALSE(player_->IsActive("Mask"));

    Tap("btn_Draw");
    TurnCard(2);
    EXPECT_TRUE(player_->IsActive("btn_look")) << "each draw has its own second chance";
}

TEST_F(HomeTest, TheCardDrawsTwoButtonsStayApartWhileTheyPopIn) {
    for (const auto& [width, height] : {std::pair{576, 1024}, {450, 1050}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        options_.width = width, options_.height = height;
        StartWith({.stage = kHopelessStage, .coins = kRich});
        Tap("btn_Draw");
        SceneObject* card = player_->Require("Panel/container").Child(0);
        player_->Tap(card->Name());
        ASSERT_TRUE(player_->WaitFor([&] { return player_->IsActive("btn_get"); }, 2));

        // The watch begins once btn_get is active and lasts twice the pop time, to take in the
        // whole movement. Without `seenPopping`, a gap measured only at rest would pass unnoticed.
        const PopInGap gap = WatchGap("btn_look", "btn_get", 2 * Entrances::kButtonPopTime);
        EXPECT_TRUE(gap.seenPopping);
        EXPECT_GE(gap.narrowest, kApart);
    }
}

TEST_F(HomeTest, APaidCardHoldsTheLastCellAndSurvivesAKillUnturned) {
    // Three soldiers stand on four cells, so the unturned card takes the last one. The knight
    // bought next finds no room and waits in the cache, which is why the board holds 4 and no
    // knight4.
    StartWith({.stage = kHopelessStage, .soldiers = 2, .cells = 4, .coins = kRich});
    const int price = Record().NextCardPrice();
    Tap("btn_Draw");
    PlayerDrapScene::Instance()->BuySoldier("knight", 4);
    KillAndRestart();
    Settle();
    EXPECT_EQ(Board().size(), 4u);
    EXPECT_EQ(CountOf("knight4"), 0);
    EXPECT_EQ(Record().SoldierModelsCache().size(), 1u);
    // The price stays paid after the kill; the wider allowance covers the income of the longer
    // play.
    EXPECT_LT(Coins(), kRich - price + 4 * kIncome);
}

TEST_F(HomeTest, AVideoOpensItsCellAndWithoutOneTheCellHasAPrice) {
    const GridOpenData cell = FirstCell(true);
    StartWith({.cells = cell.order - 1, .coins = kRich});
    player_->Until("HomeTVAdd", 10);
    FailVideos(
        "HomeTVAdd", [&] { EXPECT_EQ(Record().Lattice(), cell.order - 1); }, [&] { player_->Until("HomeTVAdd", 30); });
    Watch("HomeTVAdd");
    // A kill, not a quit, shows that the cell was saved without any help from an orderly exit.
    KillAndRestart();
    EXPECT_EQ(Record().Lattice(), cell.order);
    EXPECT_GE(Coins(), kRich);

    StartWith({.cells = cell.order - 1, .coins = kRich});
    player_->Until("HomeTVAdd", 10);
    // The button is already showing when the videos run out, so it has to go away by itself before
    // the cell is sold for coins.
    device::StandIns().ads = device::AdsMode::Empty;
    ASSERT_TRUE(player_->WaitFor([&] { return !player_->IsActive("HomeTVAdd"); }, 30));
    const std::int64_t before = Coins();
    player_->Tap("btn_BuyLattice");
    EXPECT_EQ(Record().Lattice(), cell.order);
    EXPECT_NEAR(before - Coins(), cell.cost, kIncome);
}

TEST_F(HomeTest, DoubleCoinsCountDownExceptDuringVideosAndOutlastARestart) {
    StartWith({});
    // Nothing has opened the window yet, so the last callback does that before the video button is
    // tapped.
    FailVideos(
        kCoinVideo, [&] { EXPECT_EQ(Record().DoubleCoinTimeCold(), 0); }, [&] { Tap("DoublegoldBT"); });
    Tap("DoublegoldBT");
    Watch(kCoinVideo);
    const int granted = Record().DoubleCoinTimeCold();
    EXPECT_NEAR(granted, 299, 1);

    Tap("DoublespeedBT");
    Watch(kSpeedVideo, 30);
    player_->Wait(10);
    // The 30 seconds of video must not count, only the 10 of waiting and about one around them:
    // 299 becomes 288, not 258.
    EXPECT_NEAR(Record().DoubleCoinTimeCold(), granted - 11, 1);

    QuitAndRestart();
    Settle();
    // Accepts 04:40 to 04:49; 288 seconds would read 04:48, which leaves some room for the
    // restart.
    EXPECT_THAT(player_->Text("TimeText"), testing::StartsWith("04:4"));
    Tap("DoublegoldBT");
    EXPECT_FALSE(player_->IsActive(kCoinVideo));
    // Shortens the rest to 2 seconds, so that the wait outlasts it and the window offers the video
    // again.
    Record().SetDoubleCoinTimeCold(2);
    player_->Wait(3);
    Tap("DoublegoldBT");
    EXPECT_TRUE(player_->IsActive(kCoinVideo));
}

TEST_F(HomeTest, DoubleSpeedLastsOneBattleWonOrLost) {
    // The same soldiers win at stage 1 and lose at the hopeless stage, so both endings are played.
    for (const int stage : {1, kHopelessStage}) {
        SCOPED_TRACE(stage);
        StartWith({.stage = stage, .soldiers = 1, .level = 3});
        FailVideos(
            kSpeedVideo, [&] { EXPECT_FALSE(Record().IsDoubleAtSpeed()); }, [&] { Tap("DoublespeedBT"); });
        Tap("DoublespeedBT");
        Watch(kSpeedVideo);
        EXPECT_FALSE(player_->IsActive("DoublespeedBT"));
        Fight("FightButton_Plus");
        Tap("btn_GoAhead");
        Settle();
        EXPECT_FALSE(Record().IsDoubleAtSpeed());
        EXPECT_TRUE(player_->IsActive("FightButton"));
        EXPECT_TRUE(player_->IsActive("DoublespeedBT"));
    }
}

TEST_F(HomeTest, DoubleSpeedOutlastsLeavingTheGameAndStillEndsWithOneBattle) {
    const auto expectDoubled = [&](bool doubled) {
        // The plus button replaces the plain one and the offer of the boost, so exactly one of the
        // two sides may show.
        EXPECT_EQ(player_->IsActive("FightButton_Plus"), doubled);
        EXPECT_NE(player_->IsActive("FightButton"), doubled);
        EXPECT_NE(player_->IsActive("DoublespeedBT"), doubled);
    };
    for (const auto& [stage, kill] : {std::pair{1, false}, {kHopelessStage, true}}) {
        SCOPED_TRACE(stage);
        const auto restart = [&, kill = kill] {
            kill ? KillAndRestart() : QuitAndRestart();
            Settle();
        };
        StartWith({.stage = stage, .soldiers = 1, .level = 3});
        Tap("DoublespeedBT");
        std::optional<bool> savedWhenPaid;
        {
            // Read as it is paid: any later write would carry the flag to the disk as well.
            const tests::MessageLog events(Msg::kGameEvt, [&](const std::any& event) {
                if (std::any_cast<std::string>(event) == GameEvt::kAttackSpeedX2)
                    savedWhenPaid = OnDisk<bool>(SaveDataEnum::kDoubleAtSpeed);
            });
            Watch(kSpeedVideo);
        }
        // Also fails if the event never came or the file lacked the flag, as an empty optional
        // does not equal true.
        EXPECT_EQ(savedWhenPaid, true);
        restart();
        expectDoubled(true);
        Fight("FightButton_Plus");
        Tap("btn_GoAhead");
        Settle();
        expectDoubled(false);
        // The second restart shows that the end of the boost was saved too, and not just its
        // purchase.
        restart();
        expectDoubled(false);
    }
}

TEST_F(HomeTest, AFreeBoostShowsNoVideoAndNeedsNone) {
    StartWith({});
    MainWindow::Instance()->GuideFreeAttackSpeed();
    EXPECT_FALSE(player_->IsActive("DoublespeedBT/Video"));
    Tap("DoublespeedBT");
    Fight("FightButton_Plus");
    Tap("btn_GoAhead");
    Settle();
    EXPECT_TRUE(player_->IsActive("DoublespeedBT/Video"));
}

TEST_F(HomeTest, TheToastHidesNeitherTheHomeScreenNorAWindowNorTheBattlesCoins) {
    constexpr float kEmptyFoot = 44;
    const auto area = [&](std::string_view path) {
        return UiRect::Of(&player_->Require(path))->BoundsIn(&player_->Require("UICanvas"));
    };
    struct Case {
        int width, height;
        const char *button, *window;
    };
    for (const auto& [width, height, button, window] : {Case{576, 1024, "btn_Achievement", "UIAchievement(Clone)"},
                                                        Case{450, 1000, "btn_Achievement", "UIAchievement(Clone)"},
                                                        Case{576, 1024, "Altar(Clone)", "UIAltar(Clone)"}}) {
        SCOPED_TRACE(Format("{0}x{1}, {2}", width, height, window));
        options_.width = width, options_.height = height;
        StartWith({.stage = 20});
        MainWindow::Instance()->ShowCompleteWords({}, "A medal");
        player_->Wait(0.5);
        for (const char* other : {"StageLabel", "NextUnlockTip", "btn_Shop", "btn_SpacialMap"})
            EXPECT_FALSE(OverlapOnCanvas(area("UIAnnouncement/Panel"), area(other))) << other;
        Tap(button);
        player_->Wait(0.5);
        // If the toast had already gone, the overlap checks below would prove nothing.
        ASSERT_TRUE(player_->IsActive("UIAnnouncement"));
        Bounds content = area(std::string(window) + "/Panel");
        // Leaves the lowest 44 units of the panel out: one from -300 to 300 counts from -256, so
        // the toast may cover that strip.
        content.min.y += kEmptyFoot;
        EXPECT_FALSE(OverlapOnCanvas(area("UIAnnouncement/Panel"), content));
        EXPECT_FALSE(OverlapOnCanvas(area("UIAnnouncement/Panel"), area(std::string(window) + "/Panel/Title")));
    }

    StartWith({.stage = 1, .soldiers = 4, .level = 3});
    Tap("FightButton");
    player_->Until("BattleCoin", 10);
    MainWindow::Instance()->ShowCompleteWords({}, "A medal");
    player_->Wait(1);
    EXPECT_FALSE(OverlapOnCanvas(area("UIAnnouncement/Panel"), area("BattleCoin")));
}

TEST_F(HomeTest, AFullDiskIsToldOnceInThePlayersLanguageAndWhatWasSavedBeforeStillLoads) {
    constexpr char kNotice[] = "NoticeText";
    const std::pair<int, const char*> cases[] = {{0, "the device's storage is full"}, {1, "设备存储空间已满"}};
    for (const auto& [language, words] : cases) {
        SCOPED_TRACE(language);
        StartWith({.coins = kRich});
        Localization::SetCurrentLanguage(Localization::Languages().at(language));
        tests::FaultyDisk disk;
        disk.pieceSize = SIZE_MAX;
        Sav::UseDisk(disk);
        // A draw on the working disk shows no notice, and its coins and board are what must load
        // at the end.
        Tap("btn_Draw");
        player_->Wait(1);
        ASSERT_FALSE(player_->IsActive(kNotice));
        const std::int64_t coins = Coins();
        const auto board = Board();

        disk.Fill();
        Tap("btn_Draw");
        player_->Wait(0.1);
        EXPECT_THAT(player_->Text(kNotice), HasSubstr(words));
        Tap("OKBtn");
        // These draws and the battle go on while the disk is full; neither a second notice nor a
        // second logged error may follow.
        for (int draw = 0; draw < 3; ++draw) Tap("btn_Draw");
        Tap("FightButton");
        player_->Until("btn_GoAhead", 150);
        EXPECT_FALSE(player_->IsActive(kNotice));
        EXPECT_EQ(log_.TakeErrors("No space left on device"), 1);

        KillAndRestart();
        Settle();
        // The draws made after the disk filled are lost, so the game returns to the state noted
        // before.
        EXPECT_NEAR(Coins(), coins, kIncome);
        EXPECT_EQ(Board(), board);
    }
}

}  // namespace
