#pragma once

namespace engine {

class Graphics;

/// Takes the window's events: feeds touches, the mouse and the keys to Input, and keeps track of the window's state.
class WindowInput {
public:
    explicit WindowInput(Graphics& graphics);
    /// Leaves the mouse pointer shown.
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;

    /// Handles the events that have arrived, after waiting that long for a first one.
    void Poll(int waitMilliseconds = 0);

    bool IsClosed() const { return closed_; }
    /// Minimised, or in the background on a phone.
    bool IsAway() const { return away_; }

    /// Hides or shows the mouse pointer, as the steps so far have asked (Input::HideCursorThisStep).
    void ShowCursorAsAsked();

private:
    struct Handler;

    Graphics& graphics_;
    bool closed_ = false;
    bool away_ = false;
    bool cursorHidden_ = false;
};

}  // namespace engine
