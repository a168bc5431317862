/*
 * Turns SDL events into Feed calls on Input and into the closed and away flags. Poll drains SDL's
 * queue through a Handler, which sorts the events by kind, converts window positions to screen
 * positions and gives the mouse a touch id of its own. What is fed takes effect only when Input
 * begins its next step. The pointer goes the other way: ShowCursorAsAsked passes on to SDL what
 * the latest step has asked of Input.
 */
#include "engine/input/WindowInput.h"

#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

/// Fingers have ids of 0 and above.
constexpr int kMouseTouch = -1;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        // Codes up to Delete are plain characters and equal Key's own values, such as 'f' or 27
        // for Escape. SDL's codes for keys without a character, such as F1, are far larger and
        // give nothing.
        default: return code > 0 && code <= SDLK_DELETE ? std::optional{static_cast<Key>(code)} : std::nullopt;
    }
}

}  // namespace

struct WindowInput::Handler {
    WindowInput& window;

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: window.closed_ = true; break;
            case SDL_APP_WILLENTERBACKGROUND: Leave(); break;
            case SDL_APP_DIDENTERFOREGROUND: window.away_ = false; break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: Handle(event.button); break;
            case SDL_MOUSEMOTION: Input::FeedTouchMove(kMouseTouch, ToScreen(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL:
                Input::FeedWheel(event.wheel.preciseY, ToScreen(event.wheel.mouseX, event.wheel.mouseY));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: Handle(event.tfinger); break;
            case SDL_KEYDOWN: Handle(event.key); break;
            case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: Leave(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: window.away_ = false; break;
            // Only the touches end here; a window without the focus does not count as away.
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::FeedCancel(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: window.graphics_.FitScreenToWindow(); break;
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const auto feed = event.state == SDL_PRESSED ? Input::FeedTouchDown : Input::FeedTouchUp;
        feed(kMouseTouch, ToScreen(event.x, event.y));
    }

    void Handle(const SDL_TouchFingerEvent& event) {
        int width = 0, height = 0;
        // SDL gives a finger's position as a fraction of the window, so 0.5 across a window 800
        // wide becomes 400.
        SDL_GetWindowSize(window.graphics_.Window(), &width, &height);
        const auto feed = event.type == SDL_FINGERDOWN ? Input::FeedTouchDown
                          : event.type == SDL_FINGERUP ? Input::FeedTouchUp
                                                       : Input::FeedTouchMove;
        // The mask clears the sign bit, so that no finger can share the id of kMouseTouch.
        feed(static_cast<int>(event.fingerId & SDL_MAX_SINT32), ToScreen(event.x * width, event.y * height));
    }

    void Handle(const SDL_KeyboardEvent& event) {
        const std::optional<Key> key = KeyOf(event.keysym.sym);
        // A held back key would open and close its dialog many times a second.
        if (key && !(event.repeat && key == Key::Escape)) Input::FeedKey(*key);
    }

    // Touches are cancelled as well, because their releases may not reach a window that is out of
    // sight, and they would then stay held.
    void Leave() {
        window.away_ = true;
        Input::FeedCancel();
    }

    Vec2 ToScreen(float x, float y) const { return window.graphics_.WindowToScreen({x, y}); }
};

WindowInput::WindowInput(Graphics& graphics) : graphics_(graphics) {
    // A finger must not arrive a second time as the mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window the focus also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

WindowInput::~WindowInput() {
    if (cursorHidden_) SDL_ShowCursor(SDL_ENABLE);
}

void WindowInput::Poll(int waitMilliseconds) {
    // Given a null event, SDL only waits and leaves what arrives in its queue, where the loop
    // below finds it.
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handler{*this}.Handle(event);
}

void WindowInput::ShowCursorAsAsked() {
    // cursorHidden_ is what SDL was last told, so SDL is called only when the wish has changed.
    if (Input::IsCursorHidden() == cursorHidden_) return;
    cursorHidden_ = !cursorHidden_;
    SDL_ShowCursor(cursorHidden_ ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace engine
