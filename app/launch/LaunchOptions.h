#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/Device.h"

namespace app {

/// What the game and playtest are both told on the command line.
struct LaunchOptions {
    /// The first that has a file serves it. None means the shipped content.
    std::vector<std::string> dataFolders;
    /// Empty means the program's default.
    std::string saveDir;
    device::PlatformKind platform = device::PlatformKind::Android;
    /// A scene to run in place of the game's main one.
    std::optional<std::string> scene;
    std::uint64_t seed = 1;
    int width = 576;
    int height = 1024;
};

}  // namespace app
