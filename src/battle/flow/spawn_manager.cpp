/*
 * Builds units from pooled templates and keeps the two live lists that the battle works from. A
 * spawn takes a copy from the pool, tags and initializes it, then enlists it, which also announces
 * it to listeners. A unit leaves its list on the destroy event or, failing that, when its object
 * is destroyed, through a small component that enlisting attaches. Bars are plain instances under
 * their own containers, each bound to one unit.
 */
#include "battle/flow/spawn_manager.h"

#include "battle/flow/battle_ports.h"
#include "battle/flow/game_prefab_utils.h"
#include "battle/flow/tutorial_hooks.h"
#include "battle/overlays/unit_ammo_bar.h"
#include "battle/overlays/unit_hp_bar.h"
#include "battle/projectiles/projectile.h"
#include "battle/turrets/turret_module.h"
#include "battle/turrets/unit_turret.h"
#include "battle/units/unit_creep.h"
#include "engine/core/input.h"
#include "engine/core/text.h"
#include "engine/scene/templates.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/pool/object_pool_manager.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/constants/game_tag.h"
#include "game_data/player/game_data_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float AssemblyDropHeight = 3;
constexpr float AssemblySeconds = 0.3f;

// The getters return a reference, so without a spawner they need a list that outlives the call.
const UnitList NoUnits;

/// Takes its unit off the live lists when the unit is destroyed, whoever destroys it.
class LiveListEntry : public Component {
    // The unit may have left its list already; erasing it again then finds nothing. The spawner
    // itself can be gone first, for instance when a scene closes.
    void OnDestroy() override {
        if (!SpawnManager::IsInstanceValid()) return;
        const Ref<Unit> unit = Get<Unit>();
        std::erase(SpawnManager::Instance()->ActiveHeroList, unit);
        std::erase(SpawnManager::Instance()->ActiveCreepList, unit);
    }
};

// Folder and key are simply joined: "Models/Turret/" and "turret_1_lv1" give
// "Models/Turret/turret_1_lv1". A missing template is reported, and the caller gets nothing.
Ref<SceneObject> TakeFromPool(std::string_view folder, std::string_view key, SceneObject& parent) {
    const Template original = FindTemplate(fmt::format("{}{}", folder, key));
    if (original) return ObjectPoolManager::Spawn(original, parent);
    ReportFailure("Fatal Error! Missing prefab {}", key);
    return {};
}

void Initialize(Unit& unit, std::string_view displayName, int level) {
    unit.Properties().UnitName = displayName;
    unit.Level = level;
    unit.Initialized();
}

// Stays silent for a kind that the player has been told of and during the tutorial. It only reads
// the record of notified kinds and adds nothing to it.
void AnnounceFirstSighting(const ConfigEnemyRecord& zombie) {
    const KeyActivity& activity = GameDataManager::PlayerMe().Data.KeyActivity;
    if (activity.notifiedZombies.contains(zombie.prefab)) return;
    const TutorialHooks* tutorial = TutorialHooks::Find();
    if (tutorial && tutorial->isTut) return;
    if (auto* notice = Supplier<NewZombieNotice>::Find()) notice->NotifyNewZombie(zombie);
}

template <class Bar>
Ref<Bar> SpawnBar(const SceneObject& original, SceneObject& parent, Unit& unit) {
    const Ref<Bar> bar = Instantiate(original, parent).Get<Bar>();
    bar->Init(unit);
    return bar;
}

}  // namespace

const UnitList& SpawnManager::GetActiveHeroList() {
    return IsInstanceValid() ? Instance()->ActiveHeroList : NoUnits;
}

const UnitList& SpawnManager::GetActiveCreepList() {
    return IsInstanceValid() ? Instance()->ActiveCreepList : NoUnits;
}

void SpawnManager::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    if (Exists()) GameEventPublisher::OnUnitDestroyE.Add(this, &SpawnManager::OnUnitDestroy);
}

Ref<UnitTurret> SpawnManager::SpawnTurret(std::string_view unitName, int level, int tier,
                                          Ref<SceneObject> parent) {
    // The tier picks the template, while the level is only passed on to the unit: "turret_1" at
    // tier 2 and level 5 loads "turret_1_lv2".
    const std::string key = fmt::format("{}_lv{}", unitName, tier);
    LogInfo("Spawn Turret: {}", key);
    const auto object = TakeFromPool("Models/Turret/", key, parent ? *parent : *contentHeroes);
    if (!object) return {};
    object->tag = GameTag::Player;

    auto& turret = object->GetOrAdd<UnitTurret>();
    turret.Properties().PrefabName = unitName;
    const ConfigHeroRecord* record = turret.Properties().ConfigUnit();
    // Without a config record the turret still spawns, with its prefab name as the name on
    // display.
    Initialize(turret, record ? record->name : unitName, level);
    Enlist(turret, ActiveHeroList);
    if (const auto head = object->Get<TurretModule>()) {
        head->PlayAssembleAnimation(AssemblyDropHeight, AssemblySeconds);
    }
    return turret;
}

Ref<UnitCreep> SpawnManager::SpawnCreep(std::string_view unitName, int level) {
    const auto object = TakeFromPool("Models/Zombie/", unitName, *contentEnemies);
    if (!object) return {};
    LogInfo("SPAWN 2:{}", object->name);
    object->tag = GameTag::Enemy;

    auto& creep = object->GetOrAdd<UnitCreep>();
    creep.Properties().PrefabName = unitName;
    const ConfigEnemyRecord* record = creep.Properties().ConfigCreep();
    Initialize(creep, record ? record->name : unitName, level);
    if (record) AnnounceFirstSighting(*record);
    Enlist(creep, ActiveCreepList);
    // Lower-cased first, so "Boss" and "boss" both count. The bar is shown after `Initialize`,
    // when the zombie has its name and level.
    if (ToLower(unitName).find("boss") != std::string::npos) {
        if (BattleHud* hud = Supplier<BattleHud>::Find()) hud->ShowBossHP(creep);
    }
    return creep;
}

void SpawnManager::Enlist(Unit& unit, UnitList& list) {
    // A copy from the pool can still have this component from an earlier life, so it is added only
    // when absent.
    unit.Object().GetOrAdd<LiveListEntry>();
    list.push_back(unit);
    // Sent after the unit is listed, so listeners already find it in the live list.
    GameEventPublisher::OnUnitSpawned(unit);
}

void SpawnManager::OnUnitDestroy(Unit& unit) {
    if (unit.IsHero()) std::erase(ActiveHeroList, &unit);
    if (unit.IsCreep()) std::erase(ActiveCreepList, &unit);
}

Ref<UnitHPBar> SpawnManager::SpawnUnitHPBar(Unit& unit) {
    const GamePrefabUtils& prefabs = *GamePrefabUtils::Instance();
    // Stays null for a unit that is no turret, wall or zombie, as well as for a template that the
    // scene left unset; both end in the log message and no bar.
    Template original;
    if (unit.IsHero() || unit.IsWall()) original = prefabs.unitHPBarPlayerPrefab;
    if (unit.IsCreep()) original = prefabs.unitHPBarEnemyPrefab;
    if (original) return SpawnBar<UnitHPBar>(*original, *contentPlayerHP, unit);
    LogError("Fatal Error! Missing prefab, maybe isboss");
    return {};
}

Ref<UnitAmmoBar> SpawnManager::SpawnUnitAmmoBar(Unit& unit) {
    // Zombies have no ammunition bar, so asking for one is not logged as an error, unlike the
    // other cases that return nothing.
    if (unit.IsCreep()) return {};
    const Template original = GamePrefabUtils::Instance()->unitAmmoBarPlayerPrefab;
    if (unit.IsHero() && original) {
        return SpawnBar<UnitAmmoBar>(*original, *contentPlayerAmmo, unit);
    }
    LogError("Fatal Error! Missing prefab ");
    return {};
}

void SpawnManager::OnUpdate() {
    if (!Input::KeyDown(Key::A) || ActiveCreepList.empty() || !testArcher) return;
    const Template original = GamePrefabUtils::Instance()->arrowPrefab;
    if (!original) return;
    const Unit& creep = *ActiveCreepList.front();
    const auto arrow = Instantiate(*original, testArcher->Position(), NoRotation).Get<Projectile>();
    // The arrow gets its target and aim point before `StartMove` sets it off. The target is the
    // zombie that has been on the list longest.
    arrow->Target = creep.Object();
    arrow->PosTarget = creep.Position();
    arrow->StartMove();
}

}  // namespace game
