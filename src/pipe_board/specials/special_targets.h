#pragma once

#include "battle/units/unit.h"

/// Where the specials aim. Both rules expect live units.
namespace game {

/// The lane runs along z between these two.
inline constexpr float LaneStartZ = -14;
inline constexpr float LaneEndZ = 14;

/// The centre of the grid cell that holds the most creeps; of equals, the one seen first.
engine::Vec3 MostCrowdedCell(const UnitList& creeps, float cellSize);

/// Walks the list from the start of the lane, stepping to each creep that is nearer than the last
/// step was long. It ends in a close group, not necessarily at the creep nearest to the start.
engine::Vec3 NearestWalk(const UnitList& creeps);

}  // namespace game
