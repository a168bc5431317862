#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

enum class FontWeight { Black, Bold };

/// How a text looks, apart from its colour. Lengths are in the units of the label's own space.
struct TextStyle {
    float size = 32;
    FontWeight weight = FontWeight::Black;
    Alignment align;
    float lineSpacing = 1;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far the shadow drops.
    float shadow = 0;
    /// The outline's colour when there is none.
    std::optional<Color> shadowColor;
    /// Reads <color=#RRGGBB>...</color>.
    bool richText = true;

    void Describe(Fields& fields);
};

}  // namespace engine
