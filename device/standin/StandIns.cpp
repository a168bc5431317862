#include "device/standin/StandIns.h"

#include "device/Haptics.h"
#include "device/StorePage.h"
#include "device/standin/AnalyticsFile.h"
#include "device/standin/StandInAdNetwork.h"
#include "device/standin/StandInAnalytics.h"
#include "device/standin/StandInPublisher.h"
#include "engine/core/Application.h"
#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace device {

using namespace engine;

namespace {

class StandInHaptics : public Haptics {
public:
    void Vibrate() override { ++StandIns().vibrations; }
};

class StandInStorePage : public StorePage {
public:
    void OpenReviewPage() override {
        const JsonNode page = JsonDocument::Load("settings/StorePage");
        // The address in the settings is a pattern, and the store id is formatted into it.
        Log::Info("Test store: the review page \"{0}\" would open now.",
                  Format(page.Get("reviewAddress").AsString(), page.Get("storeId").AsString()));
        ++StandIns().reviewPagesOpened;
    }
};

}  // namespace

void InstallStandIns(PlatformKind platform) {
    // One object serves all three writers, so they share one running size and one failure flag.
    // Separate objects on the same path would each count only their own lines.
    const auto file = std::make_shared<AnalyticsFile>(Application::SaveDir() + "/analytics.jsonl");
    Install({
        .platform = platform,
        .ads = std::make_shared<StandInAdNetwork>(),
        .publisher = std::make_shared<StandInPublisher>(file),
        .attribution = std::make_shared<StandInAttribution>(file),
        .analytics = std::make_shared<StandInUsageAnalytics>(file),
        .haptics = std::make_shared<StandInHaptics>(),
        .storePage = std::make_shared<StandInStorePage>(),
    });
}

// Names must match exactly: "Ready" with a capital gives nullopt, and the caller decides what to
// do then.
std::optional<AdsMode> ParseAdsMode(std::string_view name) {
    if (name == "ready") return AdsMode::Ready;
    if (name == "empty") return AdsMode::Empty;
    if (name == "broken") return AdsMode::Broken;
    return std::nullopt;
}

std::optional<StoreMode> ParseStoreMode(std::string_view name) {
    if (name == "working") return StoreMode::Working;
    if (name == "broken") return StoreMode::Broken;
    return std::nullopt;
}

// Returns a reference to the run's single set, so callers change the modes and counters in place.
StandInControls& StandIns() {
    return PerRun<StandInControls>();
}

}  // namespace device
