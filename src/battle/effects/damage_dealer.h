#pragma once

#include "engine/core/ref.h"

namespace game {

class Unit;

/// The arithmetic of combat. Its results reach the target as its `OnTakeDamage` and `OnReceiveHeal`
/// events. An absent or dying target is left alone.
namespace DamageDealer {

/// One unit's attack on another, with dodge, critical hit, defence and life leech; nothing without
/// the attacker. Above 0, `damageOverwrite` is a fixed amount that ignores defence, and
/// `critOverwrite` replaces the attacker's critical chance, in percent.
void ApplyNormalAttack(engine::Ref<Unit> srcUnit, engine::Ref<Unit> targetUnit,
                       float damageOverwrite = 0, float critOverwrite = 0);

/// Plain damage, which meets only the defence. `srcUnit` may be empty.
void ApplyDamage(engine::Ref<Unit> srcUnit, engine::Ref<Unit> targetUnit, float damage,
                 bool critical = false);

/// Heals at least 1. Neither the healer nor `critical` makes a difference.
void ApplyHealth(engine::Ref<Unit> srcUnit, engine::Ref<Unit> targetUnit, float health,
                 bool critical = false);

}  // namespace DamageDealer
}  // namespace game
