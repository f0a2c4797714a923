/*
 * Stages a small fight as one timed routine: a turret after a second, then, starting a second
 * later, one rat and one drinker zombie every second. Both helpers go straight to the spawner,
 * which leaves the placing to them, and they give up quietly when it returns nothing.
 */
#include "battle/flow/debug_game.h"

#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "engine/core/random.h"

namespace game {

using namespace engine;

namespace {

constexpr int ZombiePairs = 20;

// Shifts x alone, by up to one unit either way, which spreads out units that are sent to the same
// point.
Vec3 Beside(const SceneObject& point) {
    return point.Position() + Vec3{Random().Range(-1.0f, 1.0f), 0, 0};
}

}  // namespace

Routine DebugGame::StageFight() {
    co_await Seconds(1);
    PlaceTurret();
    co_await Seconds(1);
    for (int i = 0; i < ZombiePairs; ++i) {
        SendZombie("zombie_rat");
        SendZombie("zombie_drinker");
        co_await Seconds(1);
    }
}

void DebugGame::PlaceTurret() {
    const Ref<UnitTurret> turret = SpawnManager::Instance()->SpawnTurret("turret_1", 1, 1);
    if (!turret) return;
    turret->Object().SetPosition(Beside(*contentPosPlayer));
    turret->Object().SetRotation(NoRotation);
}

void DebugGame::SendZombie(std::string_view unitName) {
    const Ref<UnitCreep> creep = SpawnManager::Instance()->SpawnCreep(unitName, 1);
    if (!creep) return;
    creep->Object().SetPosition(Beside(*contentPosEnemy));
    creep->Object().SetEulerAngles({0, 180, 0});
    creep->RunToTarget(contentPosPlayer->Position() + Vec3{creep->Position().x, 0, 0},
                       contentPosPlayer);
}

}  // namespace game
