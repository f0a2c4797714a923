#pragma once

#include <optional>

#include "battle/projectiles/area_projectile.h"

namespace game {

/// A shell. It flies in an arc to a random point near its aim point and bursts there.
class ProjectileCanon : public AreaProjectile {
public:
    /// Degrees. With `gravity` it shapes the arc.
    float angle = 45;
    float gravity = 9.81f;
    /// How far from the aim point it may land.
    float randomRadius = 2;

    void StartMove() override;

private:
    void OnEnable() override;
    void Move() override;
    void OnCaughtInBlast(Unit& unit) override;

    float initialSpeed = 10;
    /// The landing point, drawn at the first move.
    std::optional<engine::Vec3> actualTarget;
};

}  // namespace game
