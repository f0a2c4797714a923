/*
 * Fits a turret's root, which holds its model already, with the parts that aim, fire and mark. The
 * work goes by the names of the model's nodes: "Yaw", "Pitch", "Base", "Column", and numbered guns
 * and muzzles. `AddTurretHead` comes first, since the charge visuals hang on the attack point that
 * it creates; the range overlay depends on neither. Effects made here start hidden or silent, to
 * be shown by the turret's components.
 */
#include "content/templates/turret_parts.h"

#include <fmt/core.h>

#include "battle/turrets/range_visualizer.h"
#include "battle/turrets/target_locker.h"
#include "battle/turrets/unit_turret_charging.h"
#include "content/scenes/battle_world.h"
#include "content/templates/effect_parts.h"

namespace game {

using engine::Color;
using engine::SceneObject;

namespace {

constexpr Color GunSmoke = Color::Hex(0xE8E0D8, 0.7f);
constexpr Color Dust = Color::Hex(0xFFF6E5);
constexpr Color RangeColor = Color::Hex(0x62E6FF);

void AddMuzzleFlash(SceneObject& muzzle, const HeadLook& look) {
    // Without a flash there is no smoke either, whatever `smokes` says, because the smoke hangs on
    // the flash's object.
    if (look.flashSize <= 0) return;
    engine::ParticleSystem& flash = AddFlash(muzzle, look.flashColor, look.flashSize, "fx_star");
    // Pushed out by a quarter of its size, so a flash of 2.6 sits 0.65 ahead of the muzzle.
    flash.Object().SetLocalPosition(engine::Forward * look.flashSize * 0.25f);
    // Otherwise it would go off as soon as the turret appears, and not with a shot.
    flash.settings.playOnEnable = false;
    flash.settings.lifetime = 0.1f;
    if (!look.smokes) return;
    engine::ParticleSystem& smoke = AddSmoke(flash.Object(), GunSmoke, 3, look.flashSize * 0.3f);
    smoke.settings.playOnEnable = false;
    // The smoke stays where it was fired while the barrel turns away.
    smoke.settings.worldSpace = true;
}

void AddAssembly(SceneObject& root, TurretModule& head) {
    // The head drops on a carrier, because aiming stops every tween of the yaw part.
    SceneObject& carrier = head.module_horizon->Parent()->AddChild("Head");
    // The carrier is new and sits unmoved under the yaw part's old parent, so keeping the local
    // pose leaves the head where it was.
    head.module_horizon->SetParent(carrier, engine::Keep::Local);
    head.AnimModules = {root.FindDescendant("Base"), root.FindDescendant("Column"), carrier};

    SceneObject& landing = root.AddChild("SpawnEffect");
    landing.SetActive(false);
    AddGroundRing(landing, Dust, 2);
    AddBurst(landing, Dust, 8, 1.8f);
    head.SpawnEffect = landing;
}

}  // namespace

// Needs a `UnitTurret` on `root` already, since it is looked up here.
TurretModule& AddTurretHead(SceneObject& root, const HeadLook& look) {
    auto& head = root.Add<TurretModule>();
    head.unitTurret = root.Get<UnitTurret>();
    head.module_horizon = root.FindDescendant("Yaw");
    head.module_verticle = root.FindDescendant("Pitch");
    head.minMaxVerticle = look.pitches ? engine::Vec2{-20, 20} : engine::Vec2{0};
    head.rotateDuration = 0.15f;
    head.typeGunAnim = look.gunAnim;
    head.gun_Punch = -look.recoil;

    // Takes Gun1, Gun2 and so on up to the first number that is missing, so a gap hides the guns
    // after it. GunN must contain MuzzleN. Both lists grow together, and the same index means the
    // same gun.
    for (int n = 1; const auto gun = root.FindDescendant(fmt::format("Gun{}", n)); ++n) {
        const auto muzzle = gun->FindDescendant(fmt::format("Muzzle{}", n));
        AddMuzzleFlash(*muzzle, look);
        head.module_Guns.push_back(gun);
        head.barrel_Guns.push_back(muzzle);
    }
    // A child of the pitch part and not of the gun, so it follows the aim but not a single gun's
    // recoil or spin. The model must have at least Gun1, whose muzzle gives the position.
    head.attackPoint = head.module_verticle->AddChild("AttackPoint");
    head.attackPoint->SetPosition(head.barrel_Guns.at(0)->Position());
    AddAssembly(root, head);
    return head;
}

void AddChargeVisuals(UnitTurretCharging& turret, Color color) {
    SceneObject& muzzle = *turret.Head()->attackPoint;

    SceneObject& glow = muzzle.AddChild("ChargeGlow");
    glow.SetActive(false);
    for (const auto& [sprite, tint] : {std::pair{"fx_glow", color}, {"fx_twinkle", Color{}}}) {
        auto& layer = glow.AddChild(sprite).Add<engine::SpriteRenderer>(engine::LoadSprite(sprite));
        layer.color = tint;
        layer.billboard = true;
        // Makes the sprite 2.2 units wide whatever its resolution: a width of 220 pixels gives 100
        // pixels to the unit.
        layer.pixelsPerUnit = layer.sprite->size.x / 2.2f;
    }
    turret.chargeEffectPrefab = glow;

    SceneObject& sight = muzzle.AddChild("ChargeLine");
    sight.SetActive(false);
    auto& line = sight.Add<engine::LineRenderer>();
    // In local space the line turns with the muzzle. It runs 22 units ahead and fades out towards
    // its far end.
    line.useWorldSpace = false;
    line.points = {engine::Vec3{0}, engine::Forward * 22.0f};
    line.SetWidth(0.07f);
    line.gradient = {color, color.WithAlpha(0)};
    turret.chargeEffectLine = sight;

    auto& locker = turret.Object().AddChild("TargetLocker").Add<TargetLocker>();
    locker.SpritePrefab = engine::LoadSprite("icon_aim");
    locker.lockIndicatorRadius = 0.9f;
    locker.begin = muzzle;
    turret.targetLocker = locker;
}

void AddRangeOverlay(SceneObject& root) {
    auto& outline = root.AddChild("RangeOutline").Add<engine::LineRenderer>();
    outline.SetEnabled(false);
    outline.SetWidth(0.14f);
    outline.gradient = {RangeColor, RangeColor};

    auto& overlay = root.Add<RangeVisualizer>();
    overlay.owner = root;
    overlay.lineRenderer = outline;
    overlay.shape = RangeVisualizer::RangeShape::Square;
    overlay.useCustomMiddlePos = true;
    overlay.MiddlePos = {0, 0.125f, PadZ};
    // Fixes the sides to the road's edges, wherever on the road the turret stands.
    overlay.useCustomX = true;
    overlay.customXRange = {-RoadHalfWidth, RoadHalfWidth};
    overlay.fillColor = RangeColor.WithAlpha(0.2f);
}

}  // namespace game
