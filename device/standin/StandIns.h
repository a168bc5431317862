#pragma once

#include <optional>
#include <string_view>

#include "device/Device.h"

namespace device {

/// Makes the local stand-ins the run's services. Call it after the Engine is made and before the game boots.
void InstallStandIns(PlatformKind platform);

enum class AdsMode {
    Ready,
    Empty,   ///< Loads find no video, and loaded videos are not ready.
    Broken,  ///< Videos load, but fail to play.
};
enum class StoreMode {
    Working,
    Broken,  ///< Knows no prices, and every payment fails.
};

/// Reads "ready", "empty" or "broken".
std::optional<AdsMode> ParseAdsMode(std::string_view name);
/// Reads "working" or "broken".
std::optional<StoreMode> ParseStoreMode(std::string_view name);

/// How the stand-ins behave from now on, and what tests want to know of them.
struct StandInControls {
    AdsMode ads = AdsMode::Ready;
    StoreMode store = StoreMode::Working;
    int vibrations = 0;
    int reviewPagesOpened = 0;
};
StandInControls& StandIns();

}  // namespace device
