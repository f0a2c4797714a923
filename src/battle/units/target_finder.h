#pragma once

#include "battle/units/unit.h"

/// Searches among a unit's opponents, by straight-line distance. Nothing calls them yet.
namespace game::TargetFinder {

/// The zombies for a turret, the turrets for a zombie, and nobody for any other unit.
const UnitList& FindAllOpponents(const Unit& unit);
/// Passes over the dying; of equally near ones it takes the earliest.
engine::Ref<Unit> FindOpponentNearest(const Unit& unit);
UnitList FindOpponentsInRangeAOE(const Unit& unit, float range);
UnitList FindOpponentsInRangeAOEWithStartPos(const Unit& unit, engine::Vec3 position, float range);

}  // namespace game::TargetFinder
