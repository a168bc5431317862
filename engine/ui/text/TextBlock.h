#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace engine {

class Batch;

/// The room that a text has, and what it may do to stay inside. A side of length 0 is unlimited.
struct TextLimits {
    Vec2 room;
    bool wrap = false;
    /// The least font size that it may shrink to; none keeps the style's size.
    std::optional<float> minSize;
};

/// A text broken into lines, ready to be measured or drawn.
class TextBlock {
public:
    TextBlock(std::string_view text, const TextStyle& style, const TextLimits& limits = {});

    /// With the outline.
    Vec2 Size() const;
    float FontSize() const { return fontSize_; }
    /// The characters of each line, without tags.
    std::vector<std::u32string> Lines() const;

    /// Aligned in `area` as the style says. `color` is that of untagged text; `tint` multiplies everything.
    void Draw(Batch& batch, const Rect& area, Color color, Color tint) const;

private:
    /// Lengths are in ems.
    struct Character {
        char32_t code;
        float kerning;  ///< Towards the one before.
        float advance;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin, end;
        float width;
    };

    void Parse(std::string_view text);
    /// False when a word had to be cut.
    bool BreakLines(float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);
    bool LayOut(const TextLimits& limits);
    float OutlineEms() const { return style_.outline / style_.size; }
    template <class ColorOf>
    void DrawLayer(Batch& batch, const Rect& area, float outline, ColorOf colorOf) const;

    TextStyle style_;
    float fontSize_;
    std::vector<Character> characters_;
    std::vector<Line> lines_;
};

}  // namespace engine
