#include "battle/projectiles/area_projectile.h"

#include "battle/flow/spawn_manager.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

void AreaProjectile::OnEnable() {
    Projectile::OnEnable();
    isHited = false;
}

void AreaProjectile::ExplodeAt(Vec3 center) {
    isHited = true;
    ShakeCamera();
    const Ref<Unit> shooter = Shooter();
    if (!shooter) return;
    const UnitList& opponents =
        shooter->IsHero() ? SpawnManager::GetActiveCreepList() : SpawnManager::GetActiveHeroList();

    // Those caught are all chosen before the first is hit: a hit moves nobody, and the units that
    // a death brings come after the blast.
    const float radius = AOERange + AOERange * bonusAOERange / 100;
    bool anyLive = false;
    UnitList caught;
    for (const Ref<Unit>& unit : opponents) {
        if (!unit || unit->IsDestroyed()) continue;
        anyLive = true;
        if (Distance(unit->Position(), center) < radius) caught.push_back(unit);
    }
    if (!anyLive) return;
    for (const Ref<Unit>& unit : caught) {
        if (unit) OnCaughtInBlast(*unit);
    }
    if (const auto blast = ObjectPoolManager::Spawn(hitFxPrefab, center, NoRotation, hitVFXTime)) {
        blast->SetLocalScale(radius * defaultRocketScale);
    }
    if (SrcUnit) SrcUnit->PlayRocketHitSFX();
    ObjectPoolManager::Unspawn(Object());
}

}  // namespace game
