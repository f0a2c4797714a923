/*
 * Keeps a flame attached to its shooter and burns what touches it. Contacts add and remove units
 * in CachTargetHit, and each update does two independent things: it burns that list once an
 * interval has passed, and it checks whether the shooter still fires, counting down to destruction
 * when not.
 */
#include "battle/projectiles/static_projectile.h"

#include <algorithm>

#include "battle/projectiles/particle_controller.h"
#include "battle/units/unit.h"
#include "battle/units/unit_animation_controller.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

void StaticProjectile::OnStart() {
    if (SrcUnit) SrcUnit->PlayFlameSFX();
}

void StaticProjectile::OnDestroy() {
    if (SrcUnit) SrcUnit->StopFlameSFXWithDelay(0);
}

void StaticProjectile::StartMove() {
    const Ref<Unit> shooter = Shooter();
    if (!shooter) return;
    // With isDamageOT, a shooter's 50 at an interval of 0.2 becomes 10 a hit; otherwise each hit
    // deals the full 50.
    SetDamage(shooter->GetDamage());
    FlashVFX(1);
    if (const Ref<SceneObject> muzzle = shooter->AttackPoint()) {
        Object().SetParent(muzzle);
        Object().SetLocalRotation(NoRotation);
        Object().SetLocalPosition(Vec3{0});
    } else {
        Object().SetParent(shooter->Object());
    }
    SetScale(Vec3{1});
}

void StaticProjectile::SetScale(Vec3 scale) {
    if (collider) {
        const Vec3 at = collider->LocalPosition();
        collider->SetLocalScale(scale);
        // Half its length ahead, so that the near end stays at the muzzle: a length of 4 puts the
        // middle at 2 and covers 0 to 4.
        collider->SetLocalPosition({at.x, at.y, scale.z / 2});
    }
    if (vfx) vfx->SetLocalScale(scale);
}

void StaticProjectile::OnUpdate() {
    currentInterval += Time::Delta();
    if (IsFed()) {
        startDestroyCountdown = false;
        destroyTimer = 0;
    } else {
        CountDownToEnd();
    }
    if (currentInterval >= timeInterval) {
        // Set to 0 and not reduced by the interval, so a frame of 0.5 seconds brings one burn and
        // not two.
        currentInterval = 0;
        BurnUnitsInside();
    }
}

bool StaticProjectile::IsFed() const {
    // This has to come first: the line below uses SrcUnit without a test.
    if (!ShooterCanFire()) return false;
    const Ref<UnitAnimationController> animation = SrcUnit->AnimController();
    return !animation || !animation->IsPlayingIdle();
}

void StaticProjectile::CountDownToEnd() {
    // The first unfed frame only starts the countdown; time adds up from the next one, and a fed
    // frame resets it.
    if (!std::exchange(startDestroyCountdown, true)) return;
    destroyTimer += Time::Delta();
    if (destroyTimer < destroyDelay) return;
    if (const auto particles = Get<ParticleController>()) particles->FadeOutAllParticles(0.1f);
    Destroy(Object());
}

void StaticProjectile::BurnUnitsInside() {
    // A copy, so that a hit which changes CachTargetHit cannot upset the walk.
    const UnitList lastFirst(CachTargetHit.rbegin(), CachTargetHit.rend());
    for (const Ref<Unit>& unit : lastFirst) {
        if (unit && unit->IsLive()) OnHitTarget(*unit, damageInterval);
    }
    std::erase_if(CachTargetHit, [](const Ref<Unit>& unit) { return !unit || !unit->IsLive(); });
}

void StaticProjectile::OnTriggerEnter(Collider& other) {
    const Ref<Unit> unit = OpponentOn(other);
    if (!unit) return;
    OnHitTarget(*unit, damageInterval);
    const Vec3 point = unit->FirePoint() ? unit->FirePoint()->Position() : other.Position();
    ObjectPoolManager::Spawn(hitFxPrefab, point, NoRotation, hitVFXTime);
    // A unit with several colliders is hit as each enters but listed once, so an interval burns it
    // once.
    if (std::ranges::count(CachTargetHit, unit) == 0) CachTargetHit.push_back(unit);
}

void StaticProjectile::OnTriggerExit(Collider& other) {
    std::erase(CachTargetHit, UnitOn(other));
}

}  // namespace game
