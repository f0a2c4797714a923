/*
 * Builds the core of a battle, to which the HUD and the other parts of the scene are then
 * attached. The stage comes first, because both the spawner and the battle manager take objects
 * from it. The template holder, the spawner and the ability manager follow, and the battle manager
 * is made last, inside the return statement. The result refers to objects that live in the scene,
 * so a caller can go on to change them through it.
 */
#include "content/scenes/battle_core.h"

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/game_prefab_utils.h"
#include "battle/flow/spawn_manager.h"
#include "battle/skills/ability_manager.h"
#include "content/scenes/kit.h"
#include "content/theme/place.h"
#include "content/theme/sort_order.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_clip.h"

namespace game {

using namespace engine;

namespace {

// Pairs a member of `GamePrefabUtils` with the path of its template, so that one loop in
// `AddPrefabUtils` can load them. A field without a row here is not touched by that loop.
constexpr std::pair<Template GamePrefabUtils::*, std::string_view> TemplatePathsByField[] = {
    {&GamePrefabUtils::unitHPBarPlayerPrefab, "Overlays/unitHPBarPlayerPrefab"},
    {&GamePrefabUtils::unitHPBarEnemyPrefab, "Overlays/unitHPBarEnemyPrefab"},
    {&GamePrefabUtils::unitAmmoBarPlayerPrefab, "Overlays/unitAmmoBarPlayerPrefab"},
    {&GamePrefabUtils::txtDamagePrefab, "Overlays/txtDamagePrefab"},
    {&GamePrefabUtils::txtDamagePrefabPlayer, "Overlays/txtDamagePrefabPlayer"},
    {&GamePrefabUtils::txtDamageCritPrefab, "Overlays/txtDamageCritPrefab"},
    {&GamePrefabUtils::txtDamagePoisonPrefab, "Overlays/txtDamagePoisonPrefab"},
    {&GamePrefabUtils::txtHealPrefab, "Overlays/txtHealPrefab"},
    {&GamePrefabUtils::txtAmmoPrefab, "Overlays/txtAmmoPrefab"},
    {&GamePrefabUtils::stunFx, "Effects/stunFx"},
    {&GamePrefabUtils::burnFx, "Effects/burnFx"},
    {&GamePrefabUtils::poisonFx, "Effects/poisonFx"},
    {&GamePrefabUtils::speedBoostFx, "Effects/speedBoostFx"},
    {&GamePrefabUtils::atkSpeedBoostFx, "Effects/atkSpeedBoostFx"},
    {&GamePrefabUtils::freezeFx, "Effects/freezeFx"},
    {&GamePrefabUtils::healthFx, "Effects/healthFx"},
    {&GamePrefabUtils::explosionGreen, "Effects/explosionGreen"},
    {&GamePrefabUtils::fx_shield_blue, "Effects/fx_shield_blue"},
    {&GamePrefabUtils::turretDestroyFxPrefab, "Effects/turretDestroyFxPrefab"},
    {&GamePrefabUtils::arrowPrefab, "Weapons/arrow"},
};

GamePrefabUtils& AddPrefabUtils() {
    auto& prefabs = CreateObject("GamePrefabUtils").Add<GamePrefabUtils>();
    AddFlyIns(prefabs);
    for (const auto& [field, path] : TemplatePathsByField) prefabs.*field = LoadTemplate(path);
    return prefabs;
}

/// A group whose widgets show only over the field.
SceneObject& AddFieldGroup(SceneObject& canvas, std::string name) {
    // The strip is `BattleViewHeight` tall, like the viewport that `AddBattleWorld` gives the
    // camera, so a bar or text is cut off where the view of the field ends.
    SceneObject& group =
        theme::AddGroup(canvas, std::move(name), theme::AcrossTop(0, BattleViewHeight));
    group.Add<RectClip>();
    return group;
}

void AddSpawner(const BattleWorld& world) {
    SceneObject& root = CreateObject("SpawnManager");
    auto& spawner = root.Add<SpawnManager>();
    spawner.contentHeroes = root.AddChild("Heroes");
    spawner.contentEnemies = root.AddChild("Enemies");
    spawner.contentItems = root.AddChild("Items");
    // Placed two units above the base, so the stage has to exist before the spawner does.
    spawner.testArcher = root.AddChild("TestArcher", world.base.Position() + 2.0f * Up);

    // Bars and floating texts need a canvas each, because they are sorted at different orders.
    SceneObject& bars = CreateCanvas("Bars", theme::order::UnitOverlays);
    spawner.contentPlayerHP = AddFieldGroup(bars, "HitPoints");
    spawner.contentPlayerAmmo = AddFieldGroup(bars, "Ammunition");

    SceneObject& texts = CreateCanvas("FloatingTexts", theme::order::Airborne);
    // Not clipped: the board's coin and ammunition texts go here too.
    spawner.contentTextDamage = theme::AddGroup(texts, "Damage");
    spawner.contentTextAmmo = AddFieldGroup(texts, "Ammunition");
    spawner.contentTextDamageCrit = AddFieldGroup(texts, "CriticalDamage");
}

GameBattleManager& AddBattleManager(const BattleWorld& world) {
    auto& manager = CreateObject("GameBattleManager").Add<GameBattleManager>();
    manager.basePlayer = world.base;
    // The slots keep the order of `BattleWorld::turretSlots`, which is the order in which they are
    // filled.
    manager.contentPosPlayer = world.turretSlots;
    manager.contentPosEnemy = world.spawnPoint;
    return manager;
}

}  // namespace

BattleCore AddBattleCore() {
    const BattleWorld world = AddBattleWorld();
    GamePrefabUtils& prefabs = AddPrefabUtils();
    AddSpawner(world);
    CreateObject("AbilityManager").Add<AbilityManager>();
    // A braced list is evaluated from left to right, so the manager is created here, after the
    // spawner and the abilities. Copying `world` copies its references, and they still lead to the
    // same stage.
    return {world, AddBattleManager(world), prefabs};
}

}  // namespace game
