/*
 * Steers a shell in small steps toward a point raised above its landing point, and sets off the
 * blast when it gets there. The raised point is worked out anew in each move from the distance
 * left, which bends the path into an arc.
 */
#include "battle/projectiles/projectile_canon.h"

#include "battle/units/unit.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

using namespace engine;

void ProjectileCanon::OnEnable() {
    AreaProjectile::OnEnable();
    initialSpeed = speed;
    if (SrcUnit) SrcUnit->PlayRocketShootSFX();
}

void ProjectileCanon::StartMove() {
    Projectile::StartMove();
    actualTarget.reset();
}

void ProjectileCanon::Move() {
    // After a blast that found no live opponent the shell stays active, and `isHited` keeps it
    // from bursting again.
    if (isHited || initialSpeed <= 0) return;
    if (!actualTarget) {
        const Vec2 scatter = Random().InsideUnitCircle() * randomRadius;
        actualTarget = PosTarget + Vec3{scatter.x, 0, scatter.y};
    }
    const float t = Distance(*actualTarget, Position()) / initialSpeed;
    // With 10 units left at speed 10, `t` is 1 and the lift is about 7.07 - 4.91 = 2.17. At no
    // distance it is 0.
    const float lift = t * initialSpeed * std::sin(glm::radians(angle)) - t * t * gravity / 2;
    const Vec3 aim = *actualTarget + Up * lift;
    Object().SetPosition(MoveTowards(Position(), aim, initialSpeed * Time::Delta()));
    Object().LookAt(aim);
    if (Distance(Position(), aim) < 0.2f) ExplodeAt(*actualTarget);
}

void ProjectileCanon::OnCaughtInBlast(Unit& unit) {
    OnHitTarget(unit);
    ApplyKnockBack(unit);
}

}  // namespace game
