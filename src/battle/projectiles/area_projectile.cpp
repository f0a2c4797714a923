#include "battle/projectiles/area_projectile.h"

#include "battle/flow/spawn_manager.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {

UnitList LiveOpponentsOf(Ref<Unit> shooter) {
    if (!shooter) return {};
    UnitList opponents =
        shooter->IsHero() ? SpawnManager::GetActiveCreepList() : SpawnManager::GetActiveHeroList();
    std::erase_if(opponents, [](const Ref<Unit>& unit) { return !unit || unit->IsDestroyed(); });
    return opponents;
}

}  // namespace

void AreaProjectile::OnEnable() {
    Projectile::OnEnable();
    isHited = false;
}

void AreaProjectile::ExplodeAt(Vec3 center) {
    isHited = true;
    ShakeCamera();
    const UnitList opponents = LiveOpponentsOf(Shooter());
    if (opponents.empty()) return;

    const float radius = AOERange + AOERange * bonusAOERange / 100;
    for (const Ref<Unit>& unit : opponents) {
        if (unit && Distance(unit->Position(), center) < radius) OnCaughtInBlast(*unit);
    }
    if (const auto blast = ObjectPoolManager::Spawn(hitFxPrefab, center, NoRotation, hitVFXTime)) {
        blast->SetLocalScale(radius * defaultRocketScale);
    }
    if (SrcUnit) SrcUnit->PlayRocketHitSFX();
    ObjectPoolManager::Unspawn(Object());
}

}  // namespace game
