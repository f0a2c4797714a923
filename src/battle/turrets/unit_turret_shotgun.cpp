/*
 * Fires a burst within one call, giving each pellet a random direction around the line to the
 * target's aim point and a lifetime that matches the target's distance.
 */
#include "battle/turrets/unit_turret_shotgun.h"

#include <cmath>

#include "battle/projectiles/projectile.h"
#include "engine/core/random.h"

namespace game {

using engine::Vec3;

void UnitTurretShotgun::ShootProjectile(Vec3 start, Unit& target) {
    if (!CheckProjectile()) return;
    constexpr float PelletAimDistance = 10;
    const Vec3 toTarget = AimPointOf(target) - start;
    const engine::Quat facing = engine::LookRotation(engine::Normalized(toTarget));
    const float spread = std::tan(glm::radians(spreadAngle));
    const float lifeTime = FlightTime(engine::Length(toTarget));

    for (int i = 0; i < Properties().numProjectilePerAtk; ++i) {
        // The first pellet is not paid for here. Each further one is, and the first payment that
        // fails ends the burst.
        if (i > 0 && !PayForShot()) break;
        // A point in a disc of radius tan(spreadAngle), 1 unit ahead, lies inside the cone; 10
        // degrees give a radius of about 0.176.
        const Vec3 stray{engine::Random().InsideUnitCircle() * spread, 1};
        const Vec3 direction = facing * engine::Normalized(stray);
        ShootPerProjectile(start, start + direction * PelletAimDistance, target, lifeTime);
    }
    PlayGunFx();
}

float UnitTurretShotgun::FlightTime(float distance) const {
    const auto pellet = Properties().projectilePrefab->Get<Projectile>();
    return pellet && pellet->speed > 0 ? distance / pellet->speed : 0;
}

}  // namespace game
