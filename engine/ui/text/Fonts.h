#pragma once

#include "engine/render/Atlas.h"
#include "engine/ui/TextStyle.h"

/// Lato, with WenQuanYi Micro Hei for the characters that it lacks. A font is opened when it is first needed; a
/// missing one throws a ContentError that names its package. Lengths are in ems: multiples of the font's size.
namespace engine::Fonts {

/// Opens every font now, so that a missing one stops the start rather than the game.
void Require();

float Advance(FontWeight weight, char32_t character);
float Kerning(FontWeight weight, char32_t left, char32_t right);

struct GlyphImage {
    /// From the pen's place on the baseline; empty for a blank.
    Rect area;
    AtlasRegion region;
};

/// A white image of the character, grown by `outline` on all sides, that looks sharp at `pixelsPerEm` on the screen.
/// Call it only while drawing.
const GlyphImage& Glyph(FontWeight weight, char32_t character, float pixelsPerEm, float outline);

/// Has an image made, a few in each frame, of every character of the current language's texts and of every
/// printable ASCII character, in both weights, so that a label that first shows one has a stand-in at once. Call it
/// while drawing; asking again for the same language changes nothing.
void PrepareLanguage();

}  // namespace engine::Fonts
