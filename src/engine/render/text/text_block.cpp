/*
 * Compares the box and the style settings that move letters with those of the last layout, so a
 * change of gradient or outline colour alone costs no new one.
 */
#include "engine/render/text/text_block.h"

#include <tuple>

namespace engine {
namespace {

/// The parts of a style that move letters.
auto Setting(const TextStyle& style) {
    // A setting that moves letters must be listed here, or changing it would keep the old layout.
    return std::tie(style.size, style.align, style.verticalAlign, style.wrap, style.shrink,
                    style.minSize, style.lineSpacing);
}

}  // namespace

struct TextBlock::Cached {
    TextStyle style;
    Vec2 box;
    TextLayout layout;
};

void TextBlock::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    cached.reset();
}

const TextLayout& TextBlock::LaidOut(const TextStyle& style, Vec2 box) const {
    if (!cached || cached->box != box || Setting(cached->style) != Setting(style)) {
        // Replaces the shared object and does not alter it, so copies of this block keep their
        // layout.
        cached = std::make_shared<Cached>(Cached{style, box, LayOutText(text, style, box)});
    }
    return cached->layout;
}

}  // namespace engine
