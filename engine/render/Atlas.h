#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Where an image lies in the atlas.
struct AtlasRegion {
    int page = 0;
    /// The texture coordinates of the image's bottom left and top right corners.
    Vec2 uvMin, uvMax;

    /// For a point of the image, from (0, 0) at its bottom left to (1, 1).
    Vec2 Uv(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
};

/// The few large textures that hold every sprite and glyph, so that they can share a draw call. It needs no graphics:
/// new images wait here until a frame is drawn. Add images only while drawing, so that an undrawn run pays nothing.
namespace Atlas {

/// Room for what the game shows on one page, so that a window's sprites and glyphs share a draw call: with pages of
/// 2048, the shop's first frames took three times as many.
inline constexpr int kPageSize = 4096;
inline constexpr int kLargestImage = 2040;

/// Four bytes a pixel (red, green, blue, alpha), premultiplied, top row first. Its edge pixels are repeated around it,
/// so that no neighbour bleeds in.
AtlasRegion Add(int width, int height, std::span<const std::uint8_t> rgba);
/// A white image from one byte of coverage a pixel, as for a glyph. It has a transparent margin.
AtlasRegion AddCoverage(int width, int height, std::span<const std::uint8_t> coverage);
/// Changes when the atlas has been emptied, which happens only between frames. Older regions are void then.
int Generation();
/// Whether the atlas has been emptied since `seen` was noted, which is then brought up to date; for a cache of
/// regions that has to forget them.
bool EmptiedSince(int& seen);

/// A block of pixels that is not on its page's texture yet.
struct Upload {
    int page = 0, x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// For the code that draws a frame.

/// Every page is solid white at this texture coordinate.
inline const Vec2 kWhiteUv{1.5f / kPageSize};
std::vector<Upload> TakeUploads();
int PageCount();
void Clear();

}  // namespace Atlas
}  // namespace engine
