#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.h"

namespace engine {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// From the top of the capitals to the baseline of each line.
struct TextGradient {
    Color top;
    Color bottom;
};

/// How a text is set and painted. Sizes are in the units of its object.
struct TextStyle {
    /// The em.
    float size = 32;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines between words to stay within the width.
    bool wrap = false;
    /// Sets the text smaller when it would not fit, down to `minSize`.
    bool shrink = false;
    float minSize = 12;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;

    /// A round outline, with a copy of it a little lower.
    bool outline = true;
    Color outlineColor = Color::Hex(0x1B1733);
    /// Multiplies the colour of the letters that no tag colours.
    std::optional<TextGradient> gradient;
};

}  // namespace engine
