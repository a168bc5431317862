/*
 * Feeds touches, keys and text to Input between steps and checks what each step then sees. Events
 * may arrive faster than steps are taken, so Input has to spread them over later steps where one
 * step could not show them all, while keeping their order. Nothing fed is visible before the next
 * Step.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// What each of the next steps sees, as "began 1", "moved 5 ended 7" or "".
    std::vector<std::string> TouchesOfSteps(int steps) {
        // The phase of a touch is used as an index into this list, so the order has to match that
        // of the enumeration.
        constexpr const char* kPhases[] = {"began", "moved", "held", "ended", "cancelled"};
        std::vector<std::string> seen(steps);
        for (std::string& line : seen) {
            Step();
            for (const Touch& touch : Input::Touches())
                line += Format("{0} {1:g} ", kPhases[static_cast<int>(touch.phase)], touch.position.x);
            // Each touch adds a space after itself; the last one goes here.
            line = Trim(line);
        }
        return seen;
    }
};

TEST_F(InputTest, EventsThatArriveAtOnceAreEachSeenByAStep) {
    Input::FeedTouchDown(0, {1, 0});
    Input::FeedTouchMove(0, {2, 0});
    Input::FeedTouchUp(0, {3, 0});
    Input::FeedTouchMove(0, {4, 0});
    Input::FeedTouchDown(0, {5, 0});

    // The move to 2 and the lifting at 3 share the second step as "moved 3", and the end follows
    // in a step of its own. The move to 4 comes with no finger down and leaves no trace. The
    // finger's return is seen after one empty step.
    EXPECT_THAT(TouchesOfSteps(6), ElementsAre("began 1", "moved 3", "ended 3", "", "began 5", "held 5"));
}

TEST_F(InputTest, MovesWithinAStepAddUp) {
    Input::FeedTouchDown(0, {10, 10});
    Step();
    Input::FeedTouchMove(0, {12, 10});
    Input::FeedTouchMove(0, {15, 9});
    Step();
    // The sum of both moves, from (10, 10) to (15, 9).
    EXPECT_EQ(Input::FirstTouch()->delta, Vec2(5, -1));
    Step();
    // A step without a move must not repeat the last difference.
    EXPECT_EQ(Input::FirstTouch()->delta, Vec2(0));
}

TEST_F(InputTest, CancellingEndsEveryFingerOnceAndIgnoresTheirLateEvents) {
    Input::FeedTouchDown(7, {1, 0});
    Input::FeedTouchDown(3, {2, 0});
    Input::FeedCancel();
    Input::FeedTouchUp(7, {1, 0});

    // The fingers are listed in the order they went down, 7 before 3, and not by their ids. The
    // late lifting of 7 adds nothing, as its touch has already ended.
    EXPECT_THAT(TouchesOfSteps(3), ElementsAre("began 1 began 2", "cancelled 1 cancelled 2", ""));
}

TEST_F(InputTest, KeysAndTextKeepTheirOrder) {
    Input::FeedText("a");
    Input::FeedText("剑");
    Input::FeedKey(Key::Backspace);
    Input::FeedKey(Key::Backspace);
    Input::FeedText("c");

    std::vector<std::string> seen;
    for (int step = 0; step < 5; ++step) {
        Step();
        seen.push_back(Input::TypedText() + (Input::WasPressed(Key::Backspace) ? "<" : ""));
    }
    // Texts in a row are joined in one step, but each key press takes a step. Were a press to
    // share its step with the "c" typed after it, nobody could tell which came first.
    EXPECT_THAT(seen, ElementsAre("a剑", "<", "<", "c", ""));
}

}  // namespace
}  // namespace tests
