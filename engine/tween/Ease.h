#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class JsonNode;

/// The standard easing functions. Content writes them by these names.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps 0..1 to a value that starts at 0 and ends at 1.
float Evaluate(Ease ease, float t);
void ReadJson(const JsonNode& node, Ease& ease);

/// A function of time: an easing, or straight lines through points. Content writes the easing's name, or
/// [[time, value], ...] in rising order of time. The default one is linear.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease_(ease) {}
    explicit Curve(std::vector<Vec2> points) : points_(std::move(points)) {}

    /// Level before the first point and after the last.
    float operator()(float t) const;

private:
    Ease ease_ = Ease::Linear;
    std::vector<Vec2> points_;
};

void ReadJson(const JsonNode& node, Curve& curve);

}  // namespace engine
