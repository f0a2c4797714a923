#pragma once

#include "battle/units/unit.h"

/// What the specials' blasts share.
namespace game {

/// In spawn order.
UnitList LiveCreeps();

/// Plain damage, from no unit, to each live creep at most `radius` from `centre`.
void DamageCreepsWithin(engine::Vec3 centre, float radius, int damage);

/// A pooled copy of the effect, which goes back by itself.
void ShowExplosion(engine::Template effect, engine::Vec3 position, float scale = 1);

}  // namespace game
