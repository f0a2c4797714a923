/*
 * Spawns turrets and creeps through the battle manager on command, singly, in groups, in lines or
 * in grids, and applies commands such as heal, freeze or kill to units on the field. Turrets
 * spawned here go through SpawnShowcaseTurret, which records them in listTurrets; creeps go
 * through SpawnCreepAt, which records nothing. Some commands walk listTurrets and others ask the
 * world with FindAll, so the two kinds can reach different units. Replacing and upgrading remove
 * turrets first and spawn the new ones from a routine on the next frame.
 */
#include <string>

#include "battle/flow/game_battle_manager.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "battle/units/unit_properties.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "game_data/config/config_hero.h"
#include "showcase/bench_patterns.h"
#include "showcase/setup_cpi.h"

// The bench's spawning and its commands to every unit at once.
namespace game {

using namespace engine;

namespace {

constexpr int ShowcaseAmmo = 2000;
constexpr int AddedAmmo = 1000;
constexpr int StrongDamage = 1000;
constexpr std::int64_t Overkill = 100'000'000;
constexpr int BossLineLevel = 10;

/// Hurts it beyond saving, through its own damage event, and empties its hit points.
void Explode(Unit& unit) {
    // The event may have no handler, hence the test; the hit points go to zero either way.
    if (unit.OnTakeDamage) unit.OnTakeDamage({}, Overkill, false);
    unit.SetHP(0);
}

std::string OffsetText(Vec3 offset) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", offset.x, offset.y, offset.z);
}

}  // namespace

std::string SetupCPI::TurretName() const {
    // The fallback is not written back, so selectedTurretName stays empty until something is
    // chosen.
    return selectedTurretName.empty() ? "gatling_turret" : selectedTurretName;
}

// Spawns at level 1 and at the current turretTier. Returns an empty reference without a battle or
// when the spawn fails, and only a turret that did spawn enters listTurrets.
Ref<UnitTurret> SetupCPI::SpawnShowcaseTurret(const std::string& name) {
    const auto battle = GameBattleManager::Instance();
    if (!battle) return {};
    const Ref<UnitTurret> turret = battle->SpawnTurret(name, 1, turretTier);
    if (!turret) return {};
    turret->IsCPI = true;
    turret->SetAmmo(ShowcaseAmmo);
    listTurrets.push_back(turret);
    return turret;
}

void SetupCPI::SpawnTurret() {
    for (int i = 0; i < turretSpawnCount; ++i) SpawnShowcaseTurret(TurretName());
}

void SetupCPI::SpawnRandomTurret() {
    const std::vector<std::string> names = TurretNames();
    if (names.empty()) return;
    // Picked once, outside the loop, so the whole batch is of one kind.
    const std::string name = Random().Pick(names);
    for (int i = 0; i < turretSpawnCount; ++i) SpawnShowcaseTurret(name);
}

void SetupCPI::SpawnAllTurrets() {
    for (const std::string& name : TurretNames()) SpawnShowcaseTurret(name);
}

void SetupCPI::NextTurret() {
    if (listTurret.empty()) return;
    ++index;
    // The index grows without being wrapped; the remainder does that at each use. With three
    // names, an index of 4 gives 4 % 3 = 1, the second name.
    selectedTurretName = listTurret[index % listTurret.size()];
    LogInfo("Selected turret: {}", selectedTurretName);
    ReplaceAllTurrets();
}

// Swaps every turret in the world, listed or not, for the same number of the selected kind. The
// count is taken from what was found before the removal, and the list is cleared so that it holds
// only the new ones.
void SetupCPI::ReplaceAllTurrets() {
    const std::vector<Ref<UnitTurret>> found = FindAll<UnitTurret>();
    if (const auto battle = GameBattleManager::Instance()) {
        for (const Ref<UnitTurret>& turret : found) battle->DesSpawnTurret(turret);
    }
    listTurrets.clear();
    StartRoutine(Replace(static_cast<int>(found.size())));
}

Routine SetupCPI::Replace(int count) {
    // Lets a frame pass between taking the old turrets down and putting the new ones up.
    co_await NextFrame();
    for (int i = 0; i < count; ++i) SpawnShowcaseTurret(TurretName());
}

void SetupCPI::UpgradeAllTurretsTier() {
    // Raised before the respawn, because SpawnShowcaseTurret reads turretTier when it runs.
    turretTier = NextTier(turretTier);
    std::vector<std::string> names;
    for (const Ref<UnitTurret>& turret : listTurrets) {
        // A listed turret may have gone since it was spawned, so entries are tested before use.
        if (!turret) continue;
        const ConfigHeroRecord* record = turret->Properties().ConfigUnit();
        // The names must be gathered while the turrets still stand. The config record's prefab
        // comes first; the unit's own PrefabName serves when it has no record.
        names.push_back(record ? record->prefab : turret->Properties().PrefabName);
    }
    if (const auto battle = GameBattleManager::Instance()) {
        for (const Ref<UnitTurret>& turret : FindAll<UnitTurret>()) battle->DesSpawnTurret(turret);
    }
    listTurrets.clear();
    StartRoutine(Respawn(std::move(names)));
}

// Takes the names by value: the routine resumes after UpgradeAllTurretsTier has returned, when a
// reference to its local list would dangle.
Routine SetupCPI::Respawn(std::vector<std::string> names) {
    co_await NextFrame();
    for (const std::string& name : names) SpawnShowcaseTurret(name);
}

void SetupCPI::DeSpawnTurret() {
    if (const auto battle = GameBattleManager::Instance()) {
        for (const Ref<UnitTurret>& turret : listTurrets) {
            if (turret) battle->DesSpawnTurret(turret);
        }
    }
    // Cleared even when there is no battle to remove the turrets from.
    listTurrets.clear();
}

Ref<UnitCreep> SetupCPI::SpawnCreepAt(const std::string& name, int level, Vec3 offset) {
    const auto battle = GameBattleManager::Instance();
    return battle ? battle->SpawnCreep(name, level, offset) : Ref<UnitCreep>{};
}

void SetupCPI::SpawnCreeps(const std::vector<CreepGroup>& groups) {
    for (const CreepGroup& group : groups) {
        for (int i = 0; i < group.count; ++i) {
            // The circle's y becomes the ground's z. With a spawnRadius of 6, the point (0.5,
            // -0.5) puts the creep at x 3, z -3.
            const Vec2 point = Random().InsideUnitCircle() * spawnRadius;
            const Ref<UnitCreep> creep =
                SpawnCreepAt(group.name, group.level, {point.x, 0, point.y});
            // Multiplies the scale the creep came with, so differences in size between kinds
            // remain.
            if (creep) creep->Object().SetLocalScale(creep->Object().LocalScale() * scaleAllZombie);
        }
    }
}

void SetupCPI::SpawnCreepButton() {
    SpawnCreeps({{selectedCreepName.empty() ? "zombie_rat" : selectedCreepName, creepLevel,
                  creepSpawnCount}});
}

void SetupCPI::SpawnRandomCreeps() {
    const std::vector<std::string> names = CreepNames(false);
    if (names.empty()) return;
    std::vector<CreepGroup> groups;
    // Each creep gets its own pick as a group of one, which mixes the kinds; SpawnRandomCreep
    // makes one pick for the whole group and may draw a boss.
    for (int i = 0; i < creepSpawnCount; ++i)
        groups.push_back({Random().Pick(names), creepLevel, 1});
    SpawnCreeps(groups);
}

void SetupCPI::SpawnRandomCreep() {
    const std::vector<std::string> names = AllCreepNames();
    if (names.empty()) return;
    SpawnCreeps({{Random().Pick(names), creepLevel, creepSpawnCount}});
}

void SetupCPI::SpawnAllCreeps() {
    for (const std::string& name : AllCreepNames()) SpawnCreeps({{name, creepLevel, 1}});
}

void SetupCPI::SpawnBossHorizontal() {
    const std::string name = selectedBossName.empty() ? "zombie_fat_boss" : selectedBossName;
    for (const Vec3& offset : BossLineOffsets(bossSpawnCount)) {
        // Uses the fixed level 10, not creepLevel. A failed spawn leaves a gap in the line and the
        // rest still come.
        const Ref<UnitCreep> boss = SpawnCreepAt(name, BossLineLevel, offset);
        if (!boss) continue;
        MakeEndless(*boss);
        LogInfo("Spawned boss: {0} at level {1} at {2}", name, BossLineLevel, OffsetText(offset));
    }
}

void SetupCPI::SpawnArmy() {
    const std::string name = selectedBossName.empty() ? "zombie_soldier_boss" : selectedBossName;
    for (const ArmyPlace& place : ArmyPlaces(row, col)) {
        const Ref<UnitCreep> creep = SpawnCreepAt(name, creepLevel, place.offset);
        if (!creep) continue;
        MakeEndless(*creep);
        // The goal is measured from the creep's own position along its own facing, so each creep
        // gets a separate goal: 30 ahead for the first row, 33 for the second.
        creep->WalkToTarget(creep->Position() + creep->Object().Forward() * place.march);
        LogInfo("Spawned creep: {0} at level {1} at {2}", name, creepLevel,
                OffsetText(place.offset));
    }
}

void SetupCPI::SpawnBigBoss() {
    const Ref<UnitCreep> boss = SpawnCreepAt("zombie_fat_boss", 1, Vec3{0});
    if (!boss) return;
    // Here moveSpeed is a factor on the creep's own speed: 1 leaves it as it is, 2 doubles it.
    boss->UnitStat().moveSpeed *= moveSpeed;
    boss->Object().SetLocalScale(boss->Object().LocalScale() * scaleAllZombie);
    MakeEndless(*boss);
}

void SetupCPI::DeSpawnAllCreeps() {
    GameBattleManager::ClearCreeps();
    listCreeps.clear();
}

void SetupCPI::ExplodeAllTurrets() {
    for (const Ref<UnitTurret>& turret : FindAll<UnitTurret>()) Explode(*turret);
    listTurrets.clear();
}

void SetupCPI::KillAllCreeps() {
    for (const Ref<UnitCreep>& creep : FindAll<UnitCreep>()) Explode(*creep);
    LogInfo("All creeps killed!");
}

void SetupCPI::HealAllTurrets() {
    for (const Ref<UnitTurret>& turret : listTurrets) {
        if (turret) turret->SetHP(turret->GetMaxHP());
    }
    LogInfo("All turrets healed to max HP!");
}

void SetupCPI::SetAllCreepsTo1HP() {
    const std::vector<Ref<UnitCreep>> creeps = FindAll<UnitCreep>();
    LogInfo("Total creeps: {0}", creeps.size());
    for (const Ref<UnitCreep>& creep : creeps) {
        // Matches "boss" anywhere in the name, a wider test than the "_boss" of CreepNames. Those
        // that match keep their hit points.
        if (creep->Properties().PrefabName.find("boss") == std::string::npos) creep->SetHP(1);
    }
    LogInfo("All creeps set to 1 HP!");
}

void SetupCPI::SetAllTurretTo1000Damage() {
    for (const Ref<UnitTurret>& turret : FindAll<UnitTurret>()) {
        turret->UnitStat().SetDamage(StrongDamage);
    }
    LogInfo("All turrets set to max damage!");
}

void SetupCPI::FreezeAllCreeps() {
    for (const Ref<UnitCreep>& creep : FindAll<UnitCreep>()) {
        // A creep may have no body, so only this half is conditional. The body is made kinematic
        // to take it out of the physics forces, and isStopped is set on the creep itself;
        // UnfreezeAllCreeps must reverse both.
        if (const auto body = creep->Rigidbody()) body->isKinematic = true;
        creep->isStopped = true;
    }
    LogInfo("All creeps frozen!");
}

void SetupCPI::UnfreezeAllCreeps() {
    for (const Ref<UnitCreep>& creep : FindAll<UnitCreep>()) {
        if (const auto body = creep->Rigidbody()) body->isKinematic = false;
        creep->isStopped = false;
    }
    LogInfo("All creeps unfrozen!");
}

void SetupCPI::AddTurretAmmo() {
    for (const Ref<UnitTurret>& turret : FindAll<UnitTurret>()) {
        // Adds to what is left: a turret with 2000 rounds goes to 3000. This reaches every turret
        // in the world, while ResetTurretAmmo empties the listed ones.
        turret->SetAmmo(turret->Ammo() + AddedAmmo);
    }
}

void SetupCPI::ResetTurretAmmo() {
    for (const Ref<UnitTurret>& turret : listTurrets) {
        if (turret) turret->SetAmmo(0);
    }
    LogInfo("All turrets ammo reset to 0!");
}

void SetupCPI::ResetScene() {
    // Removes the turrets in listTurrets; one that was spawned elsewhere stays.
    DeSpawnTurret();
    DeSpawnAllCreeps();
    timeCountUp = 0;
    usedBooster = false;
    LogInfo("Scene CPI đã reset!");
}

}  // namespace game
