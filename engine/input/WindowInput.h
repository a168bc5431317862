#pragma once

namespace engine {

class Graphics;

/// Takes the window's events: feeds touches, the mouse and the keys to Input, and keeps track of the window's state.
class WindowInput {
public:
    explicit WindowInput(Graphics& graphics);

    /// Handles the events that have arrived, after waiting that long for a first one.
    void Poll(int waitMilliseconds = 0);

    bool IsClosed() const { return closed_; }
    /// Minimised, or in the background on a phone.
    bool IsAway() const { return away_; }

private:
    struct Handler;

    Graphics& graphics_;
    bool closed_ = false;
    bool away_ = false;
};

}  // namespace engine
