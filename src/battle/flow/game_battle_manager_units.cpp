// How the battle places, removes and clears its turrets and zombies.

#include <ranges>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "engine/core/random.h"
#include "foundation/helpers/saturating.h"

namespace game {

using namespace engine;

namespace {

/// How far to either side of the spawn point a zombie may appear.
constexpr float WaveSpread = 5;
constexpr float SummonSpread = 3;

Vec3 RandomLane(float spread) {
    return {Random().Range(-spread, spread), 0, 0};
}

// Compares the squared length, so anything shorter than about 0.00001 counts as zero.
// `SpawnCreepSummons` takes such a vector to mean that the caller gave no value.
bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

void PlaceFacingBase(Unit& creep, Vec3 position) {
    creep.Object().SetPosition(position);
    creep.Object().SetEulerAngles({0, 180, 0});
}

void DestroyAll(UnitList& list) {
    // The live list is emptied before anything is destroyed. Each unit takes itself off that list
    // as it goes, which would otherwise change the list in the middle of the loop.
    const UnitList units = std::exchange(list, {});
    for (const Ref<Unit>& unit : units | std::views::reverse) {
        if (unit) Destroy(Ref<SceneObject>(unit->Object()));
    }
}

}  // namespace

// Takes the first slot without a child. The new turret becomes that slot's child, which is what
// marks it as taken: with the first two filled, the third is next. Every entry in the list must be
// set.
Ref<UnitTurret> GameBattleManager::SpawnTurret(std::string_view unitName, int level, int tier) {
    const auto slot = std::ranges::find_if(
        contentPosPlayer, [](const Ref<SceneObject>& pad) { return pad->ChildCount() == 0; });
    if (slot == contentPosPlayer.end()) return {};
    const auto turret = SpawnManager::Instance()->SpawnTurret(unitName, level, tier, *slot);
    if (!turret) return {};
    turret->Object().SetRotation(NoRotation);
    turret->Object().SetLocalPosition({});
    return turret;
}

bool GameBattleManager::DesSpawnTurret(Ref<UnitTurret> turret) {
    if (SpawnManager::GetActiveHeroList().empty()) {
        LogError("No turret left!");
        return false;
    }
    // The erase doubles as the lookup: zero removals mean that the turret is not on the field, and
    // it is then left untouched.
    if (!turret || std::erase(SpawnManager::Instance()->ActiveHeroList, turret) == 0) {
        LogError("Turret not found!");
        return false;
    }
    Destroy(Ref<SceneObject>(turret->Object()));
    return true;
}

Ref<UnitCreep> GameBattleManager::SpawnCreep(std::string_view unitName, int level) {
    LogInfo("Spawn 1: {}", unitName);
    const Ref<UnitCreep> creep = SpawnManager::Instance()->SpawnCreep(unitName, level);
    if (!creep) return {};
    // In lower case only, unlike the spawner's test for the boss bar: a "Boss" keeps a random lane.
    const bool isBoss = unitName.find("boss") != std::string_view::npos;
    const Vec3 lane = isBoss ? Vec3{0} : RandomLane(WaveSpread);
    // The position comes before the walk, because `CreepMoveToDefault` builds its target from
    // where the zombie stands. A boss gets no offset and comes down the middle.
    PlaceFacingBase(*creep, contentPosEnemy->Position() + lane);
    CreepMoveToDefault(*creep);
    return creep;
}

Ref<UnitCreep> GameBattleManager::SpawnCreep(std::string_view unitName, int level, Vec3 position) {
    const Ref<UnitCreep> creep = SpawnCreep(unitName, level);
    if (creep) creep->Object().SetPosition(contentPosEnemy->Position() + position);
    return creep;
}

// A zero `scale` keeps the size that the copy has, and a zero `pos` picks a random place up to 3
// units beside the spawn point. Any other `pos` is a position in the scene, not an offset from
// that point. The total grows only once the zombie exists, so a failed summon cannot hold up the
// wave.
Ref<UnitCreep> GameBattleManager::SpawnCreepSummons(std::string_view unitName, int level, Vec3 pos,
                                                    Vec3 scale, bool moveToDefault) {
    const Ref<UnitCreep> creep = SpawnManager::Instance()->SpawnCreep(unitName, level);
    if (!creep) return {};
    if (!IsZero(scale)) creep->Object().SetLocalScale(scale);
    if (IsZero(pos)) pos = contentPosEnemy->Position() + RandomLane(SummonSpread);
    PlaceFacingBase(*creep, pos);
    if (moveToDefault) CreepMoveToDefault(*creep);
    totalSpawnCreeps = SaturatingAdd(totalSpawnCreeps, 1);
    return creep;
}

void GameBattleManager::CreepMoveToDefault(Unit& creep) {
    const Vec3 from = creep.Position();
    // Keeps x and y, so the zombie walks straight along z: from (2, 0, 30), with the base at z =
    // -5, it heads for (2, 0, -5).
    creep.WalkToTarget({from.x, from.y, basePlayer->Position().z});
}

void GameBattleManager::ClearCreeps() {
    if (const auto spawner = SpawnManager::Instance()) DestroyAll(spawner->ActiveCreepList);
}

void GameBattleManager::ClearTurrets() {
    if (const auto spawner = SpawnManager::Instance()) DestroyAll(spawner->ActiveHeroList);
}

}  // namespace game
