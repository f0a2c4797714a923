#pragma once

#include "engine/core/color.h"

namespace game {

/// The colours that a weapon and its hits share.
namespace weapon_colors {
inline constexpr engine::Color Hot = engine::Color::Hex(0xFFFBD6);
inline constexpr engine::Color Tracer = engine::Color::Hex(0xFFD426);
inline constexpr engine::Color Fire = engine::Color::Hex(0xFF6A1A);
inline constexpr engine::Color Smoke = engine::Color::Hex(0xF6EEF0);
inline constexpr engine::Color Arc = engine::Color::Hex(0x7FDCFF);
inline constexpr engine::Color Laser = engine::Color::Hex(0xFF5FAE);
inline constexpr engine::Color Plasma = engine::Color::Hex(0xC77DFF);
inline constexpr engine::Color Glass = engine::Color::Hex(0x58C936);
}  // namespace weapon_colors

/// What shows where a weapon strikes: "Effects/hit_<kind>", and "Effects/lightning".
void RegisterWeaponEffectTemplates();

}  // namespace game
