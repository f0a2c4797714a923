/*
 * Describes the turret families in one constant table, three tiers to each, and registers a
 * template for every tier under its model's path. When such a template is built, `BuildTurret`
 * puts together the body, the properties, the family's unit class, the head and the range overlay,
 * in an order that later steps rely on. What is shared by a family is in `Family`, and what
 * changes with the tier is in `Tier`. To add a turret, add a row and a model of the matching name.
 */
#include "content/templates/turrets.h"

#include <array>

#include <fmt/core.h>

#include "battle/turrets/unit_turret_charging.h"
#include "battle/turrets/unit_turret_interval.h"
#include "battle/turrets/unit_turret_missile.h"
#include "battle/turrets/unit_turret_shotgun.h"
#include "battle/units/highlight_effect.h"
#include "battle/units/unit_animation_controller.h"
#include "content/templates/turret_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/model/model.h"
#include "engine/scene/templates.h"
#include "game_data/constants/game_layer.h"
#include "game_data/constants/game_tag.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using enum TurretModule::TypeGunAnim;

constexpr Color Powder = Color::Hex(0xFFD95A);
constexpr Color Exhaust = Color::Hex(0xFF9A3C);
constexpr Color Arc = Color::Hex(0x8FE8FF);
constexpr Color Sight = Color::Hex(0xFF5247);
constexpr Color Plasma = Color::Hex(0xC77DFF);

/// What sets one tier of a turret apart. Damage, range and interval are in the turret table.
struct Tier {
    /// Under "Weapons/".
    const char* weapon;
    // Rows such as {"missile", 4} set this by position, so the order of the first fields matters
    // to the table.
    int projectiles = 1;
    /// For each projectile, or for each second of a flame or a beam.
    int ammoCost = 1;
    bool knocksBack = false;
    // Fires the projectiles in sequence. Otherwise the unit keeps its default way of firing them.
    bool bursts = false;
    bool overheats = false;
    /// The weapon leaves along the barrel, and does not turn to its target.
    bool alongBarrel = false;
    // Used for turrets of the charging class alone, and ignored for others.
    float chargeTime = 0;
};

struct Family {
    // Part of the model's path and also the `PrefabName` that the properties carry, so the three
    // tiers share one name.
    const char* name;
    /// Adds the turret's class.
    UnitTurret& (*addUnit)(SceneObject& root);
    HeadLook look;
    std::array<Tier, 3> tiers;
};

// Gives the unit classes one function type, so that the table can hold a plain pointer for each.
// `Kind` must derive from `UnitTurret`.
template <class Kind>
UnitTurret& Add(SceneObject& root) {
    return root.Add<Kind>();
}

UnitTurret& AddGatling(SceneObject& root) {
    auto& turret = root.Add<UnitTurret>();
    // Set here because this family uses the plain `UnitTurret`, as do the cannon and the tesla
    // turret.
    turret.unitName = UnitName::Gatling;
    // About ten seconds of steady fire, or three of free fire.
    turret.heatPerShot = 5;
    // The heat values are given to every gatling tier, but count just where `useHeat` is on, which
    // the table sets for the third.
    turret.overloadCooldown = 2;
    return turret;
}

UnitTurret& AddFlamer(SceneObject& root) {
    auto& turret = root.Add<UnitTurretInterval>();
    turret.projectileUseScaleRange = true;
    return turret;
}

// Fields that a row leaves out keep their defaults: the laser's empty look means no gun animation
// and no muzzle flash, but guns that pitch. By the rule for `ammoCost`, a volley of the second
// cannon tier costs 3 rounds, one for each of its projectiles.
constexpr Family Families[] = {
    {"gatling_turret",
     AddGatling,
     {.gunAnim = Round, .flashColor = Powder, .flashSize = 1.5f},
     {{{"bullet"}, {"bullet", 2}, {.weapon = "bullet", .projectiles = 3, .overheats = true}}}},
    {"canon_turret",
     Add<UnitTurret>,
     {.gunAnim = Punch,
      .recoil = 0.5f,
      .flashColor = Powder,
      .flashSize = 2.6f,
      .smokes = true,
      .pitches = false},
     {{{"shell"},
       {.weapon = "shell", .projectiles = 3, .bursts = true},
       {.weapon = "shell_heavy", .projectiles = 2, .knocksBack = true}}}},
    {"shotgun_turret",
     Add<UnitTurretShotgun>,
     {.gunAnim = Punch, .recoil = 0.35f, .flashColor = Powder, .flashSize = 2.4f, .smokes = true},
     {{{"pellet", 5},
       {.weapon = "pellet_heavy", .projectiles = 7, .knocksBack = true},
       {.weapon = "pellet_heavy", .projectiles = 10, .knocksBack = true}}}},
    {"flame_turret",
     AddFlamer,
     {.pitches = false},
     {{{.weapon = "flame_lv1", .ammoCost = 6},
       {.weapon = "flame_lv2", .ammoCost = 4},
       {.weapon = "flame_lv3", .ammoCost = 3}}}},
    {"laser_turret",
     Add<UnitTurretInterval>,
     {},
     {{{.weapon = "laser_lv1", .ammoCost = 6},
       {.weapon = "laser_lv2", .ammoCost = 4},
       {.weapon = "laser_lv3", .ammoCost = 3}}}},
    {"tesla_turret",
     Add<UnitTurret>,
     {.flashColor = Arc, .flashSize = 2, .pitches = false},
     {{{"tesla_lv1"}, {"tesla_lv2"}, {"tesla_lv3"}}}},
    {"missile_turret",
     Add<UnitTurretMissile>,
     {.gunAnim = Punch,
      .recoil = 0.25f,
      .flashColor = Exhaust,
      .flashSize = 1.4f,
      .pitches = false},
     {{{"missile", 2}, {"missile", 4}, {"missile", 6}}}},
    {"sniper_turret",
     Add<UnitTurretCharging>,
     {.gunAnim = Punch, .recoil = 0.5f, .flashColor = Arc, .flashSize = 2.2f},
     {{{.weapon = "sniper_lv1", .chargeTime = 1},
       {.weapon = "sniper_lv2", .chargeTime = 0.6f},
       {.weapon = "plasma", .alongBarrel = true, .chargeTime = 0.8f}}}},
};

// Comes first in `BuildTurret`, because the head is later assembled from nodes of the model that
// is added here.
void AddBody(SceneObject& root, std::string_view path) {
    root.layer = GameLayer::Player;
    root.tag = GameTag::Player;
    engine::InstantiateModel(path, root);
    root.Add<engine::CapsuleCollider>(1.05f, 2.8f).center = {0, 1.1f, 0};
    root.Add<HighlightEffect>();
    root.Add<UnitAnimationController>();
}

// The order matters. The unit class has to be there before `AddTurretHead`, which looks it up, and
// the head before `AddChargeVisuals`, which hangs its parts on the head's attack point.
void BuildTurret(SceneObject& root, std::string_view path, const Family& family, const Tier& tier) {
    AddBody(root, path);
    auto& properties = root.Add<UnitProperties>();
    properties.PrefabName = family.name;
    properties.projectilePrefab = engine::LoadTemplate(fmt::format("Weapons/{}", tier.weapon));
    properties.numProjectilePerAtk = tier.projectiles;
    properties.isKnockBack = tier.knocksBack;
    properties.firePoint = root.AddChild("FirePoint", {0, 1.2f, 0});

    UnitTurret& turret = family.addUnit(root);
    turret.SetAmmoRequirePerShoot(tier.ammoCost);
    turret.useHeat = tier.overheats;
    turret.projectileForceForward = tier.alongBarrel;
    if (tier.bursts) turret.numProjectilePerAtkType = NumProjectilePerAtkType::Sequence;

    // The properties and the head share the same attack point object, so moving it moves it for
    // both.
    properties.attackPoint = AddTurretHead(root, family.look).attackPoint;
    // Finds something for the sniper family alone. The other families pass over this step.
    if (const auto charging = root.Get<UnitTurretCharging>()) {
        charging->chargeTime = tier.chargeTime;
        // The colour follows the way of firing: the third tier, which fires along its barrel, gets
        // the plasma tint, and the two before it the red sight.
        AddChargeVisuals(*charging, tier.alongBarrel ? Plasma : Sight);
    }
    AddRangeOverlay(root);
}

}  // namespace

void RegisterTurretTemplates() {
    for (const Family& family : Families) {
        int number = 0;
        for (const Tier& tier : family.tiers) {
            // Raised before use, so the tiers come out as lv1, lv2 and lv3, for example
            // "Models/Turret/canon_turret_lv2".
            const std::string path = fmt::format("Models/Turret/{}_lv{}", family.name, ++number);
            // The path is copied because the string ends with this pass of the loop, while the
            // builder lives on. The family and the tier may be references, since the table is
            // static.
            engine::RegisterTemplate(path, [path, &family, &tier](SceneObject& root) {
                BuildTurret(root, path, family, tier);
            });
        }
    }
}

}  // namespace game
