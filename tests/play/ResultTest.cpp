/*
 * Plays battles to the result screen and checks what that screen pays into the purse. A test
 * starts a save, reaches the screen by fighting or by sending the defeat event with a chosen
 * tally, and then takes an offer, pauses, quits or goes on. Two amounts run through the checks:
 * the tally, which the wheel and the videos multiply, and the purse, which receives the tally as
 * the player leaves. Where the board keeps earning meanwhile, the purse is compared with a little
 * slack.
 */
#include <set>

#include "engine/ui/Label.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/EventUtil.h"
#include "game/screens/UIUtil.h"
#include "tests/play/CampaignTest.h"

namespace {

using zubdemo::vorn::GameData;

constexpr char kCounter[] = "BattleCoin/Text";
constexpr char kMultiply[] = "btn_TreeTime";
constexpr char kContinue[] = "btn_GoAhead";
constexpr char kCoinOffer[] = "Offer1/Content/BtnGround/GetSoldierBtn";
constexpr char kSoldierOffer[] = "Offer3/Content/BtnGround/GetSoldierBtn";

class ResultTest : public tests::CampaignTest {
protected:
    void StartWinning() { StartWith({.soldiers = 3, .level = 5}); }

    /// What the label under the wheel's pointer says.
    int MultipleUnderPointer() const {
        const auto labels = player_->Require("turntableWindow/container").GetComponentsInChildren<Label>();
        // The labels turn with the wheel, so the one standing highest at this moment is the one
        // under the pointer. The wheel must have stopped, and the container must hold at least one
        // label. The first character is a prefix and is cut off before the number is read.
        const Label* top = std::ranges::max(labels, {}, [](const Label* one) { return one->Owner()->Position().y; });
        return std::stoi(top->Text().substr(1));
    }

    /// Opens the defeat screen as a battle would that had earned so much of the map's 100 coins.
    void LoseWith(int tally) {
        // With 100 coins on the map the tally reads as a percentage. Both amounts are set before
        // the event, so that the screen finds them when it opens.
        EnemyMapController::Instance()->mapEnemyCoin = 100;
        GameData::Instance()->SetGold(tally);
        EventUtil::Send(Msg::kGameEvt, GameEvt::kLose);
        player_->Wait(3);
    }
};

TEST_F(ResultTest, TheWheelPaysWhatItPointsAtAndTheVideoMultipliesThatOnce) {
    StartWinning();
    std::set<int> multiples;
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        player_->Tap("FightButton");
        player_->Until("turntableWindow", 150);
        const int earned = Tally();
        ASSERT_GT(earned, 0);
        // The log is counted over the whole loop, so the third stage waits for the third line.
        // Before that line the wheel may still be turning and the label under the pointer means
        // nothing.
        ASSERT_TRUE(player_->WaitFor([&] { return log_.Count("当前倍数result") == stage; }, 10));
        const int multiple = MultipleUnderPointer();
        multiples.insert(multiple);
        // Zero stands for a stage without a prescribed multiple; there the result is only
        // collected for the check after the loop.
        if (const int forced = Tables().GetTurnTableIntByLevel(stage)) {
            EXPECT_EQ(multiple, forced);
        }
        player_->Until(kContinue, 5);
        player_->Wait(1);
        EXPECT_EQ(player_->Text(kCounter), std::to_string(earned * multiple));

        // Read before the video, since watching moves the button's level or experience and with
        // them possibly the ratio.
        const float ratio = GameData::Instance()->GetAdButtonBonusRatio();
        EXPECT_EQ(player_->Text("btn_TreeTime/Content/Text"), Format("x{0}", ratio));
        Watch(kMultiply);
        // The board's earnings would hide a second payment. The next field's pieces start their clocks afresh.
        for (SoldierDrag* piece : PlayerDrapScene::Instance()->soldierDragList) piece->SetEnabled(false);
        // The second tap must neither start a video nor multiply again.
        Tap(kMultiply);
        EXPECT_FALSE(player_->IsActive("TestVideo"));
        player_->Wait(2);
        // The cast cuts off fractions: a ratio of 2.5 on 15 coins gives 37.5 and pays 37.
        const int won = static_cast<int>(ratio * static_cast<float>(earned * multiple));
        EXPECT_EQ(Tally(), won);
        EXPECT_EQ(player_->Text(kCounter), std::to_string(won));

        const std::int64_t before = Coins();
        Tap(kContinue);
        Settle();
        EXPECT_EQ(Coins(), before + won);
        EXPECT_FALSE(player_->IsActive("BattleCoin"));
        EXPECT_EQ(player_->Text("StageLabel"), Format("Stage-{0}", stage + 1));
    }
    // Five stages must yield at least two different multiples, which a wheel stuck in one place
    // would not.
    EXPECT_GT(multiples.size(), 1u);
    EXPECT_GT(PlayerData::Instance()->AdButtonLevel() + PlayerData::Instance()->AdButtonExp(), 1);
}

TEST_F(ResultTest, ADefeatOffersTheMultiplierOnlyForMoreThanHalfOfTheCoinsAndSoldiersOnlyWithRoom) {
    struct Case {
        int tally, soldiers;
        bool multiplier, soldierOffers;
    };
    // Naming Case in the first row fixes the element type for the bare braces after it. The rows
    // are just over half, exactly half, and a board whose four cells leave no room. In the first
    // row the multiplier takes the place of both offers, though there is room.
    for (const auto& [tally, soldiers, multiplier, soldierOffers] :
         {Case{51, 0, true, false}, {50, 0, false, true}, {0, 3, false, false}}) {
        SCOPED_TRACE(tally);
        StartWith({.soldiers = soldiers, .cells = 4});
        LoseWith(tally);
        EXPECT_EQ(player_->IsActive(kMultiply), multiplier);
        EXPECT_EQ(player_->IsActive(kCoinOffer), !multiplier);
        EXPECT_EQ(player_->IsActive(kSoldierOffer), soldierOffers);
        EXPECT_TRUE(player_->IsActive(kContinue));
    }
}

TEST_F(ResultTest, ADefeatsOffersPayAndGoOnToTheSameStage) {
    StartWith({.stage = kHopelessStage});
    Fight();
    // Reckoned before the video, because the offer pays its own coins and the tally together and
    // leaves the screen without a tap on the continue button.
    const std::int64_t owed = Coins() + Tally() + WindowDataController::CoinsForVideo();
    Watch(kCoinOffer);
    Settle();
    EXPECT_NEAR(Coins(), owed, 10) << "the archer earns a little";

    Fight();
    const std::string offered = player_->Text("Offer3/Name");
    EXPECT_NE(player_->Text("Offer2/Name"), offered);
    Watch(kSoldierOffer);
    Settle();
    ASSERT_EQ(Board().size(), 2u);
    const SoldierRecord soldier = PlayerData::Instance()->SoldierModels().back();
    EXPECT_EQ(UIUtil::getSoldierNameByType(soldier->type), offered);
    EXPECT_EQ(soldier->level, 3);

    // The soldier arrives a moment after the video, but is the player's at once.
    Fight();
    Watch(kSoldierOffer);
    KillAndRestart();
    Settle();
    EXPECT_EQ(Board().size(), 3u);
    EXPECT_EQ(player_->Saved("GK"), std::to_string(kHopelessStage));
}

TEST_F(ResultTest, AFailedVideoPaysNothingAndLeavesTheOfferStanding) {
    StartWinning();
    Fight();
    const int won = Tally();
    // That the offer still stands is shown by the whole video afterwards, which is watched on the
    // same button and pays.
    FailVideos(kMultiply, [&] {
        EXPECT_EQ(Tally(), won);
        EXPECT_EQ(PlayerData::Instance()->AdButtonExp(), 0);
    });
    Watch(kMultiply);
    EXPECT_GT(Tally(), won);

    StartWith({});
    // Seven of 100 coins is below half, so the screen shows the offers and not the multiplier.
    LoseWith(7);
    for (const char* offer : {kCoinOffer, kSoldierOffer})
        FailVideos(offer, [&] {
            EXPECT_EQ(Tally(), 7);
            EXPECT_EQ(Board().size(), 1u);
        });
}

TEST_F(ResultTest, WinningsAreCreditedOnceWheneverThePlayerLeaves) {
    enum class Leave { Quit, PauseAndKill, PauseAndGoOn };
    for (const Leave leave : {Leave::Quit, Leave::PauseAndKill, Leave::PauseAndGoOn})
        for (const bool inFlight : {false, true}) {
            SCOPED_TRACE(Format("way {0}, in flight: {1}", static_cast<int>(leave), inFlight));
            StartWith({});
            // Far more than the archer earns meanwhile.
            constexpr int kWinnings = 100'000;
            LoseWith(kWinnings);
            if (inFlight) player_->Tap(kContinue);
            ASSERT_LT(Coins(), kWinnings);
            leave == Leave::Quit ? player_->Quit() : player_->Away(1);
            // Quitting and killing both need a new start. After a mere pause the tally still waits
            // on the screen unless its coins were already flying, so only then is the continue
            // button tapped. A second credit would show as about 200,000.
            if (leave != Leave::PauseAndGoOn) {
                Start();
            } else if (!inFlight) {
                Tap(kContinue);
            }
            Settle();
            EXPECT_NEAR(Coins(), kWinnings, 50);
        }
}

TEST_F(ResultTest, AVideoAfterAPauseMultipliesTheWholeTally) {
    StartWith({});
    LoseWith(100'000);
    const float ratio = GameData::Instance()->GetAdButtonBonusRatio();
    player_->Away(1);
    Watch(kMultiply);
    // Nobody taps the continue button here, so quitting has to credit the multiplied tally.
    // Anything the pause had already credited must be part of this sum, not come on top of it.
    QuitAndRestart();
    EXPECT_NEAR(Coins(), 100'000 * ratio, 50);
}

TEST_F(ResultTest, CoinsFlownFromAWindowAreCreditedOnceOnPauseAndOnQuit) {
    StartWith({});
    UIUtil::FlyCoin(100'000, AnalysisType::COINGET_SHOP_AD);
    player_->Away(1);
    EXPECT_NEAR(Coins(), 100'000, 50);
    player_->Wait(2);
    UIUtil::FlyCoin(1000, AnalysisType::COINGET_SHOP_AD);
    QuitAndRestart();
    Settle();
    // The second amount is 1000, so a slack of 50 still shows whether it was lost or paid twice.
    EXPECT_NEAR(Coins(), 101'000, 50);
}

TEST_F(ResultTest, ANewSoldierIsAnnouncedOnceAndGivenOnlyForTheWholeVideo) {
    StartWith({});
    const SoldierUnlockData row = Tables().SoldierUnlockDataDic.at(1);
    const std::string piece = row.type + '1';
    const auto reachIt = [&](int cells) {
        // Starts one stage short, so that a single victory reaches the unlocking level: a row for
        // level 4 starts at stage 3.
        StartWith({.stage = row.level - 1, .soldiers = 3, .level = 5, .cells = cells});
        Fight();
        player_->Tap(kContinue);
        player_->Until("soldierIcon", 3);
        player_->Wait(1);
        EXPECT_EQ(player_->Text("soldierName"), UIUtil::getSoldierNameByType(row.type));
    };

    reachIt(4);
    EXPECT_FALSE(player_->IsActive("btn_Look")) << "the board is full";

    reachIt(5);
    const int before = CountOf(piece);
    FailVideos("btn_Look", [&] { EXPECT_EQ(CountOf(piece), before); });
    Watch("btn_Look");
    EXPECT_FALSE(player_->IsActive("Mask"));
    // Killing the game right after the video shows that the soldier was saved at once, and the
    // restart that the announcement does not come back.
    KillAndRestart();
    player_->Wait(2);
    EXPECT_EQ(CountOf(piece), before + 1);
    EXPECT_FALSE(player_->IsActive("soldierIcon"));
}

}  // namespace
