#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using SpriteTest = tests::EngineTest;
using testing::HasSubstr;

TEST_F(SpriteTest, IsMeasuredAtOnceButRasterisedOnlyAsNeeded) {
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
        EXPECT_GE((region.uvMax.x - region.uvMin.x) * Atlas::kPageSize, static_cast<float>(frame - 1));
    }
    EXPECT_LE(Atlas::TakeUploads().size(), 7u);
    Atlas::Clear();
    sprite.Region(1);
    EXPECT_EQ(Atlas::TakeUploads().size(), 1u);
}

TEST_F(SpriteTest, TheCheckNamesEachBrokenFile) {
    Resources::Override("sprites/NoSize.svg", R"(<svg viewBox="0 0 8 8"/>)");
    Resources::Override("sprites/WideBorder.svg", R"(<svg width="8" height="8" data-border="5 0 5 0"/>)");
    Resources::Override("materials/Odd.json", R"({"shader": "Chrome"})");
    EXPECT_THAT(CheckSpritesAndMaterials(),
                testing::ElementsAre(HasSubstr("NoSize.svg"), HasSubstr("WideBorder.svg"), HasSubstr("Odd.json")));
}

TEST_F(SpriteTest, AtlasImagesNeverOverlapOrLeaveTheirPage) {
    RandomStream random(1);
    const std::vector<std::uint8_t> coverage(300 * 300);
    for (int i = 0; i < 400; ++i) Atlas::AddCoverage(random.Range(0, 300), random.Range(0, 300), coverage);
    EXPECT_GT(Atlas::PageCount(), 1);
    const std::vector<Atlas::Upload> blocks = Atlas::TakeUploads();
    for (const Atlas::Upload& a : blocks) {
        ASSERT_LE(std::max(a.x + a.width, a.y + a.height), Atlas::kPageSize);
        const auto overlaps = [&](const Atlas::Upload& b) {
            return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                   b.y < a.y + a.height;
        };
        ASSERT_EQ(std::ranges::count_if(blocks, overlaps), 1);
    }
}

}  // namespace
}  // namespace engine
