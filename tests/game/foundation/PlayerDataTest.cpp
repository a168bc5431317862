/*
 * Drives PlayerData through its public calls and checks that its records survive the end of a run.
 * Most tests preset or change something, restart the engine and read the value back, so that a
 * pass proves it reached the file and not just memory. Coins arrive by three ways that share one
 * balance: direct payments, rewards in flight and the tally of a fight held by GameData. Pausing
 * and quitting settle the last two early, and several tests check that the regular settlement
 * afterwards does not pay them again.
 */
#include "game/foundation/player/PlayerData.h"

#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/RewardsInFlight.h"
#include "game/services/QuimoraSDK.h"
#include "game/services/analytics/AnalysisType.h"
#include "tests/game/GameTest.h"
#include "tests/game/MessageLog.h"
#include "tests/game/services/FakeServices.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerDataTest : public GameTest {
protected:
    static PlayerData& Player() { return *PlayerData::Instance(); }
    // Sums one unit's bonuses of one kind from either the shop or the altar list. The array starts
    // zeroed because AddItems adds to what is there.
    static int Bonus(UnitCategory category, bool altar, int code) {
        Buffs buffs{};
        BuffUtil::AddItems(buffs, Player().GetUnitShopBuff(category, altar));
        return buffs[code];
    }
    // The restart flushes nothing, so BootRecords sees just what the game had already written by
    // itself.
    void KillAndLoad() {
        RestartEngine();
        BootRecords();
    }
};

TEST_F(PlayerDataTest, AFirstStartWritesItsDefaultsToTheFile) {
    BootRecords();
    // The 70 jade exist in memory alone: JADE is not among the keys written below.
    EXPECT_EQ(Player().Jade(), 70u);
    // A 0 in defaultopen marks a cell that is open from the start.
    const auto startingCells =
        std::ranges::count(ReadTablesManager::Instance()->GridOpenDataDic, 0, &GridOpenData::defaultopen);
    RestartEngine();
    Sav::Initialize();

    std::vector<std::string> written;
    // Walks the whole catalogue, so a default that newly reaches the file fails the test as surely
    // as one that no longer does.
    for (const std::string_view key : SaveCatalogue::Keys())
        if (Sav::Has(key)) written.push_back(Format("{0}={1}", key, Saved(key)));
    EXPECT_THAT(written, testing::UnorderedElementsAre("COIN=0", "GK=1", "GENERAL_LEVEL=1", "CARD=1",
                                                       Format("LATTICE={0}", startingCells), "CurrUnlockSoldiers=[]",
                                                       "CurrAtrributeTask=[1,0]", "DoubleCoinTime=0",
                                                       Format("Version=\"{0}\"", Application::Version())));
}

TEST_F(PlayerDataTest, AnOldSaveGainsFiveVideosOnceAndABadStageIsReset) {
    // Versions up to 1.1.0 and unreadable ones get the five videos, 1.1.1 does not. Each save is
    // loaded twice; a gift repeated on the second load would make 10.
    for (const auto& [version, videos] : {std::pair{"1.0.9", 5}, {"1.1.0", 5}, {"nonsense", 5}, {"1.1.1", 0}}) {
        RestartEngine();
        Preset("Version", Format("\"{0}\"", version));
        Preset("AD_REWORD_COUNT", "0");
        Preset("GK", "0");
        BootRecords();
        KillAndLoad();
        EXPECT_EQ(Player().AdRewardCount(), videos) << version;
        EXPECT_EQ(Player().CurrUnlockGK(), 1);
        EXPECT_EQ(Sav::SavedVersion(), Application::Version());
    }
}

TEST_F(PlayerDataTest, OnlyAcceptedCoinMovementsChangeOrReportAnything) {
    const FakeServices services;
    QuimoraSDK::Instance()->Init();
    Preset("COIN", "100");
    BootRecords();
    const MessageLog changes(Msg::kCoinChange);
    const MessageLog deeds(Msg::kAchievement);

    // From 100 coins, 101 is refused and exactly 100 is accepted. A refused movement returns -1
    // and sends no message, hence two changes from five calls.
    EXPECT_EQ(Player().PayOrAddCoin(101, PlayerData::kPay, "short"), -1);
    EXPECT_EQ(Player().PayOrAddCoin(-1, PlayerData::kPay, "negative"), -1);
    EXPECT_EQ(Player().PayOrAddCoin(-1, PlayerData::kAdd, "negative"), -1);
    EXPECT_EQ(Player().PayOrAddCoin(100, PlayerData::kPay, "exact"), 1);
    EXPECT_EQ(Player().PayOrAddCoin(7, PlayerData::kAdd, ""), 1);

    EXPECT_EQ(changes.Count(), 2);
    // The payment alone reaches the publisher, and the gain alone counts as a deed.
    EXPECT_THAT(services.publisher->records, ElementsAre(AllOf(HasSubstr("exact"), HasSubstr(R"("coin2","100")"))));
    EXPECT_THAT(deeds.Data<AchievementMsg>(), ElementsAre(testing::FieldsAre("collect", "gold", 7, false)));
    KillAndLoad();
    EXPECT_EQ(Player().Coin(), 7u);

    // The sum stops at the largest value; unsigned arithmetic would wrap it round to 3.
    Player().SetCoin(UINT64_MAX - 1);
    Player().PayOrAddCoin(5, PlayerData::kAdd);
    EXPECT_EQ(Player().Coin(), UINT64_MAX);
}

TEST_F(PlayerDataTest, LevelsStopAtTheEndOfTheirTables) {
    BootRecords();
    const int lastCard = static_cast<int>(ReadTablesManager::Instance()->CardCostModelList.size());
    // Everything starts one step below its end: the first pass of the loop takes the step, the
    // second must change nothing.
    Player().SetLattice(35);
    Player().SetCurrGeneralLevel(499);
    Player().SetCardLevel(lastCard - 1);
    const MessageLog deeds(Msg::kAchievement);

    for (int i = 0; i < 2; ++i) {
        Player().ChangeLattice();
        Player().ChangeGeneralLevel();
        Player().ChangeCardTimes();
        EXPECT_EQ(Player().Lattice(), 36);
        EXPECT_EQ(Player().CurrGeneralLevel(), 500);
        EXPECT_EQ(Player().CardLevel(), lastCard);
    }
    // Three steps succeed in the first pass, but they make two achievement messages.
    EXPECT_EQ(deeds.Count(), 2);
}

TEST_F(PlayerDataTest, TheBoardAndTheWaitingQueueSurviveAKill) {
    Preset("SOLDIERS", R"([{"index": 14, "type": "bow", "level": 3}])");
    BootRecords();
    // The record is a handle to the entry on the board, so the new level is saved without putting
    // the piece back.
    const SoldierRecord piece = Player().SoldierModels().front();
    piece->level = 4;
    Player().SaveSoldierModels();
    for (const char* type : {"mage", "gun"}) Player().SetSoldierCache(SoldierLatticeModel{.type = type}.Clone());

    // The queue gives back the oldest first. The kill between the two shows that taking a piece
    // out is saved at once; otherwise the mage would come again.
    for (const char* type : {"mage", "gun"}) {
        KillAndLoad();
        EXPECT_EQ(Player().GetSoldierInCache()->type, type);
    }
    KillAndLoad();
    EXPECT_FALSE(Player().GetSoldierInCache());
    EXPECT_EQ(Player().GetCurrMaxSoldierLevel(), 4);
}

TEST_F(PlayerDataTest, EachTaskPaysOnceAndTheLastStaysDone) {
    const auto load = [&] {
        RestartEngine();
        // Set after the restart and before the boot that reads it. Task 1 takes one video and
        // gives 10 attack, task 2 takes two and gives 5.
        Resources::Override("b_tables/attribute.csv", "a\nb\nc\n1,1,1,bow,at,0,10\n2,2,2,bow,at,0,5\n");
        BootRecords();
    };
    // The saved pair is the current task and the videos seen for it, so [2,1] is halfway through
    // task 2.
    const auto expect = [&](const char* saved, int bonus, int lastState) {
        EXPECT_EQ(Saved("CurrAtrributeTask"), saved);
        EXPECT_EQ(Bonus(UnitCategory::Archer, false, BuffUtil::ATTR_ATTACK), bonus);
        EXPECT_THAT(Player().AchievementModels(), ElementsAre(testing::Field(&ShopBuff::State, ShopBuff::kDone),
                                                              testing::Field(&ShopBuff::State, lastState)));
    };
    load();
    Player().OnAdTimesChange();
    expect("[2,0]", 10, ShopBuff::kCurrent);
    Player().OnAdTimesChange();
    load();
    expect("[2,1]", 10, ShopBuff::kCurrent);

    // The first video completes task 2 and raises the bonus from 10 to 15. The next one finds no
    // task left and must neither count nor pay.
    for (int video = 0; video < 2; ++video) {
        Player().OnAdTimesChange();
        expect("[2,2]", 15, ShopBuff::kDone);
    }
    EXPECT_TRUE(Player().AchievementModels().back().isNewBuff);
    load();
    Player().OnAdTimesChange();
    expect("[2,2]", 15, ShopBuff::kDone);
    // The mark of a new bonus belongs to the run that earned it and is not raised again by a load
    // or a further video.
    EXPECT_FALSE(Player().AchievementModels().back().isNewBuff);
}

TEST_F(PlayerDataTest, AltarBonusesAddUpAndLastButOnlyForHitPointsAndAttack) {
    BootRecords();
    // Lets a second pass first, so that a delayed message from the boot cannot slip into the
    // count.
    Advance(1);
    const MessageLog power(Msg::kPowerChange);
    for (const char* attribute : {"hp", "hp", "speed"})
        Player().AddAltarAttribute({.soldier = "mage", .gain_type = attribute, .gain_num = 4});
    // The power message is delayed: none has come right after the calls, and a quarter of a second
    // later there is one for each, even for the speed that gives no bonus.
    EXPECT_EQ(power.Count(), 0);
    Advance(0.25);
    EXPECT_EQ(power.Count(), 3);

    // The pause comes before the kill, and the two hp gains of 4 are found again as 8, in the
    // altar list and not in the shop's.
    engine_->SetPaused(true);
    KillAndLoad();
    EXPECT_EQ(Bonus(UnitCategory::Mage, true, BuffUtil::ATTR_HP), 8);
    EXPECT_EQ(Bonus(UnitCategory::Mage, true, BuffUtil::ATTR_SPEED), 0);
    EXPECT_EQ(Bonus(UnitCategory::Mage, false, BuffUtil::ATTR_HP), 0);
    EXPECT_FALSE(Player().GetUnitShopBuff(UnitCategory::Invalid, true));
}

TEST_F(PlayerDataTest, DebugSwitchesCountOnlyWhileTheRecordIsEnabled) {
    Player().EnableDebug(false);
    EXPECT_FALSE(Player().CurrDebugData());

    Player().EnableDebug(true);
    // The reference stays good while the record is switched off: disabling hides the values,
    // giving a delay of 1, and enabling brings the stored 3 back.
    PlayerData::DebugData& debug = *Player().CurrDebugData();
    debug.arrowAnimDelay = 3;
    debug.SetShowUnitAtkRng(UnitCategory::Axe, true);
    for (const bool enabled : {false, true}) {
        Player().EnableDebug(enabled);
        EXPECT_EQ(Player().GetArrowDelay(), enabled ? 3 : 1);
        EXPECT_EQ(debug.ShowUnitAtkRng(UnitCategory::Axe), enabled);
    }
}

TEST_F(PlayerDataTest, ARewardInFlightIsCreditedOnceByItsTicketAPauseOrAQuit) {
    BootRecords();
    const MessageLog deeds(Msg::kAchievement);
    const auto landed = RewardsInFlight::Register(1, AnalysisType::COINGET_SHOP_AD);
    const auto interrupted = RewardsInFlight::RegisterDirect(20);
    EXPECT_EQ(Player().Coin(), 0u);
    RewardsInFlight::Settle(landed);
    // The ticket is spent by the first call, so the second adds nothing to the 1 coin.
    RewardsInFlight::Settle(landed);
    EXPECT_EQ(Player().Coin(), 1u);

    engine_->SetPaused(true);
    EXPECT_EQ(Player().Coin(), 21u);
    // The reward of 1 counted as a deed; the direct one of 20 did not.
    EXPECT_EQ(deeds.Count(), 1);
    engine_->SetPaused(false);
    RewardsInFlight::Settle(interrupted);

    RewardsInFlight::Register(300, "", RewardsInFlight::Safety::Durable);
    engine_->Quit();
    KillAndLoad();
    // The quit, the load and this call all had a chance to pay the 300, yet it is added once: 21 +
    // 300 = 321.
    RewardsInFlight::SettleAll();
    EXPECT_EQ(Player().Coin(), 321u);
}

TEST_F(PlayerDataTest, ADurableRewardOutlastsKillsAndIsPaidByTheNextStart) {
    BootRecords();
    RewardsInFlight::Register(500, AnalysisType::COINGET_SHOP_PURCHASE, RewardsInFlight::Safety::Durable);
    // An extra kill first, so the entry has to last through more than one reading of the file.
    KillAndLoad();
    // The first start pays; the second would show 1000 if the entry had stayed in the file.
    for (int start = 0; start < 2; ++start) {
        KillAndBoot();
        EXPECT_EQ(Player().Coin(), 500u);
    }
}

TEST_F(PlayerDataTest, APausePaysTheTallyAheadAndTheResultPaysOnlyTheRest) {
    BootRecords();
    GameData& data = *GameData::Instance();
    data.SetGold(40);
    // The second pause finds the 40 already paid and adds nothing.
    for (const bool paused : {true, false, true, false}) engine_->SetPaused(paused);
    EXPECT_EQ(Player().Coin(), 40u);

    // Replaces the tally by 120. As 40 were paid ahead, closing the fight pays the remaining 80.
    data.SetAllGold(data.CurrFightGotGold * 3, true, true);
    data.IniGold();
    EXPECT_EQ(Player().Coin(), 120u);

    // The pause pays 5 and the quit just the 2 that came after it: 120 + 5 + 2 = 127.
    data.SetGold(5);
    engine_->SetPaused(true);
    data.SetGold(2);
    engine_->Quit();
    KillAndLoad();
    EXPECT_EQ(Player().Coin(), 127u);
}

}  // namespace
}  // namespace tests
