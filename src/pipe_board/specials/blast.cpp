/*
 * Finds the live creeps and harms those in a circle for the other specials, and shows their
 * explosions.
 */
#include "pipe_board/specials/blast.h"

#include "battle/effects/damage_dealer.h"
#include "battle/flow/spawn_manager.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr float ExplosionSeconds = 2;
}  // namespace

UnitList LiveCreeps() {
    // Works on its own copy, so the spawner's list keeps its dead and empty entries.
    UnitList creeps = SpawnManager::GetActiveCreepList();
    std::erase_if(creeps, [](const Ref<Unit>& creep) { return !creep || !creep->IsLive(); });
    return creeps;
}

void DamageCreepsWithin(Vec3 centre, float radius, int damage) {
    for (const Ref<Unit>& creep : LiveCreeps()) {
        // Checked again, in case an earlier hit in this loop has emptied the reference. A creep
        // exactly at the radius is hit.
        if (!creep || Distance(creep->Position(), centre) > radius) continue;
        DamageDealer::ApplyDamage({}, creep, static_cast<float>(damage));
    }
}

void ShowExplosion(Template effect, Vec3 position, float scale) {
    const auto copy = ObjectPoolManager::Spawn(effect, position, NoRotation, ExplosionSeconds);
    if (copy) copy->SetLocalScale(scale);
}

}  // namespace game
