/*
 * Plays the game with the automatic player and checks how far it gets and at what cost. Start
 * comes first, because the Bot is built on the player that it makes. The Bot then plays in one of
 * two styles, and the tests read its report, the live PlayerData, the saved keys or the error that
 * it throws.
 */
#include "tools/playtest/Bot.h"

#include <gmock/gmock.h>

#include "device/standin/StandIns.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/player/PlayerData.h"
#include "tests/play/PlayTest.h"

namespace {

using playtest::Bot;
using playtest::BotStyle;
using testing::HasSubstr;

using BotTest = tests::PlayTest;

TEST_F(BotTest, GetsFromAnEmptySaveThroughEveryLessonWithoutAVideo) {
    Start();
    const playtest::BotReport report = Bot(*player_, BotStyle::Careful).PlayTo(20);
    EXPECT_EQ(report.stage, 20);
    // Victories alone move the stage on, so getting from stage 1 to stage 20 takes 19 of them,
    // however many defeats come between.
    EXPECT_EQ(report.battles - report.defeats, 19);
    EXPECT_LT(report.minutes, 30);
    EXPECT_EQ(PlayerData::Instance()->AdRewardCount(), 0);
    for (const char* lesson : {"g-s", "g-o-f", "specialmap"}) EXPECT_EQ(player_->Saved(lesson), "1") << lesson;

    // The last lesson comes with the altar, which opens by stage 25.
    Bot(*player_, BotStyle::Careful).PlayTo(26);
    QuitAndRestart();
    EXPECT_EQ(log_.Count("Guide completed."), 1);
}

TEST_F(BotTest, TakesVideosAndPlaysOnWhenVideosFail) {
    SkipGuides();
    Start({{"GK", "6"}, {"GENERAL_LEVEL", "500"}, {"SPACIALMAP_LEVEL", "99"}});
    Bot bot(*player_, BotStyle::Videos);
    bot.PlayTo(8);
    const int videos = PlayerData::Instance()->AdRewardCount();
    EXPECT_GE(videos, 3) << "double coins, and two multipliers";

    for (const char* mode : {"empty", "broken"}) {
        device::StandIns().ads = *device::ParseAdsMode(mode);
        // Two stages further in exactly two battles: a failing video must cost neither a defeat
        // nor a repeated battle.
        EXPECT_EQ(bot.PlayTo(PlayerData::Instance()->CurrUnlockGK() + 2).battles, 2) << mode;
    }
}

TEST_F(BotTest, GetsPastTheOfflineEarningsAndWinsAChallenge) {
    SkipGuides();
    Start({{"GK", "6"}, {"GENERAL_LEVEL", "500"}, {"SOLDIERS", R"([{"index":14,"type":"bow","level":5}])"}});
    player_->Wait(2);
    PlayerData::Instance()->SetCardLevel(20);  // The price of a card caps the earnings.
    player_->Away(3600);
    // The offer is on the screen before the Bot takes over, so the Bot has to get past it by
    // itself.
    player_->Until("X2CoinBtn", 5);
    Bot(*player_, BotStyle::Videos).PlayTo(7);
    EXPECT_GT(PlayerData::Instance()->SpacialMapLevel(), 1);
}

TEST_F(BotTest, SaysWhatIsOnTheScreenWhenItCannotFight) {
    SkipGuides();
    Start();
    player_->Wait(1);
    player_->Require("FightButtons").SetActive(false);
    EXPECT_THAT([&] { Bot(*player_, BotStyle::Careful).PlayTo(2); },
                testing::ThrowsMessage<playtest::PlayError>(HasSubstr("btn_Draw")));
}

}  // namespace
