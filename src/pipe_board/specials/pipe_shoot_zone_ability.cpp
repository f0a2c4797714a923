/*
 * Shells a zone at a steady interval. `OnUpdate` counts the time and calls `Active`, which
 * launches the visible shells and starts a separate routine for the damage. The two halves share
 * only their starting moment and the collider that `Load` finds; without a collider neither does
 * anything.
 */
#include "pipe_board/specials/pipe_shoot_zone_ability.h"

#include "battle/effects/damage_dealer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/tween/tweens.h"
#include "foundation/pool/object_pool_manager.h"
#include "pipe_board/specials/enemy_contact.h"

namespace game {

using namespace engine;

namespace {

/// From a shell's target to its start: 20 units away, 50 degrees above the ground.
constexpr Vec3 ToLaunchPoint{0, 15.3208885f, -12.855753f};
// Together with the flight, this puts the last landing about 0.3 seconds after the barrage begins.
constexpr float LongestDelay = 0.2f;
constexpr float FlightSeconds = 0.1f;
constexpr float HitHeight = 0.1f;
constexpr float HitSeconds = 2;

}  // namespace

void PipeShootZoneAbility::Load(int damage) {
    Damage = damage;
    colliderZone = Get<Collider>();
    if (!colliderZone) LogError("Collider not found on the object.");
}

void PipeShootZoneAbility::OnUpdate() {
    timeRun += Time::Delta();
    if (timeRun < ActiveInterval) return;
    Active();
    // Time beyond the interval is dropped, not carried over: with an interval of 1 and 1.03
    // counted, the next barrage still waits a full second. One long frame thus gives one barrage,
    // not several.
    timeRun = 0;
}

void PipeShootZoneAbility::Active() {
    DoShootRandomlyOnZone();
    StartRoutine(DamageLater());
}

void PipeShootZoneAbility::DoShootRandomlyOnZone() {
    if (!colliderZone) return;
    const Bounds area = colliderZone->WorldBounds();
    for (int i = 0; i < NumShoot; ++i) {
        // Points come from the box around the collider at ground height 0, so a round or turned
        // zone can see shells land just outside its edge.
        ShootAt({CosmeticRandom().Range(area.min.x, area.max.x), 0,
                 CosmeticRandom().Range(area.min.z, area.max.z)});
    }
}

void PipeShootZoneAbility::ShootAt(Vec3 target) {
    // The start and the view direction come from the same vector, so the shell faces its target
    // and flies straight along its nose.
    const Ref<SceneObject> shell =
        ObjectPoolManager::Spawn(projectile, target + ToLaunchPoint, LookRotation(-ToLaunchPoint));
    if (!shell) return;
    // A reused shell must not carry a tween from its last flight into this one.
    KillTweensOf(*shell);
    TweenMove(*shell, target, FlightSeconds)
        .Delayed(CosmeticRandom().Range(0.0f, LongestDelay))
        .Eased(Ease::InCubic)
        .OnComplete([shell, target, hit = hitfx] {
            ObjectPoolManager::Unspawn(shell);
            ObjectPoolManager::Spawn(hit, target + Up * HitHeight, Euler(-90, 0, 0), HitSeconds);
        });
}

Routine PipeShootZoneAbility::DamageLater() {
    const Seconds interval(ActiveInterval);
    co_await interval;
    if (!colliderZone) co_return;
    // The bounds are read after the wait, so the damage falls where the zone is now, not where the
    // barrage was aimed.
    const Bounds area = colliderZone->WorldBounds();
    // Half the box's diagonal lets the sphere reach every corner. A box of 6 by 2 by 3 has a
    // diagonal of 7 and gives a radius of 3.5, so a zombie a little outside the box is hit as
    // well.
    for (const Ref<Collider>& collider : OverlapSphere(area.Center(), Length(area.Size()) / 2)) {
        if (collider) DamageDealer::ApplyDamage({}, EnemyOn(*collider), static_cast<float>(Damage));
    }
}

}  // namespace game
