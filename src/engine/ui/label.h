#pragma once

#include <string>

#include "engine/render/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Rich text in its object's rectangle: by default white, outlined, centred and on one line. What
/// does not fit, and neither wraps nor shrinks, reaches out of the rectangle. Pass outside text
/// through `Literal`.
class Label : public Graphic {
public:
    Label() = default;
    explicit Label(std::string text, const TextStyle& style = {})
        : style(style), block(std::move(text)) {}

    TextStyle style;

    /// With its tags.
    const std::string& Text() const { return block.Text(); }
    void SetText(std::string text);
    /// As it is drawn, from the lower left corner of its rectangle. Good until the next call.
    const TextLayout& LaidOut() const;

    void Draw(Batch& batch, Color tint) const override;
    /// At its full size, without shrinking.
    Vec2 PreferredSize(float width) const override;

private:
    Rect Box() const;

    TextBlock block;
};

}  // namespace engine
