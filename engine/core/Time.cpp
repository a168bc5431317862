#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace engine::Time {
namespace {

struct Clock {
    std::int64_t frame = 0;
    /// The sum of the time scale over all steps, which stays exact while the scale is a whole number.
    double scaledSteps = 0;
    float scale = 1;
    float delta = kStep;
};

}  // namespace

float Delta() {
    return PerRun<Clock>().delta;
}
double Now() {
    return PerRun<Clock>().scaledSteps / kStepsPerSecond;
}
double RealNow() {
    return static_cast<double>(Frame()) / kStepsPerSecond;
}
std::int64_t Frame() {
    return PerRun<Clock>().frame;
}
float Scale() {
    return PerRun<Clock>().scale;
}
void SetScale(float scale) {
    PerRun<Clock>().scale = std::max(scale, 0.f);
}

void BeginStep() {
    Clock& clock = PerRun<Clock>();
    ++clock.frame;
    clock.scaledSteps += clock.scale;
    clock.delta = kStep * clock.scale;
}

}  // namespace engine::Time
