/*
 * Drives the ad controller against a fake ad network and compares the events a screen receives.
 * Start() boots a new engine, subscribes and initializes; StartLoaded() goes on until one video is
 * ready. FromNetwork() then plays the network's part by calling the current video's listeners, and
 * the events arrive as time advances. Most expectations are exact sequences, so events are drained
 * between phases. The last test uses the pool of loaded ads on its own.
 */
#include "game/services/ads/AdController.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/services/ads/SDK_Pramater.h"
#include "tests/game/services/FakeServices.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using zubdemo::vorn::AdController;
using enum AdEventType;

const std::string kPlace = AdPlacement::kCardReroll;
const device::VideoError kError{7, "no luck"};
const device::RewardInfo kWatched{true};
const device::RewardInfo kSkipped{false};

class AdControllerTest : public EngineTest {
protected:
    /// Starts a run, up to the first loads.
    void Start(device::PlatformKind platform = device::PlatformKind::Android) {
        RestartEngine();
        events_.clear();
        network_ = FakeServices(platform).network;
        AdController::SubscribeAdEvent(Scene::Create("Screen"), [this](const AdEvent& event) {
            // Events must reach subscribers on the main thread. Other placements load as well and
            // are filtered out, but an empty id is let through because a fake close may carry
            // none.
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            if (event.adUnitId == kPlace || event.adUnitId.empty()) events_.push_back(event);
        });
        // Initializing comes after subscribing, so the first RequestStarted is not missed.
        AdController::Instance()->Initialize();
        Advance(0.2);
    }
    void StartLoaded() {
        Start();
        FromNetwork([](auto& on) { on.serverSucceeded(kPlace), on.loaded(kPlace); });
        EXPECT_THAT(TakeTypes(), ElementsAre(RequestStarted, NewAddPulled, Loaded));
    }

    using Script = std::function<void(const device::VideoListeners&)>;
    void FromNetwork(const Script& script) {
        // The video is picked before the script runs and kept alive by the capture. Closing a
        // video starts loading the next one, and later calls of the same script must still go to
        // the old one.
        CallDuringStep(*engine_, [&, video = Video()] { script(video->listeners); });
        Advance(0.5);
    }
    std::shared_ptr<FakeVideo> Video() { return network_->latest.at(kPlace); }
    bool Show(const char* tag = "card") { return AdController::Instance()->ShowAd(session_, tag, 5, "why", kPlace); }

    std::vector<AdEventType> TakeTypes() {
        std::vector<AdEventType> types;
        // The exchange leaves events_ empty, so the next check sees only what happened since.
        for (const AdEvent& event : std::exchange(events_, {})) types.push_back(event.eventType);
        return types;
    }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::shared_ptr<FakeAdNetwork> network_;
    std::vector<AdEvent> events_;
    int session_ = 0;
};

TEST_F(AdControllerTest, EveryPlayEndsInOneFinalEvent) {
    // A click raises no event of its own. Closing requests the next video before the final event
    // is sent, while a failed play ends in PlayError with no request yet. A missing error gives
    // code 0, and a missing reward counts as not watched.
    const struct {
        const char* name;
        Script script;
        std::vector<AdEventType> expected;
        int errCode = 0;
    } cases[] = {
        {"completed",
         [](auto& on) {
             on.playStarted(kPlace), on.clicked(kPlace), on.playEnded(kPlace), on.closed(kPlace, &kWatched);
         },
         {PlayStarted, PlayEnded, RequestStarted, CompleteAndClosed}},
        {"closed early",
         [](auto& on) { on.playStarted(kPlace), on.closed(kPlace, &kSkipped); },
         {PlayStarted, RequestStarted, Closed}},
        {"closed without a word", [](auto& on) { on.closed(kPlace, nullptr); }, {RequestStarted, Closed}},
        {"failed", [](auto& on) { on.playFailed(kPlace, &kError); }, {PlayError}, kError.code},
        {"failed without a word", [](auto& on) { on.playFailed(kPlace, nullptr); }, {PlayError}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLoaded();
        ASSERT_TRUE(Show());
        EXPECT_FALSE(AdController::Instance()->IsAdAvailable(kPlace));
        FromNetwork(c.script);

        ASSERT_FALSE(events_.empty());
        // The event is copied because TakeTypes() empties the list two lines further on. The
        // session is 2 in each case, as numbering begins again with every new engine.
        const AdEvent last = events_.back();
        EXPECT_EQ(std::tie(last.tag, last.adId, last.anlysis, last.sessionId, last.errCode),
                  std::tuple("card", 5, "why", 2, c.errCode));
        EXPECT_EQ(TakeTypes(), c.expected);

        Advance(22);
        EXPECT_EQ(std::ranges::count(network_->requested, kPlace), 2) << "the placement is loaded again, once";
    }
}

TEST_F(AdControllerTest, AVideoThatLetsThePlayerDownAtTheLastMomentIsAPlayError) {
    StartLoaded();
    // The first question is answered with yes and later ones with no, so ShowAd() accepts the
    // video and the check before playing turns it down.
    Video()->ready = [asked = 0]() mutable { return ++asked == 1; };
    Show();
    Advance(1);
    EXPECT_THAT(TakeTypes(), ElementsAre(PlayError));

    StartLoaded();
    Video()->play = [] { throw std::runtime_error("crashed"); };
    Show();
    Advance(1);
    EXPECT_THAT(TakeTypes(), ElementsAre(PlayError));
    EXPECT_EQ(log_.TakeErrors("crashed"), 1);

    StartLoaded();
    // An exception while asking counts as not ready: the request is refused and answered with
    // FakeClose, whereas the two failures above come after acceptance and end in PlayError.
    Video()->ready = []() -> bool { throw std::runtime_error("crashed"); };
    EXPECT_FALSE(Show());
    Advance(1);
    EXPECT_THAT(TakeTypes(), ElementsAre(FakeClose));
    EXPECT_EQ(log_.TakeErrors("Sigmob_IsAdReady failed.") + log_.TakeErrors("crashed"), 2);
}

TEST_F(AdControllerTest, TheLatestRequestNamesWhatThePlayingVideoReports) {
    StartLoaded();
    ASSERT_TRUE(Show("first"));
    EXPECT_FALSE(Show("second")) << "the one video is already about to play";
    Advance(0.5);
    // The network reports no end of play here, yet PlayEnded is expected before CompleteAndClosed,
    // so a rewarded close supplies it.
    FromNetwork([](auto& on) { on.playStarted(kPlace), on.closed(kPlace, &kWatched); });

    std::vector<std::tuple<AdEventType, std::string, int>> seen;
    for (const AdEvent& event : events_)
        if (!event.tag.empty()) seen.emplace_back(event.eventType, event.tag, event.sessionId);
    EXPECT_THAT(seen, ElementsAre(std::tuple(FakeClose, "second", 3), std::tuple(PlayStarted, "second", 3),
                                  std::tuple(PlayEnded, "second", 3), std::tuple(CompleteAndClosed, "second", 3)));
}

TEST_F(AdControllerTest, NoFillIsRetriedAfterTenSecondsOfRealTime) {
    Start();
    EXPECT_THAT(network_->requested, testing::ElementsAreArray(SDK_Pramater::SigmobPlacements.rbegin(),
                                                               SDK_Pramater::SigmobPlacements.rend()));
    // With the time scale at 0, a retry that waited for game time would not come.
    Time::SetScale(0);
    FromNetwork([](auto& on) { on.serverFailed(kPlace), on.loadFailed(kPlace, &kError); });
    const AdEvent failure = events_.back();
    EXPECT_EQ(std::tie(failure.tag, failure.sessionId, failure.errCode, failure.errMsg),
              std::tuple("", AdController::NON_SESSIONID, 7, "no luck"));

    // FromNetwork() has already used 0.5 seconds, so this reaches 9.8, just short of the retry.
    // Another 1.7 make 11.5, and the second request is out.
    Advance(9.3);
    EXPECT_THAT(TakeTypes(), ElementsAre(RequestStarted, FailedToLoad));
    Advance(1.7);
    FromNetwork([](auto& on) { on.loaded(kPlace); });
    EXPECT_THAT(TakeTypes(), ElementsAre(RequestStarted, Loaded));
    EXPECT_TRUE(Show());
}

TEST_F(AdControllerTest, OffAndroidEachRequestGetsItsOwnFakeClose) {
    Start(device::PlatformKind::Ios);
    EXPECT_FALSE(Show("first"));
    EXPECT_FALSE(Show("second"));
    // The answers are delayed: nothing arrives within 0.25 seconds. Each refused request then gets
    // its own close, with its own tag and session, and the network is not asked for a video.
    Advance(0.25);
    EXPECT_THAT(events_, IsEmpty());
    Advance(30);

    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(std::tie(events_[0].tag, events_[0].sessionId, events_[0].adUnitId), std::tuple("first", 2, ""));
    EXPECT_EQ(std::tie(events_[1].tag, events_[1].sessionId), std::tuple("second", 3));
    EXPECT_THAT(TakeTypes(), ElementsAre(FakeClose, FakeClose));
    EXPECT_THAT(network_->requested, IsEmpty());
}

TEST_F(AdControllerTest, TheNetworkMayCallWhenTheControllerIsGone) {
    StartLoaded();
    Show();
    // The controller goes while a video is about to play. The test still holds the network and its
    // listeners, so the late close is really delivered and must have no effect.
    AdController::DestroyInstance();
    Step();
    FromNetwork([](auto& on) { on.closed(kPlace, &kWatched); });
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(AdControllerTest, ThePoolGivesUpOnlyLoadsThatNeverAnswered) {
    Zub::AdManager::AdManager<int> pool;
    pool.AddNewAdInst("silent", 1);
    pool.AddNewAdInst("loaded", 2);
    pool.GetAdState("loaded", 2)->isLoaded = true;
    // When the timeouts are removed, the first silent load is 31 seconds old and goes, while its
    // replacement is 2 seconds old and stays. The loaded one is just as old as the first, but has
    // answered and is kept.
    Advance(29);
    pool.AddNewAdInst("silent", 3);
    EXPECT_EQ(log_.Count("more than one ad instance"), 1);
    Advance(2);

    pool.RemoveTimeouts({});
    // This predicate accepts each entry, so FindPlayable() shows what the pool still holds,
    // whether loaded or not.
    const auto any = [](const auto&) { return true; };
    EXPECT_EQ(*pool.FindPlayable("silent", any), 3);
    EXPECT_EQ(pool.CountLoaded("loaded"), 1);
    EXPECT_FALSE(pool.FindPlayable("unknown", any));
}

}  // namespace
}  // namespace tests
