#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A letter's drawing in the main font or in the fall-back.
struct Glyph {
    std::uint16_t index = 0;
    std::uint8_t face = 0;
};

/// Everything that decides a glyph's pixels.
struct GlyphShape {
    /// Steps to a pixel, for `size` and `shift`.
    static constexpr int Steps = 4;

    Glyph glyph;
    /// The em, in steps.
    std::uint16_t size = 0;
    /// How far right of a whole pixel the pen stands, in steps.
    std::uint8_t shift = 0;
    bool bold = false;
    /// The round outline and the copy below it, in place of the letter itself. It is hollow, so
    /// that it does not show through a fading letter.
    bool outline = false;
};

struct GlyphBitmap {
    /// Its lower left corner in pixels from the pen, y up.
    Vec2i corner{0};
    Vec2i size{0};
    /// Row by row from the top, with a clear pixel all round so that filtering keeps soft edges.
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface, the resource "Fonts/Main", with "Fonts/Fallback" for the letters that it
/// lacks. Lengths are in ems and unhinted, so they hold at every size. Throws `ResourceError` when
/// a font cannot be read.
namespace Font {

/// From the baseline to the middle of a line, which is the middle of the capitals.
inline constexpr float Middle = 0.365f;
inline constexpr float LineHeight = 1.2f;
/// How far the outline reaches beyond a letter, and how far below it its copy lies.
inline constexpr float OutlineReach = 0.1f;
inline constexpr float OutlineDrop = 0.07f;
/// What bold adds to the width of strokes and to the advance.
inline constexpr float BoldGain = 0.025f;

/// The font's empty box for a letter that neither font has.
Glyph GlyphOf(char32_t letter);
float Advance(Glyph glyph);
GlyphBitmap Rasterize(const GlyphShape& shape);

}  // namespace Font
}  // namespace engine
