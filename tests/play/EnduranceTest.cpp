/*
 * Plays long runs and checks that the game neither grows nor drifts. One test fights battle after
 * battle, won and lost in turn, and compares the objects, tweens and heap held early on with those
 * held at the end. The other lets random play run from three starts and compares the state hashes
 * by seed. The battle loop sets the stage itself after each fight, since that decides who wins the
 * next.
 */
#include <malloc.h>

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/battle/BattleController.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/home/MainWindow.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Monkey.h"

namespace {

using playtest::Bot;
using playtest::BotStyle;
using zubdemo::vorn::BattleController;

constexpr int kEasyStage = 5;
constexpr int kHopelessStage = 70;
constexpr double kLongestBattle = 600;

class EnduranceTest : public tests::PlayTest {
protected:
    struct Load {
        int objects = 0;
        int tweens = 0;
        std::size_t heapBytes = 0;
    };

    // Fights the stage that is set now, then sets the one for the next call. The easy stage is won
    // and the hopeless one lost, so players are left standing exactly when the hopeless stage
    // comes next.
    void Fight(int nextStage) {
        const BattleController* battle = BattleController::Instance();
        player_->Tap(player_->IsActive(HomeButton::kFightPlus) ? HomeButton::kFightPlus : HomeButton::kFight);
        for (const bool fighting : {true, false})
            ASSERT_TRUE(player_->WaitFor([&] { return battle->battleStarted == fighting; }, kLongestBattle));
        EXPECT_EQ(battle->players.Count() > 0, nextStage == kHopelessStage) << "victories and defeats take turns";
        PlayerData::Instance()->SetCurrUnlockGK(nextStage);
        GoHome();
    }
    /// Through the result, and through whatever pops up after it.
    void GoHome() {
        // Stage 1 is long passed, so the Bot has no battle to fight and just clears the way; the
        // second round catches what opens late.
        for (int round = 0; round < 2; ++round) {
            player_->Wait(3);
            Bot(*player_, BotStyle::Careful).PlayTo(1);
        }
    }

    /// The least that is held between victories and defeats, which leaves out whatever happens to be in the air.
    Load LoadOver(int battles) {
        Load least{INT_MAX, INT_MAX, SIZE_MAX};
        // A failure must end the loop here, because an ASSERT in Fight leaves Fight alone.
        for (int fought = 0; fought < battles && !HasFailure(); fought += 2) {
            Fight(kHopelessStage);
            Fight(kEasyStage);
            const playtest::Stats stats = player_->GetStats();
            least = {std::min(least.objects, stats.objects), std::min(least.tweens, stats.tweens),
                     std::min(least.heapBytes, mallinfo2().uordblks)};
        }
        return least;
    }
};

TEST_F(EnduranceTest, NothingPilesUpFromBattleToBattle) {
    const char* wanted = std::getenv("TARNWICK_BATTLES");
    // The default of 30 splits into 10 to warm up, 6 sampled, 8 between and 6 sampled again. With
    // 22 or fewer, the middle run has nothing to do.
    const int battles = wanted ? std::atoi(wanted) : 30;
    constexpr int kWarmUp = 10, kSample = 6;
    // The fixture's log keeps every line.
    Log::SetSink([](Log::Level level, std::string_view text) { EXPECT_NE(level, Log::Level::Error) << text; });
    SkipGuides();
    Start({{"GK", std::to_string(kEasyStage)},
           {"SOLDIERS", R"([{"index":14,"type":"sword","level":5},{"index":8,"type":"bow","level":5}])"}});
    GoHome();

    LoadOver(kWarmUp);
    const Load early = LoadOver(kSample);
    LoadOver(battles - kWarmUp - 2 * kSample);
    const Load late = LoadOver(kSample);

    std::cout << Format("After {0} battles: objects {1} -> {2}, tweens {3} -> {4}, heap {5} -> {6} KB\n", battles,
                        early.objects, late.objects, early.tweens, late.tweens, early.heapBytes / 1024,
                        late.heapBytes / 1024);
    // Pools grow to the busiest moment so far.
    EXPECT_LE(late.objects, early.objects * 1.1);
    EXPECT_LE(late.tweens - early.tweens, 5);
    EXPECT_LE(late.heapBytes, early.heapBytes * 1.1);
}

TEST_F(EnduranceTest, TheSameSeedGivesTheSameMonkeyAndTheBotCanGoOnAfterIt) {
    options_.saveDir.clear();
    std::vector<std::uint64_t> hashes;
    // Seed 1 must end in the same state twice, and seed 2 shows that the hash can tell runs apart.
    for (const int seed : {1, 2, 1}) {
        options_.seed = seed;
        Start();
        playtest::Monkey(*player_).Play(60);
        hashes.push_back(player_->GetStats().stateHash);
    }
    EXPECT_EQ(hashes[0], hashes[2]);
    EXPECT_NE(hashes[0], hashes[1]);
    EXPECT_NO_THROW(Bot(*player_, BotStyle::Careful).PlayTo(PlayerData::Instance()->CurrUnlockGK() + 1));
}

}  // namespace
