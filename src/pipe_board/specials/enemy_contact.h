#pragma once

#include "battle/units/unit.h"
#include "game_data/constants/game_tag.h"

namespace game {

/// The zombie that the collider belongs to, dying or not; empty for anything else.
inline engine::Ref<Unit> EnemyOn(const engine::Collider& collider) {
    const engine::Ref<Unit> unit = UnitOn(collider);
    return unit && unit->Object().tag == GameTag::Enemy ? unit : engine::Ref<Unit>{};
}

inline engine::Ref<Unit> LiveEnemyOn(const engine::Collider& collider) {
    const engine::Ref<Unit> enemy = EnemyOn(collider);
    return enemy && enemy->IsLive() ? enemy : engine::Ref<Unit>{};
}

}  // namespace game
