/*
 * Measures a string in ems once, then breaks it into lines and shrinks the font until they fit the
 * given room, all within the constructor. As the measurements are in ems, a smaller size needs
 * only new line breaks. Drawing walks the finished lines once per layer, from back to front:
 * shadow, outline, letters.
 */
#include "engine/ui/text/TextBlock.h"

#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/render/Batch.h"
#include "engine/ui/text/Fonts.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
/// From a line's middle down to its baseline: this centres capitals, digits and Chinese characters alike.
constexpr float kBaselineDrop = 0.36f;
/// The part of a line's height that is blank, and may stick out of the room.
constexpr float kBlankHeight = 0.2f;
constexpr float kTolerance = 0.01f;

/// Outlined letters need a little air between them.
constexpr float kSpacingPerOutline = 0.2f;
constexpr float kShrinkStep = 0.96f;
constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEndTag = "</color>";

bool IsIdeographic(char32_t code) {
    return code >= 0x2E80;
}

// The prohibitions come first. As a space may not begin a line, a run of spaces gives one break,
// after its last space.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ，。、；：！？）】》」』”’…%,.;:!?)";
    constexpr std::u32string_view kNeverLast = U"（【《「『“‘(";
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

/// Takes a colour tag off the front of the text, if there is one, and applies it to the stack of open colours.
bool TakeColorTag(std::string_view& text, std::vector<Color>& colors) {
    // An end tag with no open colour falls through and stays in the text as ordinary characters.
    if (text.starts_with(kColorEndTag) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kColorEndTag.size());
        return true;
    }
    if (!text.starts_with(kColorTag)) return false;
    const std::size_t end = text.find('>');
    const auto color =
        end == text.npos ? std::nullopt : ParseColor(text.substr(kColorTag.size(), end - kColorTag.size()));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style, const TextLimits& limits)
    : style_(style), fontSize_(style.size) {
    Parse(text);
    // Without a minimum the loop below lays out once and never shrinks. From 40 with a minimum of
    // 38 it tries 40, 38.4 and 38, and keeps 38 even if that does not fit.
    const float minSize = limits.minSize.value_or(style.size);
    while (!LayOut(limits) && fontSize_ > minSize) fontSize_ = std::max(minSize, fontSize_ * kShrinkStep);
}

void TextBlock::Parse(std::string_view text) {
    std::vector<Color> colors;
    char32_t previous = U'\n';
    while (!text.empty()) {
        if (style_.richText && TakeColorTag(text, colors)) continue;
        const char32_t code = Utf8::TakeFirst(text);
        // Tabs and carriage returns vanish without touching `previous`, so kerning carries across
        // them, as it does across colour tags.
        if (code < U' ' && code != U'\n') continue;
        Character& character = characters_.emplace_back(Character{code});
        if (code != U'\n') {
            character.advance = Fonts::Advance(style_.weight, code) + OutlineEms() * kSpacingPerOutline;
            if (previous != U'\n') character.kerning = Fonts::Kerning(style_.weight, previous, code);
            if (!colors.empty()) character.color = colors.back();
        }
        previous = code;
    }
}

bool TextBlock::LayOut(const TextLimits& limits) {
    const bool wraps = limits.wrap && limits.room.x > 0;
    // Line widths leave out the outline, which takes its thickness at both ends: a room of 200 at
    // size 20 is 10 ems, and an outline of 0.1 ems leaves 9.8 plus the tolerance.
    const bool wordsWhole = BreakLines(wraps ? limits.room.x / fontSize_ - 2 * OutlineEms() + kTolerance
                                             : std::numeric_limits<float>::max());
    // A room of zero or less sets no limit on that axis. One line at size 20 is 24 high and still
    // fits a room of 20, since the excess of 0.2 ems is blank.
    const Vec2 excess = (Size() - limits.room) / fontSize_;
    return wordsWhole && (limits.room.x <= 0 || excess.x <= kTolerance) &&
           (limits.room.y <= 0 || excess.y <= kBlankHeight + kTolerance);
}

// Fills each line as far as it goes, and returns false if a word had to be split, which LayOut
// reports as not fitting. With advances of 1 and a limit of 4, "ab cd" overflows at d, goes back
// to the break before c and gives "ab" and "cd".
bool TextBlock::BreakLines(float maxWidth) {
    lines_.clear();
    bool wordsWhole = true;
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters_.size();) {
        const Character& character = characters_[i];
        if (i > begin && MayBreakBetween(characters_[i - 1].code, character.code)) lastBreak = i;
        width += character.kerning + character.advance;
        if (character.code == U'\n') {
            AddLine(begin, i++);
        } else if (width > maxWidth && character.code != U' ' && i > begin) {
            // A break at or before `begin` is of no use to this line, so the word is cut before
            // the character that overflows. That character is measured again on the next line.
            wordsWhole &= lastBreak > begin;
            if (lastBreak > begin) i = lastBreak;
            AddLine(begin, i);
        } else {
            ++i;
            continue;
        }
        begin = i;
        width = 0;
    }
    // Adds the rest even when it is empty, so text that ends in a newline has a blank last line.
    AddLine(begin, characters_.size());
    return wordsWhole;
}

void TextBlock::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && characters_[end - 1].code == U' ') --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += characters_[i].kerning + characters_[i].advance;
    lines_.push_back({begin, end, width});
}

Vec2 TextBlock::Size() const {
    if (characters_.empty()) return {};
    const float widest = std::ranges::max(lines_, {}, &Line::width).width;
    const float lines = 1 + static_cast<float>(lines_.size() - 1) * style_.lineSpacing;
    return Vec2{widest + 2 * OutlineEms(), lines * kLineHeight} * fontSize_;
}

std::vector<std::u32string> TextBlock::Lines() const {
    std::vector<std::u32string> lines;
    for (const Line& line : lines_) {
        std::u32string& text = lines.emplace_back();
        for (std::size_t i = line.begin; i < line.end; ++i) text += characters_[i].code;
    }
    return lines;
}

template <class ColorOf>
void TextBlock::DrawLayer(Batch& batch, const Rect& area, float outline, ColorOf colorOf) const {
    const float pixelsPerEm = batch.PixelsPerUnit() * fontSize_;
    const float top = area.Max().y - (area.height - Size().y) * (1 - style_.align.point.y);
    Vec2 pen{0, top - (kLineHeight / 2 + kBaselineDrop) * fontSize_};
    for (const Line& line : lines_) {
        const float spare = area.width - (line.width + 2 * OutlineEms()) * fontSize_;
        // Uses the style's outline rather than this layer's, so that the letters land in the
        // middle of their outlines.
        pen.x = area.x + spare * style_.align.point.x + OutlineEms() * fontSize_;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Character& character = characters_[i];
            pen.x += character.kerning * fontSize_;
            const Fonts::GlyphImage& glyph = Fonts::Glyph(style_.weight, character.code, pixelsPerEm, outline);
            const Vec2 corner = pen + glyph.area.Min() * fontSize_;
            const Vec2 size = glyph.area.Size() * fontSize_;
            if (size.x > 0) batch.AddImage({corner.x, corner.y, size.x, size.y}, glyph.region, colorOf(character));
            pen.x += character.advance * fontSize_;
        }
        pen.y -= kLineHeight * style_.lineSpacing * fontSize_;
    }
}

void TextBlock::Draw(Batch& batch, const Rect& area, Color color, Color tint) const {
    const float alpha = color.a * tint.a;
    if (alpha <= 0) return;
    // What lies behind the letters shows through them as they fade, so it fades sooner.
    const Color behind = tint.WithAlpha(alpha * alpha * alpha);
    if (style_.shadow != 0) {
        Rect dropped = area;
        // The drop shrinks with the font: 2 at a style size of 40 becomes 1.5 at 30.
        dropped.y -= style_.shadow * fontSize_ / style_.size;
        const Color shadow = style_.shadowColor.value_or(style_.outlineColor) * behind;
        DrawLayer(batch, dropped, OutlineEms(), [&](const Character&) { return shadow; });
    }
    if (style_.outline > 0)
        DrawLayer(batch, area, OutlineEms(), [&](const Character&) { return style_.outlineColor * behind; });
    DrawLayer(batch, area, 0, [&](const Character& character) {
        // `color` gives up its alpha here because `alpha` already contains it; a tagged colour's
        // own alpha still counts.
        return character.color.value_or(color.WithAlpha(1)) * tint.WithAlpha(alpha);
    });
}

}  // namespace engine
