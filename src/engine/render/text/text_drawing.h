#pragma once

#include "engine/render/text/text_layout.h"

namespace engine {

class Batch;
struct Material;

/// Where a layout is drawn, and how finely.
struct TextPlacement {
    /// From the layout's box to the world.
    Mat4 matrix{1};
    /// Pixels that one unit of the layout covers.
    float pixelsPerUnit = 1;
    /// For upright, unscaled text whose box starts on a pixel: glyphs are made at exactly their
    /// size and laid on the window's pixels. Other text uses the next of a few sizes, so that a
    /// tween or a change of distance does not fill the glyph sheet.
    bool onPixels = false;
};

struct TextColors {
    /// Of the letters. A tag replaces it but for its alpha, which fades the whole text.
    Color text;
    /// Multiplies everything.
    Color tint;
    const Material* material = nullptr;
};

void DrawText(Batch& batch, const TextLayout& layout, const TextStyle& style,
              const TextPlacement& placement, const TextColors& colors);

}  // namespace engine
