/*
 * Replaces the ad network and the publisher with fakes that note what the game asks for and answer
 * as the test tells them. Creating a FakeServices installs them in the device layer. The test then
 * reads the noted requests, orders and records, or plays the service's part by calling the kept
 * listeners and the pay callback. Answers are changed by assigning to the std::function members.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include "device/Device.h"
#include "device/PublisherPlatform.h"
#include "device/VideoAdNetwork.h"
#include "device/standin/StandIns.h"
#include "tests/support/EngineTest.h"

namespace tests {

/// A video that does nothing by itself: the test calls its listeners.
struct FakeVideo : device::RewardedVideo {
    void Load() override {}
    bool IsReady() const override { return ready(); }
    void Play() override { play(); }

    device::VideoListeners listeners;
    // Asked again on each IsReady, so a test can change the answer while the game holds the video.
    std::function<bool()> ready = [] { return true; };
    std::function<void()> play = [] {};
};

struct FakeAdNetwork : device::VideoAdNetwork {
    void Initialize(const std::string&, const std::string&) override {}
    std::shared_ptr<device::RewardedVideo> CreateVideo(const device::VideoRequest& request,
                                                       device::VideoListeners listeners) override {
        // Repeats stay in this list, in order, while latest keeps just the newest video of each
        // placement.
        requested.push_back(request.placementId);
        auto video = latest[request.placementId] = std::make_shared<FakeVideo>();
        video->listeners = std::move(listeners);
        return video;
    }

    std::vector<std::string> requested;
    std::map<std::string, std::shared_ptr<FakeVideo>> latest;
};

struct FakePublisher : device::PublisherPlatform {
    void setPayCallback(PayCallback callback) override { payCallback = std::move(callback); }
    void initDc() override {}
    void setGameLevel(const std::string&) override {}
    std::string getUserId() override { return "u7"; }
    std::optional<std::string> getPrice(const std::string&) override { return price(); }
    void callPay(int payType, const std::string& productId, const std::string& extra) override {
        // An order of type 53 for "gift" without an extra is noted as "53|gift|".
        orders.push_back(std::to_string(payType) + "|" + productId + "|" + extra);
    }
    void dc(const std::string& log, const std::string& extra) override { records.push_back(log + extra); }

    PayCallback payCallback;
    // A test may also put in a function that throws, to play a price query that fails.
    std::function<std::optional<std::string>()> price = [] { return std::nullopt; };
    std::vector<std::string> orders;
    /// Both texts of each, joined.
    std::vector<std::string> records;
};

/// The ad network and the publisher as fakes, and the stand-ins for the rest.
struct FakeServices {
    explicit FakeServices(device::PlatformKind platform = device::PlatformKind::Android) {
        device::InstallStandIns(platform);
        device::Current().ads = network;
        device::Current().publisher = publisher;
    }

    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<FakePublisher> publisher = std::make_shared<FakePublisher>();
};

/// Makes the call on another thread while the game takes a step, with nothing to order the two.
inline void CallDuringStep(engine::Engine& engine, const std::function<void()>& call) {
    // The jthread joins at the end of the scope, so the call is over on return. It may still have
    // landed after the step, and a test that waits for its effect must step again.
    const std::jthread serviceThread(call);
    engine.Step();
}

}  // namespace tests
