/*
 * Turns elapsed steady-clock time into a number of fixed steps and a wake-up time, both reckoned
 * from one stored moment, when the next step is due.
 */
#include "app/FramePacer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace app {
namespace {

using engine::Time::kStepsPerSecond;
constexpr std::chrono::nanoseconds kStep = std::chrono::nanoseconds{std::chrono::seconds{1}} / kStepsPerSecond;

}  // namespace

int FramePacer::TakeDueSteps(Clock::time_point now) {
    if (now < nextStep_) return 0;
    const auto due = 1 + (now - nextStep_) / kStep;
    // Moves past the capped steps too: of 20 due, 8 run and 12 are dropped.
    nextStep_ += due * kStep;
    return static_cast<int>(std::min<decltype(due)>(due, kMostStepsPerFrame));
}

FramePacer::Clock::time_point FramePacer::NextFrame(int framesPerSecond) const {
    const int stepsPerFrame = framesPerSecond > 0 ? kStepsPerSecond / framesPerSecond : 1;
    return nextStep_ + (std::clamp(stepsPerFrame, 1, kMostStepsPerFrame) - 1) * kStep;
}

}  // namespace app
