#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The images that are wanted but not needed in this frame: a copy at a new scale of an image that is shown already,
/// and the images that a window may show when it first opens. Drawing takes a stand-in from the atlas and asks here
/// for the rest. Their pixels are made on a thread of their own, and the painter puts them into the atlas after a
/// frame, so that no frame waits for a whole window's images. Main thread only, and for one run.
namespace engine::RasterQueue {

/// Four bytes a pixel, as Atlas::Add takes them.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    /// Why it could not be made; empty when it was.
    std::string error;
};

/// Runs on the other thread: it may use nothing but what it holds.
using Make = std::function<Pixels()>;
/// Runs on the main thread after drawing, with what `make` gave; with nothing when there is no `make`, which does it
/// all on the main thread.
using Place = std::function<void(Pixels)>;

/// True while a painter draws a frame and will work the queue after it; otherwise, as in a picture that must be
/// exact or in a run without graphics, images are made at once.
bool MayDefer();
/// For an image that stands in for another in the present frame. `owner` and `key` name the wanted image: asking
/// again only keeps the wish alive. A wish that no frame has repeated lately lapses, as an image that is scaled up
/// passes through sizes that are shown for one frame only.
void Ask(const void* owner, std::uint64_t key, Make make, Place place);
/// For an image that nothing shows yet. These come after every wish.
void Prepare(Make make, Place place);
/// The wishes and preparations that wait or are being made.
int Waiting();

// For the code that draws a frame.

/// Drawing may defer images while this lives.
class Deferring {
public:
    Deferring();
    Deferring(const Deferring&) = delete;
    ~Deferring();
};

/// Places what is made, hands on the latest wishes first, and spends at most about `budget` on the work that
/// belongs to the main thread. Then the next frame begins, and the wishes that it does not repeat lapse.
void Work(std::chrono::nanoseconds budget);

}  // namespace engine::RasterQueue
