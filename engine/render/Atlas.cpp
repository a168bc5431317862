#include "engine/render/Atlas.h"

#include <cstring>
#include <stdexcept>

#include "engine/core/RunState.h"

namespace engine::Atlas {
namespace {

constexpr int kMargin = 1;
/// The first rows of a page are kept for the white spot.
constexpr int kReservedRows = 4;
constexpr int kShelfStep = 4;

/// A row of images of about the same height.
struct Shelf {
    int page = 0, y = 0, height = 0, usedWidth = 0;
};

int NextGeneration() {
    // Not per run: no two runs may agree on a generation.
    static int last = 0;
    return ++last;
}

struct State {
    int generation = NextGeneration();
    std::vector<int> usedHeights;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
};

Shelf& FindShelf(State& state, int width, int height) {
    for (Shelf& shelf : state.shelves) {
        const bool snug = height <= shelf.height && shelf.height <= height * 3 / 2 + kShelfStep;
        if (snug && shelf.usedWidth + width <= kPageSize) return shelf;
    }
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto page = std::ranges::find_if(state.usedHeights, [&](int used) { return used + height <= kPageSize; });
    if (page == state.usedHeights.end()) page = state.usedHeights.insert(page, kReservedRows);
    const int y = std::exchange(*page, *page + height);
    return state.shelves.emplace_back(Shelf{static_cast<int>(page - state.usedHeights.begin()), y, height});
}

/// Makes room for an image and its margin, which start out transparent.
Upload& Reserve(int width, int height, std::size_t givenPixels) {
    const bool fits = width >= 0 && height >= 0 && width <= kLargestImage && height <= kLargestImage;
    if (!fits || givenPixels < static_cast<std::size_t>(width * height))
        throw std::invalid_argument("the image does not fit the atlas, or lacks pixels");
    width += 2 * kMargin;
    height += 2 * kMargin;
    State& state = PerRun<State>();
    Shelf& shelf = FindShelf(state, width, height);
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    return state.uploads.emplace_back(
        Upload{shelf.page, x, shelf.y, width, height, std::vector<std::uint8_t>(width * height * 4)});
}

AtlasRegion RegionOf(const Upload& block) {
    const Vec2 bottomLeft{block.x + kMargin, block.y + block.height - kMargin};
    const Vec2 topRight{block.x + block.width - kMargin, block.y + kMargin};
    return {block.page, bottomLeft / Vec2{kPageSize}, topRight / Vec2{kPageSize}};
}

bool Adjoin(const Upload& left, const Upload& right) {
    return left.page == right.page && left.y == right.y && left.x + left.width == right.x;
}

/// One block of blocks that lie side by side.
Upload Joined(std::span<Upload> run) {
    if (run.size() == 1) return std::move(run.front());
    Upload joined{run.front().page, run.front().x, run.front().y, 0, 0};
    for (const Upload& block : run) {
        joined.width += block.width;
        joined.height = std::max(joined.height, block.height);
    }
    joined.rgba.resize(static_cast<std::size_t>(joined.width) * joined.height * 4);
    for (const Upload& block : run) {
        const int left = block.x - joined.x;
        for (int y = 0; y < block.height; ++y)
            std::copy_n(&block.rgba[y * block.width * 4], block.width * 4, &joined.rgba[(y * joined.width + left) * 4]);
    }
    return joined;
}

}  // namespace

AtlasRegion Add(int width, int height, std::span<const std::uint8_t> rgba) {
    Upload& block = Reserve(width, height, rgba.size() / 4);
    if (width == 0 || height == 0) return RegionOf(block);
    for (int y = 0; y < block.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, height - 1);
        for (int x = 0; x < block.width; ++x) {
            const int column = std::clamp(x - kMargin, 0, width - 1);
            std::memcpy(&block.rgba[(y * block.width + x) * 4], &rgba[(row * width + column) * 4], 4);
        }
    }
    return RegionOf(block);
}

AtlasRegion AddCoverage(int width, int height, std::span<const std::uint8_t> coverage) {
    Upload& block = Reserve(width, height, coverage.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memset(&block.rgba[((y + kMargin) * block.width + x + kMargin) * 4], coverage[y * width + x], 4);
    return RegionOf(block);
}

int Generation() {
    return PerRun<State>().generation;
}

bool EmptiedSince(int& seen) {
    return std::exchange(seen, Generation()) != Generation();
}

std::vector<Upload> TakeUploads() {
    std::vector<Upload> blocks = std::exchange(PerRun<State>().uploads, {});
    // Each block costs the driver as much as many pixels, and a frame may bring hundreds of glyphs. Blocks side by
    // side on one shelf become one: what lies below the lower of two is the shelf's, and unused.
    std::vector<Upload> joined;
    for (auto start = blocks.begin(); start != blocks.end();) {
        auto end = std::next(start);
        while (end != blocks.end() && Adjoin(*std::prev(end), *end)) ++end;
        joined.push_back(Joined({start, end}));
        start = end;
    }
    return joined;
}

int PageCount() {
    return static_cast<int>(PerRun<State>().usedHeights.size());
}

void Clear() {
    PerRun<State>() = {};
}

}  // namespace engine::Atlas
