/*
 * Checks how text is broken into lines and shrunk to its room, how glyph images come out of
 * RasterQueue, and what a missing font reports. The glyph test depends on its order: prepare the
 * language, work the queue empty, ask for new sizes, then work again.
 */
#include <cstdlib>

#include "engine/core/Resources.h"
#include "engine/render/RasterQueue.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextBlock.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using TextTest = tests::EngineTest;
using Lines = std::vector<std::u32string>;

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // 88 units hold four Chinese characters of 20. The comma may not begin a line, so it takes a
    // character down with it. A word that is too long is cut, a colour tag takes no room, and the
    // unfinished UTF-8 sequence at the end becomes one question mark.
    const std::pair<std::string_view, Lines> cases[] = {
        {"Merge two swords", {U"Merge", U"two", U"swords"}},
        {"a\r\n\nb", {U"a", U"", U"b"}},
        {"合成两个相同士兵", {U"合成两个", U"相同士兵"}},
        {"合成士兵，变强", {U"合成士", U"兵，变强"}},
        {"0000000000", {U"0000000", U"000"}},
        {"<color=#34FF00>+5%</color> hp", {U"+5% hp"}},
        {"1<2 \xE4\xB8", {U"1<2 ?"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextBlock(text, {.size = 20}, {.room = {88, 0}, .wrap = true}).Lines(), lines) << text;
}

TEST_F(TextTest, TextShrinksOnlyAsFarAsItMust) {
    const TextStyle style{.size = 40, .outline = 4};
    const TextLimits limits{.room = {200, 40}, .minSize = 12};
    EXPECT_EQ(TextBlock("Fight", style, limits).FontSize(), 40);
    // The accepted widths run from 189.5 to 200.5, so the text has to shrink to nearly the full
    // room and no further.
    EXPECT_NEAR(TextBlock("Recommended power", style, limits).Size().x, 195, 5.5);
    EXPECT_EQ(TextBlock(std::string(200, 'x'), style, limits).FontSize(), 12);
    // With wrapping on and a smaller size allowed, the single word shrinks rather than being cut.
    EXPECT_EQ(TextBlock("Achievements", style, {.room = {200, 400}, .wrap = true, .minSize = 12}).Lines().size(), 1u);
}

TEST_F(TextTest, AGlyphAtANewSizeOrOutlineWaitsWhileTheNearestStandsIn) {
    const auto pixelWidth = [](const Fonts::GlyphImage& glyph) {
        return (glyph.region.uvMax.x - glyph.region.uvMin.x) * Atlas::kPageSize;
    };
    const auto work = [] {
        // The limit makes a queue that never empties fail the test instead of hanging it.
        for (int frame = 0; frame < 10'000 && RasterQueue::Waiting() > 0; ++frame) RasterQueue::Work({});
    };
    Fonts::PrepareLanguage();
    EXPECT_GT(RasterQueue::Waiting(), 2 * 94) << "every printable character, in both weights";
    work();
    Atlas::TakeUploads();

    // While this lives, a glyph that has no image of the wanted kind is queued and not made on the
    // spot.
    const RasterQueue::Deferring drawing;
    const Fonts::GlyphImage prepared = Fonts::Glyph(FontWeight::Black, U'W', 20, 0);
    // Each wants another image, and gets the prepared one until it is made.
    const std::pair<float, float> sizesAndOutlines[] = {{40, 0}, {20, 0.1f}, {100, 0.05f}};
    for (const auto& [pixelsPerEm, outline] : sizesAndOutlines) {
        const Fonts::GlyphImage& standIn = Fonts::Glyph(FontWeight::Black, U'W', pixelsPerEm, outline);
        EXPECT_EQ(standIn.region.uvMin, prepared.region.uvMin) << pixelsPerEm << " " << outline;
    }
    EXPECT_TRUE(Atlas::TakeUploads().empty());
    EXPECT_EQ(RasterQueue::Waiting(), 3);
    work();
    EXPECT_GT(pixelWidth(Fonts::Glyph(FontWeight::Black, U'W', 40, 0)), pixelWidth(prepared) * 1.5f);
    EXPECT_GT(Fonts::Glyph(FontWeight::Black, U'W', 20, 0.1f).area.width, prepared.area.width);
    EXPECT_EQ(RasterQueue::Waiting(), 0);
}

TEST_F(TextTest, AMissingFontNamesItsPackage) {
    setenv("TARNWICK_FONTS", saveDir_.Path().c_str(), 1);
    std::string problem;
    try {
        Fonts::Require();
    } catch (const ContentError& error) {
        // The text is kept and checked after unsetenv, as the variable would otherwise reach later
        // tests in the same process.
        problem = error.what();
    }
    unsetenv("TARNWICK_FONTS");
    EXPECT_TRUE(problem.ends_with("install the package fonts-lato")) << problem;
}

}  // namespace
