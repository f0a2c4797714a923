#pragma once

#include "content/theme/palette.h"
#include "engine/render/text/text_style.h"

namespace game::theme {

/// A text style with its colour. Start from one of `text` below and vary it:
///
///     text::Body.Sized(36).Left().Tinted(palette::Green)
struct TextLook {
    /// Centred, on one line, and smaller when it would not fit.
    engine::TextStyle style{.shrink = true};
    engine::Color color;

    constexpr TextLook Sized(float size) const { return With(&Style::size, size); }
    constexpr TextLook Left() const { return With(&Style::align, engine::TextAlign::Left); }
    constexpr TextLook Right() const { return With(&Style::align, engine::TextAlign::Right); }
    constexpr TextLook Top() const {
        return With(&Style::verticalAlign, engine::VerticalAlign::Top);
    }
    constexpr TextLook Wrapped() const { return With(&Style::wrap, true); }
    /// Keeps its size and reaches out of its rectangle.
    constexpr TextLook Overflowing() const { return With(&Style::shrink, false); }
    constexpr TextLook WithoutOutline() const { return With(&Style::outline, false); }
    constexpr TextLook Tinted(engine::Color tint) const { return {style, tint}; }
    constexpr TextLook Golden() const {
        constexpr engine::TextGradient Gold{engine::Color::Hex(0xFFF3A0), palette::Brass};
        return With(&Style::gradient, std::optional{Gold});
    }

private:
    using Style = engine::TextStyle;

    template <class Value>
    constexpr TextLook With(Value Style::*field, Value value) const {
        TextLook changed = *this;
        changed.style.*field = value;
        return changed;
    }
};

namespace text {
inline constexpr TextLook Body = TextLook{}.Sized(32);
inline constexpr TextLook Small = Body.Sized(26);
inline constexpr TextLook Counter = Body.Sized(38);
inline constexpr TextLook Heading = Body.Sized(44);
inline constexpr TextLook Title = Body.Sized(64);
inline constexpr TextLook Accent = Body.Tinted(palette::PaleGold);
inline constexpr TextLook Muted = Body.Tinted(palette::PaleBlue);
inline constexpr TextLook Paragraph = Body.Wrapped();
/// Dark print, for cream panels and fields.
inline constexpr TextLook Print = Body.Tinted(palette::Brown).WithoutOutline();
}  // namespace text

}  // namespace game::theme
