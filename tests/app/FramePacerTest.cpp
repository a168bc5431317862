/*
 * Tests FramePacer with computed times instead of a real clock, so ten seconds or an hour pass at
 * once.
 */
#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using app::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacerTest, TheGameKeepsItsSpeedHoweverLongAFrameTakes) {
    const struct {
        std::chrono::milliseconds drawing;
        int targetRate, frames;
    } cases[] = {{1ms, 60, 600}, {1ms, 144, 600}, {1ms, 30, 300}, {25ms, 60, 400}, {100ms, 60, 100}};

    for (const auto& [drawing, targetRate, expectedFrames] : cases) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int steps = 0, frames = 0;
        // A frame starts when the last is drawn and the pacer allows it: 25ms of drawing gives 400
        // frames in 10s, still with about 600 steps.
        for (auto now = start; now < start + 10s; now = std::max(now + drawing, pacer.NextFrame(targetRate))) {
            steps += pacer.TakeDueSteps(now);
            ++frames;
        }
        EXPECT_NEAR(steps, 600, 6) << drawing.count();
        EXPECT_NEAR(frames, expectedFrames, 1) << drawing.count();
    }
}

TEST(FramePacerTest, TimeLostInAStallIsNotMadeUp) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // At 60 steps a second an hour would owe 216,000. The rest is dropped, so 17ms later just one
    // step is due.
    EXPECT_EQ(pacer.TakeDueSteps(start + 1h), FramePacer::kMostStepsPerFrame);
    EXPECT_EQ(pacer.TakeDueSteps(start + 1h + 17ms), 1);
}

}  // namespace
}  // namespace tests
