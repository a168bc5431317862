#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// No display, no OpenGL ES 3, or a picture that cannot be written. Its text is one line for the player.
class GraphicsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct GraphicsOptions {
    std::string title;
    int width = 576;
    int height = 1024;
    /// Otherwise nothing is shown and no display is needed.
    bool visible = true;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Three bytes a pixel (red, green, blue), top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

/// The part of a window that the game fills: all of it from 9:16 to 9:21, and a centred part beyond. Its size is what
/// Screen::SetSize and EngineOptions should get.
Rect Letterbox(int windowWidth, int windowHeight);

/// The window with its OpenGL ES 3 context; it starts SDL's video itself. It draws whichever Engine is running, and
/// may outlive any number of them. Only one exists at a time. All of it throws GraphicsError.
class Graphics {
public:
    explicit Graphics(const GraphicsOptions& options);
    Graphics(const Graphics&) = delete;
    ~Graphics();

    SDL_Window* Window() const;
    /// Sets the screen's size to the window's letterboxed area. Call it once the engine runs, and after a resize.
    void FitScreenToWindow();
    /// From SDL's window coordinates to a screen point.
    Vec2 WindowToScreen(Vec2 windowPoint) const;

    /// Draws every camera into the window.
    void DrawFrame();
    /// Shows what was drawn. It may or may not wait for the display, so the caller still paces the frames.
    void Present();
    /// Waits until the frame is really drawn, for measuring.
    void Finish();

    /// Draws a multisampled frame of the screen's size, apart from the window.
    Picture Capture();
    void SavePng(const std::string& file);

    /// Of the last frame that was drawn or captured.
    FrameStats LastFrame() const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
