/*
 * Holds the road by making itself the target of zombies that come close, one claim per scan.
 * `InitStats` starts each life with fresh stats and no claims, the update scans while the wall
 * stands, and its fall leaves an effect behind and returns it to the pool.
 */
#include "battle/units/unit_wall.h"

#include "battle/flow/spawn_manager.h"
#include "battle/overlays/unit_hp_bar.h"
#include "engine/physics/agent.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using engine::Ref;

namespace {
constexpr float ClaimReach = 1;
constexpr float RubbleSeconds = 2;
}  // namespace

void UnitWall::InitStats(std::int64_t hp) {
    UnitStat() = Stats(this);
    UnitStat().SetMaxHP(hp);
    UnitStat().SetHP(hp);
    Revive();
    ListUnitTargeting.clear();
    ResetBar();
}

void UnitWall::ScanForTarget() {
    // Drops the dead and the vanished, so a zombie that comes back to life under the same id can
    // be claimed again.
    std::erase_if(ListUnitTargeting,
                  [](const auto& claim) { return !claim.second || !claim.second->IsLive(); });

    const engine::Vec3 position = Position();
    for (const Ref<Unit>& zombie : SpawnManager::GetActiveCreepList()) {
        if (!zombie || !zombie->IsLive()) continue;
        if (GetDistanceOnlyZ(zombie->Position(), position) >= ClaimReach) continue;
        // The insertion succeeds only for a zombie not yet claimed, so each is redirected once per
        // claim. The return ends the scan: two that arrive together are claimed in two scans.
        if (ListUnitTargeting.try_emplace(zombie.Id(), zombie).second) {
            return zombie->SetUnitTargeting(this);
        }
    }
}

void UnitWall::OnStart() {
    Unit::OnStart();
    ResetBar();
    Agent()->SetEnabled(false);
}

void UnitWall::OnUpdate() {
    if (!IsDestroyed()) ScanForTarget();
}

void UnitWall::OnUnitTakeDamage(Ref<Unit> attacker, std::int64_t damage, bool critical) {
    Unit::OnUnitTakeDamage(attacker, damage, critical);
    PlayHitSFX();
}

void UnitWall::OnUnitBeDestroyed(Unit& dead, Ref<Unit> killer) {
    // Checked before the base call, which sets the flag; afterwards it would skip the rest every
    // time.
    if (dead.IsDestroyed()) return;
    Unit::OnUnitBeDestroyed(dead, killer);
    PlayTurretExplodeSFX();
    ObjectPoolManager::Spawn(FxDestroy, Position(), engine::NoRotation, RubbleSeconds);
    // Goes back at once, without waiting out the time of a corpse; the effect spawned above stays
    // for `RubbleSeconds`.
    ObjectPoolManager::Unspawn(Object());
}

// Every life needs this: the bar of a wall that fell is gone.
void UnitWall::ResetBar() {
    if (const Ref<UnitHPBar> bar = HpBar()) bar->Init(this);
}

}  // namespace game
