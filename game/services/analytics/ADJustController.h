#pragma once

#include <string>

/// Reports to the attribution service: `TrackjEvent(comeLevel_5())`. The events' tokens are settings of the build.
namespace ADJustController {

void TrackjEvent(const std::string& token);

/// That normal stage has been won.
const std::string& comeLevel_1();
const std::string& comeLevel_5();
const std::string& comeLevel_20();
const std::string& comeLevel_40();
/// A feature that offers a video has been clicked.
const std::string& buttonAdClick();
/// A video has been watched to its end.
const std::string& videoShowSuccess();

}  // namespace ADJustController
