#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace game::theme {

namespace palette {
using engine::Color;

inline constexpr Color Ink = Color::Hex(0x1B1733);
inline constexpr Color Navy = Color::Hex(0x16243F);
inline constexpr Color White = engine::colors::White;
inline constexpr Color Cream = Color::Hex(0xFFF6E5);
inline constexpr Color Brass = Color::Hex(0xFFC233);
inline constexpr Color PaleGold = Color::Hex(0xFFE9A0);
inline constexpr Color PaleBlue = Color::Hex(0xB9D3EE);
inline constexpr Color Brown = Color::Hex(0x6B4030);
inline constexpr Color Green = Color::Hex(0x9BEA4A);
inline constexpr Color Red = Color::Hex(0xFF5247);
inline constexpr Color Cyan = Color::Hex(0x7DF3FF);
inline constexpr Color Sunlight = Color::Hex(0xFFF8D8);

/// Over the screen behind a popup.
inline constexpr Color Dim = Color::Hex(0x0B1028, 0.75f);
/// Over the picture of something that is locked.
inline constexpr Color Veil = Color::Hex(0x2A2E48, 0.72f);
/// Under a thing, or sunk into one.
inline constexpr Color Shade = Ink.WithAlpha(0.45f);
/// Ornaments that barely show on a backdrop.
inline constexpr Color Watermark = White.WithAlpha(0.045f);

inline constexpr Color PressedTint = Color::Hex(0xE0E0E8);
inline constexpr Color DisabledTint = Color::Hex(0x8C8CA0);
}  // namespace palette

/// The colours that buttons, cards and the fills of bars come in.
enum class Hue { Green, Gold, Blue, Red, Violet, Teal, Slate, Grey };

/// The name of a family's sprite in that hue, such as "button_green". The families are "button",
/// "button_large", "card", "card_glow" and "fill".
std::string SpriteName(std::string_view family, Hue hue);

}  // namespace game::theme
