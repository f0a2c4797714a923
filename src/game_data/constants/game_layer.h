#pragma once

/// The layers of scene objects, which decide what colliders meet and what cameras see.
namespace game::GameLayer {

inline constexpr int Default = 0;
/// What stops a laser beam.
inline constexpr int Obstacle = 1;
/// Turrets, walls and archers.
inline constexpr int Player = 2;
inline constexpr int Enemy = 3;
/// Projectiles, zones and everything else that touches units, but not its own kind.
inline constexpr int Weapon = 4;
/// A map's two faces: the battlefield, and the island that the main menu shows.
inline constexpr int Battlefield = 5;
inline constexpr int Diorama = 6;

}  // namespace game::GameLayer
