/*
 * Reads the cursor's picture from the X server over a connection opened for each call, so a test
 * may ask from a thread other than the window loop's.
 */
#include "tests/window/ShownCursor.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace tests {

bool IsCursorShown() {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("no X server to ask about the mouse pointer");
    const std::unique_ptr<XFixesCursorImage, decltype(&XFree)> image(XFixesGetCursorImage(display.get()), XFree);
    if (!image) throw std::runtime_error("the X server tells nothing of its cursor");
    // ARGB, one pixel in each unsigned long.
    const std::span pixels(image->pixels, static_cast<std::size_t>(image->width) * image->height);
    // Alpha is bits 24 to 31: 0x80000000 gives 0x80 and counts as shown, 0x00ffffff gives 0. The
    // mask drops whatever a 64-bit long holds above them.
    return std::ranges::any_of(pixels, [](unsigned long pixel) { return (pixel >> 24 & 0xff) != 0; });
}

}  // namespace tests
