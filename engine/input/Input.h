#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Held, Ended, Cancelled };

/// A finger on the screen. The left mouse button counts as one while it is held.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the previous step.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Escape is also a phone's back key. A key that prints is its lower-case character: `Key{'f'}`.
enum class Key { Backspace = '\b', Enter = '\r', Escape = 27, Space = ' ', Delete = 127, Left, Right, Up, Down };

/// What the player does in this step. However fast events arrive, a touch is Began for one step, Ended or Cancelled
/// for a later one, and absent from the step after that; a new touch begins no sooner than the step after that.
namespace Input {

/// Oldest first.
std::span<const Touch> Touches();
/// Null when nothing touches the screen.
const Touch* FirstTouch();
/// True in the one step in which the key goes down, or repeats. A step has either one key or typed text.
bool WasPressed(Key key);
/// UTF-8.
const std::string& TypedText();
/// Notches of the mouse wheel, positive away from the player, and where the mouse was.
float WheelDelta();
Vec2 WheelPosition();

// What the game asks of the window's mouse pointer.

/// Hides the mouse pointer until the next step begins. Ask again in each step for as long as it should stay hidden:
/// then it comes back however that ends, even when whoever asked is gone.
void HideCursorThisStep();
/// What the window shows between steps.
bool IsCursorHidden();

// Events from the window or from a driver. They wait in order for the coming steps.

void FeedTouchDown(int id, Vec2 position);
void FeedTouchMove(int id, Vec2 position);
void FeedTouchUp(int id, Vec2 position);
/// Cancels every touch, as when the window loses the focus.
void FeedCancel();
void FeedKey(Key key);
void FeedText(std::string_view text);
void FeedWheel(float notches, Vec2 position);

/// Called by the frame loop.
void BeginStep();

}  // namespace Input
}  // namespace engine
