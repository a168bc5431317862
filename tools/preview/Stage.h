#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace preview {

/// What to show, and from where. See docs/rendering.md.
struct StageOptions {
    std::string scene;
    std::vector<std::string> items;
    bool ui = false;
    std::string material;
    std::string animator;
    std::string state;
    int columns = 0;
    std::optional<float> spacing;
    float turn = 0;
    float yaw = 0;
    float pitch = 35;
    float fieldOfView = 30;
    std::optional<float> distance;
    std::optional<std::array<float, 3>> target;
    bool fog = false;
    std::string background = "#8CB86B";
};

/// Fills the running engine's scene, and gives it a camera unless it has one. Throws a ContentError.
void BuildStage(const StageOptions& options);

}  // namespace preview
