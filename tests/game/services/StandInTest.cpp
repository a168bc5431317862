// The controllers against the stand-ins, by touch.

#include <gmock/gmock.h>

#include "device/standin/StandIns.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "game/services/QuimoraSDK.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/billing/IAPController.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using device::AdsMode;
using zubdemo::vorn::AdController;
using zubg_brannock::billing::IAPController;

class StandInTest : public EngineTest {
protected:
    void Start() {
        // A fresh engine for each call, so that the frame numbers of two runs can be compared.
        RestartEngine();
        device::InstallStandIns(device::PlatformKind::Android);
        QuimoraSDK::Instance()->Init();
        IAPController::Instance()->Initialize();
        AdController::Instance()->Initialize();
        SceneObject* screen = Scene::Create("Screen");
        AdController::SubscribeAdEvent(screen, [this](const AdEvent& event) {
            history_.emplace_back(Time::Frame(), event.eventType, event.adUnitId);
            // Watch sends its request with a tag. Events without one go into the history but do
            // not count as the outcome of a request.
            if (!event.tag.empty()) lastOfRequest_ = event.eventType;
        });
        IAPController::SubscribePurchaseStates(screen, [this](auto&, PurchaseState state) { purchase_ = state; });
        Advance(0.5);
    }

    void Tap(const char* path) {
        // value() throws when no point reaches the object, so a button that cannot be touched
        // fails the test here.
        const Vec2 point = UiEvents::PointThatReaches(Scene::Require(path)).value();
        Input::FeedTouchDown(0, point);
        Input::FeedTouchUp(0, point);
        Advance(0.5);
    }

    /// Asks for a video, and closes it after that long if one comes.
    AdEventType Watch(AdsMode mode, double seconds) {
        device::StandIns().ads = mode;
        int session = 0;
        AdController::Instance()->ShowAd(session, "tag", 0, "", AdPlacement::kOpenCell);
        Advance(seconds);
        if (Scene::Find("TestVideo")) Tap("Close");
        // Put back to Unkown, so that a request without any event cannot pass with the outcome of
        // the one before.
        return std::exchange(lastOfRequest_, AdEventType::Unkown);
    }

    std::vector<std::tuple<std::int64_t, AdEventType, std::string>> history_;
    AdEventType lastOfRequest_ = AdEventType::Unkown;
    std::optional<PurchaseState> purchase_;
};

TEST_F(StandInTest, VideosEndAsTheyAreToldToAndAlwaysInTheSameStep) {
    const auto play = [this] {
        Start();
        // The first two waits lie on either side of the limit: a video closed after 3 seconds
        // counts as watched, one closed after 2.8 does not. The last call checks that videos play
        // again after an empty and a broken network.
        EXPECT_EQ(Watch(AdsMode::Ready, 3), AdEventType::CompleteAndClosed);
        EXPECT_EQ(Watch(AdsMode::Ready, 2.8), AdEventType::Closed);
        EXPECT_EQ(Watch(AdsMode::Empty, 1), AdEventType::FakeClose);
        EXPECT_EQ(Watch(AdsMode::Broken, 22), AdEventType::PlayError);
        EXPECT_EQ(Watch(AdsMode::Ready, 4), AdEventType::CompleteAndClosed);
        return std::exchange(history_, {});
    };
    const auto first = play();
    // The entries hold frame numbers, so the second run must give the same events in the same
    // frames, not merely in the same order.
    EXPECT_EQ(play(), first);
}

TEST_F(StandInTest, TheStoreSellsEveryProductUnlessItIsBroken) {
    Start();
    IAPController* store = IAPController::Instance();
    for (const char* product :
         {StoreProduct::kCoins, StoreProduct::kMage, StoreProduct::kPaladin, StoreProduct::kGift}) {
        // Complete and Cancelled take turns, so a state left over from the last purchase cannot
        // satisfy the check below.
        for (const auto& [button, state] :
             {std::pair{"Confirm", PurchaseState::Complete}, {"Cancel", PurchaseState::Cancelled}}) {
            store->Purchase(product);
            Step();
            EXPECT_EQ(Scene::Require("Price")->RequireComponent<Label>()->Text(), store->GetProductPrice(product));
            Tap(button);
            EXPECT_EQ(purchase_, state) << product;
            EXPECT_FALSE(Scene::Find("TestStore"));
        }
    }

    device::StandIns().store = device::StoreMode::Broken;
    store->Purchase(StoreProduct::kGift);
    // Nothing is tapped here: a broken store has to fail by itself within two steps.
    Step(2);
    EXPECT_EQ(purchase_, PurchaseState::Failed);
}

}  // namespace
}  // namespace tests
