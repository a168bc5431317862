/*
 * Asks ShowAd once for each letter of a case and compares the answers, x for an ad and - for none,
 * with the expected row. The game boots once for all the cases, which makes their order part of
 * the test.
 */
#include "game/services/ads/FeedAndFullAd.h"

#include "game/foundation/player/PlayerData.h"
#include "tests/game/GameTest.h"

namespace tests {
namespace {

using FeedAndFullAdTest = GameTest;

TEST_F(FeedAndFullAdTest, ShowsEveryNthResultToThoseWhoWatchFewVideos) {
    using enum FeedAndFullAd::LevelType;
    // At stage 16 each third feed result shows an ad. The row --x--x- stops one result into the
    // next round, so the later -x needs just two more, although full-screen and rewarded cases lie
    // between. The four results at stage 15 add nothing to that count.
    const struct {
        FeedAndFullAd::LevelType level;
        AdType ad;
        int stage;
        int videos;
        /// One letter a result. The cases follow one another, and share the counters.
        std::string shown;
    } cases[] = {
        {Normal, AdType::Feed, 15, 0, "----"},       {Normal, AdType::Feed, 16, 0, "--x--x-"},
        {Normal, AdType::FullScreen, 40, 0, "---x"}, {Normal, AdType::FullScreen, 40, 1, "-----"},
        {Normal, AdType::FullScreen, 51, 1, "x--x"}, {Normal, AdType::Rewarded, 100, 0, "--"},
        {Normal, AdType::Feed, 16, 0, "-x"},         {Normal, AdType::Feed, 100, 4, "xx"},
        {Normal, AdType::Feed, 100, 5, "--"},        {Special, AdType::Feed, 4, 0, "xx"},
        {Special, AdType::FullScreen, 6, 2, "xx"},   {Special, AdType::FullScreen, 6, 3, "--"},
    };
    BootRecords();
    PlayerData* player = PlayerData::Instance();
    for (const auto& c : cases) {
        // The other kind of level goes back to stage 1, so that its stage cannot be what lets an
        // ad through.
        player->SetCurrUnlockGK(c.level == Normal ? c.stage : 1);
        player->SetSpacialMapLevel(c.level == Special ? c.stage : 1);
        player->SetAdRewardCount(c.videos);
        std::string shown;
        while (shown.size() < c.shown.size()) shown += FeedAndFullAd::Instance()->ShowAd(c.level, c.ad) ? 'x' : '-';
        EXPECT_EQ(shown, c.shown) << NameOf(c.ad) << " at stage " << c.stage << " after " << c.videos << " videos";
    }
}

}  // namespace
}  // namespace tests
