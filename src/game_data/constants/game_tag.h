#pragma once

#include <string_view>

namespace game {

/// The tags of scene objects. Turrets are `Player`, zombies `Enemy`.
namespace GameTag {
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Projectile = "Projectile";
inline constexpr std::string_view SlideButtonUI = "SlideButtonUI";
inline constexpr std::string_view DialogUI = "DialogUI";
inline constexpr std::string_view SpawnPoint = "spawn_point";
inline constexpr std::string_view DefendPoint = "defend_point";
}  // namespace GameTag

}  // namespace game
