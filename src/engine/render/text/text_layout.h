#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text/font.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_style.h"

namespace engine {

struct PlacedLetter {
    RichLetter letter;
    Glyph glyph;
    /// Its left end on the baseline, from the lower left corner of the box.
    Vec2 pen{0};
    /// Its em.
    float size = 0;
    float advance = 0;

    /// Where its sprite goes, if it has one.
    Rect SpriteArea() const;
};

/// A text set in a box. It does not depend on the window.
struct TextLayout {
    /// In reading order, without line breaks and the spaces at which lines wrap.
    std::vector<PlacedLetter> letters;
    /// Around the lines, which may reach out of the box.
    Rect bounds;
    int lineCount = 0;
    /// The style's size after shrinking.
    float size = 0;
};

/// A side of `box` that is 0 sets no limit, and the text is aligned around it.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace engine
