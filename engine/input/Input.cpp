/*
 * Queues events as they are fed and applies them in order at the start of each step, to the
 * touches, key, text and wheel that the queries read. An event that would hide an earlier one
 * stays at the front of the queue and holds back everything behind it, so the order holds across
 * all kinds. The queue and the results share one per-run State. What the queries return by
 * pointer, span or reference is good for the current step only, since BeginStep rewrites it.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/RunState.h"

namespace engine::Input {
namespace {

struct Event {
    enum class Kind { TouchDown, TouchMove, TouchUp, Cancel, Key, Text, Wheel };

    Kind kind;
    int touch = 0;
    Vec2 position;
    Key key{};
    std::string text;
    float notches = 0;
};

/// Spreads the queued events over steps, so that none of them hides another.
class State {
public:
    void BeginStep() {
        // The touches erased here were over in the previous step. The flag keeps new touches out
        // for this step too, so that the game sees one step without the old touch.
        touchJustLeft_ = std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); }) > 0;
        // Rebuilding the touch also sets its delta back to zero, so a movement counts in one step
        // only.
        for (Touch& touch : touches) touch = {touch.id, TouchPhase::Held, touch.position};
        key.reset();
        text.clear();
        wheel = 0;
        cursorHidden = false;
        while (!queue.empty() && TryApply(queue.front())) queue.pop_front();
    }

    std::deque<Event> queue;
    std::vector<Touch> touches;
    std::optional<Key> key;
    std::string text;
    float wheel = 0;
    Vec2 wheelPosition;
    bool cursorHidden = false;

private:
    /// False when the event has to wait for a later step.
    bool TryApply(const Event& event) {
        switch (event.kind) {
            case Event::Kind::TouchDown: return TryBegin(event);
            case Event::Kind::TouchMove: return TryMove(event);
            case Event::Kind::TouchUp: return TryEnd(event);
            case Event::Kind::Cancel: return TryCancel();
            case Event::Kind::Key:
                // Of two queued presses the second waits for the next step, and so does a key that
                // follows text; successive texts join up instead.
                if (key || !text.empty()) return false;
                key = event.key;
                return true;
            case Event::Kind::Text:
                if (key) return false;
                text += event.text;
                return true;
            case Event::Kind::Wheel:
                wheel += event.notches;
                wheelPosition = event.position;
                return true;
        }
        return true;
    }

    bool TryBegin(const Event& event) {
        if (touchJustLeft_ || std::ranges::any_of(touches, &Touch::IsOver)) return false;
        // A second down for a live id is dropped, since FindLive needs ids to be unique.
        if (!FindLive(event.touch)) touches.push_back({event.touch, TouchPhase::Began, event.position});
        return true;
    }

    bool TryMove(const Event& event) {
        Touch* touch = FindLive(event.touch);
        // True also for a touch that is not live: the event is used up without effect, as with
        // mouse motion while no button is held.
        if (!touch || touch->position == event.position) return true;
        if (touch->phase == TouchPhase::Began) return false;
        touch->phase = TouchPhase::Moved;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        return true;
    }

    /// The end gets a step of its own, at rest. That lets the physics see where even a flick has left a dragged thing.
    bool TryEnd(const Event& event) {
        Touch* touch = FindLive(event.touch);
        if (!touch) return true;
        // TryMove may move the touch although the event then has to wait. A touch Held at x = 10
        // whose up comes at x = 50 is Moved by 40 in this step. In the next it is Held at 50,
        // nothing is left to move, and it becomes Ended with a delta of zero.
        if (!TryMove(event) || touch->phase != TouchPhase::Held) return false;
        touch->phase = TouchPhase::Ended;
        return true;
    }

    bool TryCancel() {
        // Waits so that a touch which began in this step is seen as Began before it is cancelled.
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
        for (Touch& touch : touches)
            if (!touch.IsOver()) touch.phase = TouchPhase::Cancelled;
        return true;
    }

    Touch* FindLive(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() || found->IsOver() ? nullptr : &*found;
    }

    bool touchJustLeft_ = false;
};

void Feed(Event event) {
    PerRun<State>().queue.push_back(std::move(event));
}

}  // namespace

std::span<const Touch> Touches() {
    return PerRun<State>().touches;
}

const Touch* FirstTouch() {
    return Touches().empty() ? nullptr : &Touches().front();
}

bool WasPressed(Key key) {
    // An empty optional equals no key, so a step without a key gives false.
    return PerRun<State>().key == key;
}

const std::string& TypedText() {
    return PerRun<State>().text;
}

float WheelDelta() {
    return PerRun<State>().wheel;
}

Vec2 WheelPosition() {
    return PerRun<State>().wheelPosition;
}

void FeedTouchDown(int id, Vec2 position) {
    Feed({Event::Kind::TouchDown, id, position});
}

void FeedTouchMove(int id, Vec2 position) {
    Feed({Event::Kind::TouchMove, id, position});
}

void FeedTouchUp(int id, Vec2 position) {
    Feed({Event::Kind::TouchUp, id, position});
}

void FeedCancel() {
    Feed({Event::Kind::Cancel});
}

void FeedKey(Key key) {
    Feed({.kind = Event::Kind::Key, .key = key});
}

void FeedText(std::string_view text) {
    Feed({.kind = Event::Kind::Text, .text = std::string(text)});
}

void FeedWheel(float notches, Vec2 position) {
    Feed({.kind = Event::Kind::Wheel, .position = position, .notches = notches});
}

void HideCursorThisStep() {
    PerRun<State>().cursorHidden = true;
}

bool IsCursorHidden() {
    return PerRun<State>().cursorHidden;
}

void BeginStep() {
    PerRun<State>().BeginStep();
}

}  // namespace engine::Input
