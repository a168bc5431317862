/*
 * Owns the window, the OpenGL ES context and the painter, and brings frames to the window or into
 * a picture. Device builds them in order: video, surface, painter. For the window,
 * FitScreenToWindow sets the screen to the letterboxed area, DrawFrame draws into that area and
 * then spends spare time on waiting images, and Present shows the result. Capture instead draws at
 * the screen's size into a framebuffer of its own, and SavePng writes that to a file. Failures are
 * thrown as GraphicsError.
 */
#include "engine/render/Graphics.h"

#include <array>
#include <optional>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/render/GlPainter.h"
#include "engine/render/RasterQueue.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// The drawn area stays between 9:16 and 9:21; Letterbox leaves bars beyond that.
constexpr int kAspectWidth = 9, kShortestAspectHeight = 16, kTallestAspectHeight = 21;
constexpr int kSamples = 4;
constexpr int kLeastWindowWidth = 180, kLeastWindowHeight = 320;
/// Spent after each frame on images that are wanted soon; a frame of the home screen leaves more than this spare.
constexpr std::chrono::microseconds kRasterTimePerFrame{3000};

// Reads SDL's last error, so call it before another SDL call can replace that text.
[[noreturn]] void Fail(std::string_view what) {
    throw GraphicsError(Format("{0}: {1}", what, SDL_GetError()));
}

/// SDL's video, for as long as this lives.
class Video {
public:
    explicit Video(bool visible) {
        // A hint outlives the video that it was set for.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // The override priority wins even over an environment variable. The hints set at normal
        // priority below give way to one.
        if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#if defined(__linux__) && !defined(__ANDROID__)
        // Without that folder Wayland cannot work, and its library would add a complaint of its own to ours.
        if (visible && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
        // Signals are the program's business: SDL would turn them into events that a tool never reads.
        if (!visible) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
        // Without a display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named through the hint or the environment is accepted even if it shows nothing;
        // only one that SDL fell back on is refused.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // A constructor that throws gets no destructor call, so the video must be shut down by
            // hand here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw GraphicsError("Cannot open the display: no X11 or Wayland desktop was found");
        }
    }
    Video(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

/// A hidden window with a current context; false when the system cannot make one.
struct Surface {
    // The attributes must be set before the window is created, since they choose its pixel format.
    // If either step fails, context stays null and the Surface tests as false.
    Surface(const GraphicsOptions& options, int samples) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window.reset(SDL_CreateWindow(
            options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
    }
    explicit operator bool() const { return context != nullptr; }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    // Declared after window so that it is destroyed first, while its window still exists.
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

/// A portrait window is taller than many a laptop's screen.
void ShrinkToDisplay(SDL_Window* window, int width, int height) {
    constexpr int kTitleBarRoom = 48;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0 || height <= room.h) return;
    // On a display with 800 usable units of height, a 540 x 960 window becomes 800 - 48 = 752 high
    // and 540 * 752 / 960 = 423 wide, which keeps its shape.
    const int fittingHeight = std::max(kLeastWindowHeight, room.h - kTitleBarRoom);
    SDL_SetWindowSize(window, width * fittingHeight / height, fittingHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool IsSoftwareDriver() {
    // Needs a current context. A driver that gives no name counts as software, which rules out
    // multisampling.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return !name || Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "SwiftShader");
}

/// A framebuffer apart from the window, bound for drawing when it is made.
class RenderTarget {
public:
    // Binds for drawing only, so a target bound for reading stays so. With 0 samples the storage
    // is single-sampled, as reading pixels back requires.
    RenderTarget(int width, int height, int samples) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(buffers_.size(), buffers_.data());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
            glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(buffers_.size(), buffers_.data());
    }

    void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_); }

private:
    GLuint framebuffer_ = 0;
    std::array<GLuint, 2> buffers_{};
};

Picture ReadPicture(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // Reads from the framebuffer bound for reading. RGBA in bytes is a combination that OpenGL ES
    // supports for such buffers; alpha is dropped in the copy below.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Picture picture{width, height, std::vector<std::uint8_t>(rgba.size() / 4 * 3)};
    std::uint8_t* out = picture.rgb.data();
    // OpenGL's rows start at the bottom and the picture's at the top, so the rows are copied in
    // reverse.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) out = std::copy_n(&rgba[(static_cast<std::size_t>(y) * width + x) * 4], 3, out);
    return picture;
}

}  // namespace

// A 1920 x 1080 window is too wide: the width becomes 1080 * 9 / 16, rounded to 608, with 656
// pixels left at each side. A 900 x 2400 window is too tall: the height becomes 900 * 21 / 9 =
// 2100, with bars of 150. Neither side falls below 1, even for an empty window.
Rect Letterbox(int windowWidth, int windowHeight) {
    const auto rounded = [](int size, int numerator, int denominator) {
        return (size * numerator + denominator / 2) / denominator;
    };
    const int width = std::max(1, std::min(windowWidth, rounded(windowHeight, kAspectWidth, kShortestAspectHeight)));
    const int height = std::max(1, std::min(windowHeight, rounded(windowWidth, kTallestAspectHeight, kAspectWidth)));
    // The halving is done in whole numbers, so the area starts on a whole pixel.
    const Vec4 area{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
    return {area.x, area.y, area.z, area.w};
}

// The order of the members matters: they are destroyed in reverse, so the painter goes before the
// context it used, and the window before SDL's video.
struct Graphics::Device {
    explicit Device(const GraphicsOptions& options) : video(options.visible) {
        // The first surface has no multisampling and also serves to ask which driver is at work. A
        // visible window on a hardware driver is then made anew with kSamples, or plain again if
        // that fails. Each emplace destroys the surface before it.
        if (!surface.emplace(options, 0)) Fail("Cannot start OpenGL ES 3");
        // Multisampling is too slow in software.
        if (options.visible && !IsSoftwareDriver() && !surface.emplace(options, kSamples) &&
            !surface.emplace(options, 0))
            Fail("Cannot start OpenGL ES 3");
        // Made last, because its shaders, buffers and textures belong to the context that was
        // finally kept.
        painter.emplace();
    }

    glm::ivec2 PixelSize() const {
        glm::ivec2 size;
        // In pixels, which can outnumber the window's own units on a dense display.
        SDL_GL_GetDrawableSize(surface->window.get(), &size.x, &size.y);
        return size;
    }
    Rect Area() const { return Letterbox(PixelSize().x, PixelSize().y); }

    Video video;
    std::optional<Surface> surface;
    std::optional<GlPainter> painter;
    FrameStats lastFrame;
};

Graphics::Graphics(const GraphicsOptions& options) : device_(std::make_unique<Device>(options)) {
    if (!options.visible) return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(Window(), kLeastWindowWidth, kLeastWindowHeight);
    ShrinkToDisplay(Window(), options.width, options.height);
    // Shown only after its size is settled, so that the window does not visibly jump.
    SDL_ShowWindow(Window());
}

// Defined here, where Device is a complete type, as the unique_ptr needs for deleting it.
Graphics::~Graphics() = default;

SDL_Window* Graphics::Window() const {
    return device_->surface->window.get();
}

// Cameras take their aspect and pixel sizes from Screen, so this has to run again after the window
// changes size.
void Graphics::FitScreenToWindow() {
    const Rect area = device_->Area();
    Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
}

Vec2 Graphics::WindowToScreen(Vec2 windowPoint) const {
    glm::ivec2 windowSize;
    SDL_GetWindowSize(Window(), &windowSize.x, &windowSize.y);
    const Vec2 pixelSize{device_->PixelSize()};
    const Vec2 pixel = windowPoint * pixelSize / Vec2{glm::max(windowSize, 1)};
    // Flips y and takes off the bars. In a 960 x 540 window with 1920 x 1080 pixels, (480, 270)
    // becomes pixel (960, 540), and less the bar of 656 it is (304, 540), the middle of the 608
    // wide screen. Points on the left or lower bar come out negative.
    return Vec2{pixel.x, pixelSize.y - pixel.y} - device_->Area().Min();
}

void Graphics::DrawFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    {
        // Lives only for this block, so that it has ended before Work runs.
        const RasterQueue::Deferring deferring;
        device_->lastFrame = device_->painter->DrawFrame(device_->Area());
    }
    RasterQueue::Work(kRasterTimePerFrame);
    // Only once the images are made: reading the largest template takes some 6 ms.
    if (RasterQueue::Waiting() == 0) Template::LoadNextAhead();
}

void Graphics::Present() {
    SDL_GL_SwapWindow(Window());
}

void Graphics::Finish() {
    glFinish();
}

Picture Graphics::Capture() {
    const int width = Screen::Width(), height = Screen::Height();
    // Its constructor leaves it bound for drawing, which is how the painter's output lands in it.
    const RenderTarget multisampled(width, height, kSamples);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(Format("The graphics driver cannot draw a picture of {0} x {1}", width, height));
    device_->lastFrame = device_->painter->DrawFrame({0, 0, static_cast<float>(width), static_cast<float>(height)});

    // glReadPixels cannot read a multisampled framebuffer, so the samples are first merged into
    // this plain one. Making it also binds it as the target of the blit.
    const RenderTarget resolved(width, height, 0);
    multisampled.BindForReading();
    // Merging samples requires source and target rectangles of the same size, hence no scaling
    // here.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved.BindForReading();
    return ReadPicture(width, height);
}

void Graphics::SavePng(const std::string& file) {
    // The SDL surface borrows these pixels without copying them, so picture must be declared first
    // and outlive it.
    Picture picture = Capture();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgb.data(), picture.width, picture.height, 24, picture.width * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("Cannot write " + file);
}

FrameStats Graphics::LastFrame() const {
    return device_->lastFrame;
}

}  // namespace engine
