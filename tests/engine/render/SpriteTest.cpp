/*
 * Tests how sprites are measured, rasterised and packed into the atlas pages. Sprite::Region()
 * makes an image at once, unless a RasterQueue::Deferring is alive: then the request waits in the
 * queue and the nearest size that exists is returned. Finished images come out of
 * Atlas::TakeUploads() as blocks of pixels, and the tests use their number and content to see what
 * was made. Most tests replace files through Resources::Override() before the sprite is first
 * loaded.
 */
#include "engine/render/Sprite.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/RasterQueue.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using SpriteTest = tests::EngineTest;
using testing::HasSubstr;

// Ten pixels wide, so that a region's width is ten times its scale: Region(4) is about 40 pixels.
constexpr const char* kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="5"/></svg>)";

float WidthInPixels(const AtlasRegion& region) {
    return (region.uvMax.x - region.uvMin.x) * Atlas::kPageSize;
}

/// As frames that are drawn one after another, until nothing waits.
void WorkThroughTheQueue() {
    // The limit on the rounds makes a queue that never empties fail the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 1000 && RasterQueue::Waiting() > 0; ++frame) {
        RasterQueue::Work(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(RasterQueue::Waiting(), 0);
}

TEST_F(SpriteTest, IsMeasuredAtOnceButRasterisedOnlyAsNeeded) {
    // The size has to be found with a unit, with either kind of quote, and without taking
    // stroke-width for width.
    Resources::Override("sprites/kit/Panel.svg",
                        R"(<svg stroke-width="3" width="100px" height='50' data-border="1 2 3 4"></svg>)");
    const Sprite sprite = Sprite::Require("kit/Panel");
    EXPECT_EQ(sprite.Name(), "Panel");
    EXPECT_EQ(sprite.Size(), Vec2(100, 50));
    EXPECT_EQ(sprite.Border(), Vec4(1, 2, 3, 4));
    EXPECT_FALSE(Sprite::Load("kit/Missing"));
    EXPECT_EQ(Atlas::PageCount(), 0);

    // An image that pops up from nothing must not fill the atlas with a copy for each frame.
    for (int frame = 0; frame <= 100; ++frame) {
        const AtlasRegion region = sprite.Region(static_cast<float>(frame) / 100);
        // The image is 100 wide, so frame 50 asks for scale 0.5 and needs 50 pixels. One pixel
        // less is allowed for rounding; more is fine, as a larger copy may serve several scales.
        EXPECT_GE((region.uvMax.x - region.uvMin.x) * Atlas::kPageSize, static_cast<float>(frame - 1));
    }
    EXPECT_LE(Atlas::TakeUploads().size(), 7u);
    Atlas::Clear();
    // After Clear() the sprite must make its image again rather than return a region of the
    // emptied atlas.
    sprite.Region(1);
    EXPECT_EQ(Atlas::TakeUploads().size(), 1u);
}

TEST_F(SpriteTest, WhileAFrameIsDrawnANewScaleWaitsAndTheNearestStandsIn) {
    Resources::Override("sprites/kit/Dot.svg", kDot);
    const Sprite sprite = Sprite::Require("kit/Dot");
    EXPECT_NEAR(WidthInPixels(sprite.Region(4)), 40, 1);
    EXPECT_NEAR(WidthInPixels(sprite.Region(2)), 20, 1) << "with no painter's frame, at once";
    {
        const RasterQueue::Deferring drawing;
        // Scale 16 needs 160 pixels, but only 40 and 20 exist, so 40 stands in. Asking in three
        // frames must queue the image once, not three times.
        for (int frame = 0; frame < 3; ++frame) EXPECT_NEAR(WidthInPixels(sprite.Region(16)), 40, 1);
        EXPECT_EQ(RasterQueue::Waiting(), 1);
    }
    WorkThroughTheQueue();
    const RasterQueue::Deferring drawing;
    EXPECT_NEAR(WidthInPixels(sprite.Region(16)), 160, 1);
    EXPECT_EQ(RasterQueue::Waiting(), 0);
}

TEST_F(SpriteTest, APreparedSpriteFirstShowsWithoutBeingMade) {
    Resources::Override("sprites/kit/Dot.svg", kDot);
    Sprite::PrepareAll(1);
    EXPECT_GT(RasterQueue::Waiting(), 1);
    EXPECT_TRUE(Atlas::TakeUploads().empty()) << "nothing is made while the frame is drawn";
    WorkThroughTheQueue();
    // Drops the uploads of the prepared images, so that the last check sees only what was made
    // after this point.
    Atlas::TakeUploads();

    Sprite::PrepareAll(1.05f);
    EXPECT_EQ(RasterQueue::Waiting(), 0) << "about the same scale again";
    const RasterQueue::Deferring drawing;
    // At scale 1 the dot would be 10 pixels wide, but no side is made smaller than 16. Scale 3
    // needs 30, which has to wait, so the same 16 pixels are returned.
    EXPECT_NEAR(WidthInPixels(Sprite::Require("kit/Dot").Region(1)), 16, 1) << "no smaller than the least side";
    EXPECT_NEAR(WidthInPixels(Sprite::Require("kit/Dot").Region(3)), 16, 1) << "a stand-in, while one is made";
    EXPECT_TRUE(Atlas::TakeUploads().empty());
}

TEST_F(SpriteTest, ImagesSideBySideGoUpAsOneBlockWithTheirOwnPixels) {
    const std::uint8_t first[] = {10, 10, 10, 10, 10, 10}, second[] = {20, 20, 20, 20, 20, 20, 20, 20};
    const std::vector<std::uint8_t> tall(5 * 40, 30);
    Atlas::AddCoverage(3, 2, first);
    const AtlasRegion beside = Atlas::AddCoverage(4, 2, second);
    Atlas::AddCoverage(5, 40, tall);

    const std::vector<Atlas::Upload> blocks = Atlas::TakeUploads();
    ASSERT_EQ(blocks.size(), 2u) << "the tall one goes up on its own";
    const Atlas::Upload& joined = blocks[0];
    // Each image has a margin of one pixel on every side. The first takes columns 0 to 4 with its
    // pixels in 1 to 3, the second takes 5 to 10 with its pixels in 6 to 9, so the block is 11
    // wide.
    EXPECT_EQ(joined.width, (3 + 2) + (4 + 2));
    const auto pixel = [&](int x, int y) { return joined.rgba[(y * joined.width + x) * 4]; };
    EXPECT_EQ(pixel(1, 1), 10);
    EXPECT_EQ(pixel(4, 1), 0) << "a margin";
    EXPECT_EQ(pixel(6, 2), 20);
    EXPECT_EQ(beside.uvMin.x * Atlas::kPageSize, joined.x + 6);
    // 40 rows and a margin above and below.
    EXPECT_EQ(blocks[1].height, 42);
}

TEST_F(SpriteTest, TheCheckNamesEachBrokenFile) {
    Resources::Override("sprites/NoSize.svg", R"(<svg viewBox="0 0 8 8"/>)");
    // Borders of 5 and 5 do not fit into a width of 8.
    Resources::Override("sprites/WideBorder.svg", R"(<svg width="8" height="8" data-border="5 0 5 0"/>)");
    Resources::Override("materials/Odd.json", R"({"shader": "Chrome"})");
    // ElementsAre also fails on any further entry, so the sprites and materials that are not
    // replaced here have to pass the check as well.
    EXPECT_THAT(CheckSpritesAndMaterials(),
                testing::ElementsAre(HasSubstr("NoSize.svg"), HasSubstr("WideBorder.svg"), HasSubstr("Odd.json")));
}

TEST_F(SpriteTest, AnAtlasPageIsFullOnlyOnceMostOfItHoldsImages) {
    // Mostly glyphs, and now and then a sprite: a page kept in rows as high as their first image was full when about
    // a third of it held images.
    RandomStream random(2);
    // One buffer as large as the largest image serves them all, since only the packing matters
    // here.
    const std::vector<std::uint8_t> coverage(800 * 800);
    long area = 0;
    while (Atlas::PageCount() < 2) {
        const bool glyph = random.Range(0, 10) < 9;
        const int width = glyph ? random.Range(8, 80) : random.Range(20, 800);
        const int height = glyph ? random.Range(10, 100) : random.Range(20, 800);
        Atlas::AddCoverage(width, height, coverage);
        // Margins count as used space, because no other image can have them.
        area += static_cast<long>(width + 2) * (height + 2);
        Atlas::TakeUploads();
    }
    EXPECT_GT(static_cast<double>(area) / (Atlas::kPageSize * Atlas::kPageSize), 0.75);
}

TEST_F(SpriteTest, AtlasImagesKeepTheirOwnPixelsOnceTheUploadsAreDone) {
    RandomStream random(1);
    // Enough for two pages, whatever their size, each image of one shade.
    const int images = 100 * Atlas::kPageSize * Atlas::kPageSize / (1024 * 1024);
    std::vector<std::pair<AtlasRegion, std::uint8_t>> added;
    for (int i = 0; i < images; ++i) {
        // Shades run from 1 to 255 and then start again at 1. Zero is left out because it is what
        // an untouched page holds, so a pixel that was never uploaded counts as spoilt too.
        const auto shade = static_cast<std::uint8_t>(1 + i % 255);
        const std::vector<std::uint8_t> coverage(300 * 300, shade);
        added.emplace_back(Atlas::AddCoverage(random.Range(0, 300), random.Range(0, 300), coverage), shade);
    }
    ASSERT_GT(Atlas::PageCount(), 1);

    // The painter's uploads, in their order, onto pages of one byte a pixel.
    std::vector<std::vector<std::uint8_t>> pages(Atlas::PageCount(),
                                                 std::vector<std::uint8_t>(Atlas::kPageSize * Atlas::kPageSize));
    // The order matters: where two blocks overlap, the later one wins, and that must not cost an
    // image its pixels.
    for (const Atlas::Upload& block : Atlas::TakeUploads()) {
        ASSERT_LE(std::max(block.x + block.width, block.y + block.height), Atlas::kPageSize);
        for (int y = 0; y < block.height; ++y)
            for (int x = 0; x < block.width; ++x)
                pages[block.page][(block.y + y) * Atlas::kPageSize + block.x + x] =
                    block.rgba[(y * block.width + x) * 4];
    }
    int spoilt = 0;
    for (const auto& [region, shade] : added) {
        // Rows count downwards and uvMax.y is taken as the top row of the image, so the corners
        // mix the two ends of the region. Rounding brings the fractions back to whole pixels.
        const glm::ivec2 topLeft = glm::round(Vec2{region.uvMin.x, region.uvMax.y} * Vec2{Atlas::kPageSize});
        const glm::ivec2 bottomRight = glm::round(Vec2{region.uvMax.x, region.uvMin.y} * Vec2{Atlas::kPageSize});
        for (int y = topLeft.y; y < bottomRight.y; ++y)
            for (int x = topLeft.x; x < bottomRight.x; ++x)
                spoilt += pages[region.page][y * Atlas::kPageSize + x] != shade;
    }
    EXPECT_EQ(spoilt, 0) << "pixels of one image overwritten by another's";
}

}  // namespace
}  // namespace engine
