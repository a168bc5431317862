#pragma once

#include <chrono>

namespace app {

/// Keeps the fixed steps in line with the wall clock, however fast or slowly frames are drawn.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A frame runs no more steps than this; beyond it the game slows down, rather than never catching up.
    static constexpr int kMostStepsPerFrame = 8;

    explicit FramePacer(Clock::time_point start) : nextStep_(start) {}

    /// How many steps the frame that begins now has to run.
    int TakeDueSteps(Clock::time_point now);
    /// When the frame after that one should begin.
    Clock::time_point NextFrame(int framesPerSecond) const;

private:
    Clock::time_point nextStep_;
};

}  // namespace app
