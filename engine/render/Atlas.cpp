#include "engine/render/Atlas.h"

#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/core/RunState.h"

namespace engine::Atlas {
namespace {

constexpr int kMargin = 1;
/// The first rows of a page are kept for the white spot.
constexpr int kReservedRows = 4;
/// Blocks side by side go up as one when the higher is at most half again as high as the lower, and this many rows,
/// so that little of what goes up is padding.
constexpr int kMostPaddingRows = 4;

/// A stretch of a page's columns whose first free row is the same: the pages fill from the top down, each image on
/// the lowest ground it fits, which packs images of every height tightly. Shelves, each as high as its first image,
/// filled a page when a quarter to a third of it held images.
struct Ground {
    int x = 0, width = 0, y = 0;
};

int NextGeneration() {
    // Not per run: no two runs may agree on a generation.
    static int last = 0;
    return ++last;
}

struct State {
    int generation = NextGeneration();
    /// Each page's ground from left to right.
    std::vector<std::vector<Ground>> pages;
    std::vector<Upload> uploads;
};

struct Place {
    int page = 0, x = 0, y = 0;
};

/// The lowest place on a page for an image, of the leftmost when two are as low; none when it does not fit.
std::optional<Place> LowestPlace(const std::vector<Ground>& ground, int width, int height) {
    std::optional<Place> best;
    for (auto first = ground.begin(); first != ground.end() && first->x + width <= kPageSize; ++first) {
        int y = 0;
        for (auto under = first; under != ground.end() && under->x < first->x + width; ++under)
            y = std::max(y, under->y);
        if (y + height <= kPageSize && (!best || y < best->y)) best = Place{0, first->x, y};
    }
    return best;
}

/// Raises the ground under an image placed there.
void Build(std::vector<Ground>& ground, Place place, int width, int height) {
    const int end = place.x + width;
    std::vector<Ground> raised;
    const auto add = [&](Ground stretch) {
        if (stretch.width <= 0) return;
        Ground* last = raised.empty() ? nullptr : &raised.back();
        if (last && last->y == stretch.y && last->x + last->width == stretch.x)
            last->width += stretch.width;
        else
            raised.push_back(stretch);
    };
    bool built = false;
    for (const Ground& stretch : ground) {
        const int stretchEnd = stretch.x + stretch.width;
        add({stretch.x, std::min(stretchEnd, place.x) - stretch.x, stretch.y});
        if (!built && stretchEnd > place.x) {
            add({place.x, width, place.y + height});
            built = true;
        }
        const int from = std::max(stretch.x, end);
        add({from, stretchEnd - from, stretch.y});
    }
    ground = std::move(raised);
}

Place FindPlace(State& state, int width, int height) {
    for (std::size_t page = 0; page < state.pages.size(); ++page)
        if (std::optional<Place> place = LowestPlace(state.pages[page], width, height)) {
            place->page = static_cast<int>(page);
            return *place;
        }
    state.pages.push_back({Ground{0, kPageSize, kReservedRows}});
    return {static_cast<int>(state.pages.size()) - 1, 0, kReservedRows};
}

/// Makes room for an image and its margin, which start out transparent.
Upload& Reserve(int width, int height, std::size_t givenPixels) {
    const bool fits = width >= 0 && height >= 0 && width <= kLargestImage && height <= kLargestImage;
    if (!fits || givenPixels < static_cast<std::size_t>(width * height))
        throw std::invalid_argument("the image does not fit the atlas, or lacks pixels");
    width += 2 * kMargin;
    height += 2 * kMargin;
    State& state = PerRun<State>();
    const Place place = FindPlace(state, width, height);
    Build(state.pages[place.page], place, width, height);
    return state.uploads.emplace_back(
        Upload{place.page, place.x, place.y, width, height, std::vector<std::uint8_t>(width * height * 4)});
}

AtlasRegion RegionOf(const Upload& block) {
    const Vec2 bottomLeft{block.x + kMargin, block.y + block.height - kMargin};
    const Vec2 topRight{block.x + block.width - kMargin, block.y + kMargin};
    return {block.page, bottomLeft / Vec2{kPageSize}, topRight / Vec2{kPageSize}};
}

/// Whether two blocks lie side by side and are about as high.
bool Adjoin(const Upload& left, const Upload& right) {
    const auto [lower, higher] = std::minmax(left.height, right.height);
    return left.page == right.page && left.y == right.y && left.x + left.width == right.x &&
           higher <= lower * 3 / 2 + kMostPaddingRows;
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
    // side become one. What it holds below the lower of two was free ground when that one was placed: nothing placed
    // before lies there, and what is placed there later goes up after it.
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
    return static_cast<int>(PerRun<State>().pages.size());
}

void Clear() {
    PerRun<State>() = {};
}

}  // namespace engine::Atlas
