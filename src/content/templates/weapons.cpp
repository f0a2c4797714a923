/*
 * Registers the builders of the projectiles, beams and jets under "Weapons/", together with their
 * hit effects. A builder first calls AddWeapon, directly or through AddRound or AddExplosive,
 * which adds the weapon component, its layer and tag, and the hit effect found by kind. It then
 * overrides defaults and adds colliders, trails and particles. Because the helpers write defaults
 * such as the lifetime and hit time, a builder's own values must be set after the helper returns.
 * Variants of a weapon share one builder and differ in the arguments bound to it at registration.
 */
#include "content/templates/weapons.h"

#include <fmt/core.h>

#include "battle/projectiles/particle_controller.h"
#include "battle/projectiles/projectile_canon.h"
#include "battle/projectiles/projectile_laser.h"
#include "battle/projectiles/projectile_missile.h"
#include "battle/projectiles/projectile_plasma.h"
#include "battle/projectiles/projectile_sniper.h"
#include "battle/projectiles/projectile_tesla.h"
#include "battle/projectiles/static_projectile.h"
#include "content/scenes/battle_world.h"
#include "content/templates/effect_parts.h"
#include "content/templates/weapon_effects.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/templates.h"
#include "game_data/constants/game_layer.h"
#include "game_data/constants/game_tag.h"

namespace game {

using namespace engine;
using namespace weapon_colors;

namespace {

/// From the pads to beyond the far corner of the screen.
constexpr float LaneLength = 30;

/// Turns a thrown thing end over end.
class Tumble : public Component {
    // Scaling by the frame's time keeps the spin equally fast at any frame rate.
    void OnUpdate() override { Object().RotateBy(Vec3{720, 0, 200} * Time::Delta()); }
};

// `hitKind` must be the ending of a registered "Effects/hit_<kind>" path. The hit time set here is
// a default for short effects; explosives and thrown things replace it with a longer-lived
// effect's time.
template <class Kind>
Kind& AddWeapon(SceneObject& root, std::string_view hitKind) {
    root.layer = GameLayer::Weapon;
    root.tag = GameTag::Projectile;
    auto& weapon = root.Add<Kind>();
    weapon.hitFxPrefab = LoadTemplate(fmt::format("Effects/hit_{}", hitKind));
    weapon.hitVFXTime = 0.45f;
    return weapon;
}

/// A weapon that flies straight and hurts what it touches.
template <class Kind = Projectile>
Kind& AddRound(SceneObject& root, std::string_view hitKind, float speed, float radius) {
    Kind& round = AddWeapon<Kind>(root, hitKind);
    round.speed = speed;
    // Long enough to cross the lane once: a bullet at speed 42 lives for 30 / 42, about 0.71 s,
    // and a slower round lives longer in proportion.
    round.lifeTime = LaneLength / speed;
    // A trigger reports what it touches without pushing it aside.
    root.Add<SphereCollider>(radius).isTrigger = true;
    return round;
}

// `kind` names both the hit effect and the model, so the two must share it. No collider is added
// here, unlike in AddRound: the damage is set up as a range around the point of impact.
template <class Kind>
Kind& AddExplosive(SceneObject& root, std::string_view kind, float radius, float shake) {
    Kind& explosive = AddWeapon<Kind>(root, kind);
    explosive.AOERange = radius;
    explosive.hitVFXTime = EffectPartsSeconds;
    explosive.cameraShakeDuration = 0.15f;
    explosive.cameraShakeStrength = shake;
    explosive.cameraShakeVibrator = 20;
    InstantiateModel(fmt::format("Models/Weapon/{}", kind), root);
    return explosive;
}

void AddTrail(SceneObject& root, std::string_view sprite, float width, float seconds,
              Color color = {}) {
    auto& trail = root.Add<TrailRenderer>();
    trail.sprite = FindSprite(sprite);
    trail.startWidth = width;
    trail.time = seconds;
    trail.spacing = 0.5f;
    // Holds its colour over the first part, then fades out towards the tail, so the trail has no
    // hard end.
    trail.gradient = {color, color, color.WithAlpha(0)};
}

/// A bright spot that stays on its object.
ParticleSystem& AddGlint(SceneObject& parent, std::string_view sprite, Color color, float size,
                         Vec3 at = {}) {
    // With radius and speed 0 the particles stay on the spot. A new one comes every 0.033 s and
    // lives 0.08 s, so they overlap without a gap, and the burst of one lights it at once.
    return AddParticles(parent, sprite,
                        {.rate = 30,
                         .bursts = {{1}},
                         .radius = 0,
                         .lifetime = 0.08f,
                         .speed = 0,
                         .size = {size * 0.8f, size},
                         .rotation = {0, 360},
                         .color = color},
                        at);
}

// The puffs live in world space, so they stay where they were dropped while the weapon flies on.
// `behind` moves the emitter back to the tail.
void AddSmokeTrail(SceneObject& root, float size, float behind) {
    AddParticles(root, "fx_puff",
                 {.rate = 50,
                  .worldSpace = true,
                  .lifetime = {0.25f, 0.35f},
                  .speed = 0.6f,
                  .size = {size * 0.7f, size},
                  .rotation = {0, 360},
                  .color = Smoke,
                  .sizeOverLife = {0.5f, 1, 0.9f, 0.4f}},
                 Forward * -behind);
}

void BuildBullet(SceneObject& root) {
    // At speed 42 a trail of 0.06 s is about 2.5 units long; changing the speed changes that
    // length too.
    AddRound(root, "bullet", 42, 0.35f);
    AddTrail(root, "fx_beam_tracer", 0.42f, 0.06f);
    AddGlint(root, "fx_disc", Hot, 0.32f);
}

// Both kinds fly alike. The heavy one knocks back and has a fire-coloured trail to tell it apart.
void BuildPellet(SceneObject& root, bool heavy) {
    auto& pellet = AddRound(root, "bullet", 34, 0.45f);
    pellet.knockback = heavy;
    pellet.knockbackTime = 0.2f;
    AddTrail(root, "fx_beam", 0.36f, 0.05f, heavy ? Fire : Tracer);
    AddGlint(root, "fx_disc", Hot, 0.3f);
}

// The round passes through what it hits, and `lossPerUnit` sets what that costs it: 15 at the
// first level and 5 at the second. At speed 70 the trail of 0.2 s is 14 units long.
void BuildSniperRound(SceneObject& root, float lossPerUnit, float width) {
    auto& round = AddRound<ProjectileSniper>(root, "sniper", 70, 0.45f);
    round.piercing = true;
    round.decreasePerUnitPiercing = lossPerUnit;
    AddTrail(root, "fx_beam_bolt", width, 0.2f);
    AddGlint(root, "fx_star", colors::White, width * 2);
}

void BuildArrow(SceneObject& root) {
    // The arrow borrows the bullet's hit effect, as there is none registered for arrows.
    AddRound(root, "bullet", 28, 0.35f);
    InstantiateModel("Models/Weapon/arrow", root);
    AddTrail(root, "fx_beam", 0.22f, 0.1f, Smoke.WithAlpha(0.6f));
}

/// These hit by contact, as a blast would spare a wall in the thrower's way.
void BuildThrown(SceneObject& root, Color trail) {
    // The root's name picks the hit effect and the model, so "bottle" and "grenade" must be
    // spelled alike in the template, effect and model paths.
    auto& thrown = AddRound(root, root.name, 11, 0.35f);
    // Replaces the lane-long lifetime of 30 / 11, about 2.7 s. At speed 11 it now covers 16.5
    // units at most.
    thrown.lifeTime = 1.5f;
    thrown.hitVFXTime = EffectPartsSeconds;
    // The spin goes on the model's own object. On the root it would turn the weapon itself.
    InstantiateModel("Models/Weapon/" + root.name, root).Add<Tumble>();
    AddTrail(root, "fx_beam", 0.45f, 0.16f, trail.WithAlpha(0.6f));
}

// Light and heavy shells share the model, the flight and the blast radius of 3. The heavy one adds
// knockback, a stronger shake and thicker smoke.
void BuildShell(SceneObject& root, bool heavy) {
    auto& shell = AddExplosive<ProjectileCanon>(root, "shell", 3, heavy ? 0.18f : 0.12f);
    shell.speed = 24;
    shell.lifeTime = 1.6f;
    shell.angle = 30;
    shell.randomRadius = 0.8f;
    shell.knockback = heavy;
    shell.knockbackTime = 0.35f;
    AddTrail(root, "fx_beam", 0.7f, 0.05f, Fire);
    AddSmokeTrail(root, heavy ? 1.2f : 0.95f, 0.7f);
}

void BuildMissile(SceneObject& root) {
    auto& missile = AddExplosive<ProjectileMissile>(root, "missile", 2.2f, 0.08f);
    missile.lifeTime = 3;
    missile.riseHeightMin = 2;
    missile.riseHeightMax = 3.5f;
    missile.riseOffsetAngle = 30;
    missile.turnSpeed = 7;
    missile.minSpeed = 10;
    missile.maxSpeed = 26;
    // The curve climbs from 0 to 1 by 0.25 and has no later key, so the missile starts gently and
    // then speeds up.
    missile.speedOverTime.keys = {{0, Vec3{0}}, {0.25f, Vec3{1}}};
    AddSmokeTrail(root, 0.7f, 1);
    AddTrail(root, "fx_beam_tracer", 0.55f, 0.09f);
    AddGlint(root, "fx_star", Tracer, 1, Forward * -0.65f);
}

/// Puffs that cross one unit of `vfx`'s length and spread to `width`.
void AddFlameLayer(SceneObject& vfx, float width, float reach, Gradient colors, int order) {
    constexpr float seconds = 0.45f;
    constexpr float coneAngle = 15;
    // Stretching the emitter sideways widens the jet; it also enlarges the puffs.
    const float spread = width * 0.36f / std::sin(glm::radians(coneAngle));
    // Divided by `spread` to undo that enlargement. For a width of 2.2, `spread` is 0.792 / 0.259,
    // about 3.06, and the size is 1.57 / 3.06, about 0.51, which the stretch brings back to 1.57
    // across.
    const float size = (0.8f + width * 0.35f) / spread;
    ParticleSystem& jet = AddParticles(vfx, "fx_puff",
                                       {.rate = 70,
                                        .shape = EmitterShape::Cone,
                                        .radius = 0.01f,
                                        .coneAngle = coneAngle,
                                        .axis = Forward,
                                        .worldSpace = true,
                                        .lifetime = {seconds * 0.8f, seconds},
                                        .speed = {0.8f * reach / seconds, reach / seconds},
                                        .size = {size * 0.8f, size * 1.2f},
                                        .rotation = {0, 360},
                                        .gravity = -3,
                                        .spin = {-200, 200},
                                        .sizeOverLife = {0.3f, 0.6f, 0.85f, 1.05f, 0.8f},
                                        .colorOverLife = std::move(colors)});
    // Stretched less in height than in width, which makes a flat fan. The length stays at 1, so
    // that scaling `vfx` alone decides how far the jet reaches.
    jet.Object().SetLocalScale({spread, spread * 0.3f, 1});
    jet.sortingOrder = order;
}

void BuildFlame(SceneObject& root, float width) {
    auto& flame = AddWeapon<StaticProjectile>(root, "flame");
    flame.isDamageOT = true;
    flame.destroyDelay = 0.4f;
    root.Add<ParticleController>();

    // The box sits on a child so that it can be placed and scaled apart from the root. The child
    // needs its own layer, and FlameContacts links it back to the flame.
    flame.collider = root.AddChild("Collider");
    flame.collider->layer = GameLayer::Weapon;
    flame.collider->Add<FlameContacts>().cone = flame;
    // Down to the ground for rats, and back past the muzzle for what bites the turret.
    auto& box = flame.collider->Add<BoxCollider>(Vec3{width, 5, 1.1f});
    // Along its length the box runs from -0.61 to 0.49 in the child's space, so the extra tenth
    // lies behind.
    box.center.z = -0.06f;
    box.isTrigger = true;

    flame.vfx = root.AddChild("Vfx");
    // A broad fire-coloured jet with a hot core over it: the core has 0.4 of the width and 0.8 of
    // the reach, and its higher order draws it on top.
    AddFlameLayer(*flame.vfx, width, 1, {Tracer, Fire, Fire, Fire, Fire.WithAlpha(0)}, 0);
    AddFlameLayer(*flame.vfx, width * 0.4f, 0.8f, {Hot, Tracer, Tracer, Tracer.WithAlpha(0)}, 1);
}

void BuildLaser(SceneObject& root, float width) {
    auto& laser = AddWeapon<ProjectileLaser>(root, "laser");
    // It ends when its turret stops firing, never by age.
    laser.lifeTime = Unlimited;
    // Masked to the zombies' layer, so the beam passes the player's own wall.
    laser.hitLayers = MaskOf(GameLayer::Enemy);
    laser.MaxLength = 24;
    laser.WorldPositionXBounds = Vec2{-1, 1} * (RoadHalfWidth + 1.5f);
    auto& line = root.Add<LineRenderer>();
    line.sprite = FindSprite("fx_beam_laser");
    line.SetWidth(width);
    // Hidden at first, so no beam shows before it has been given its ends.
    line.SetEnabled(false);
    // Derived from MaxLength, which must be set before it: 1 / 24, about 0.042.
    laser.MainTextureLength = 1 / laser.MaxLength;
    // A coloured glow with a smaller white core above it, both in proportion to the beam: a width
    // of 0.55 gives 1.54 and 0.88.
    AddGlint(root, "fx_star", Laser, width * 2.8f).sortingOrder = 1;
    AddGlint(root, "fx_star", colors::White, width * 1.6f).sortingOrder = 2;
}

void BuildPlasma(SceneObject& root) {
    auto& plasma = AddWeapon<ProjectilePlasma>(root, "plasma");
    plasma.beamExpandTime = 0.15f;
    plasma.postFireCooldown = 1.05f;
    plasma.maxRange = LaneLength;
    plasma.beamRadius = 1.1f;
    plasma.maxDamage = 220;
    plasma.minDamage = 110;
    plasma.hitLayers = MaskOf(GameLayer::Enemy);

    // The sweep's damage is fixed. This contact adds the turret's own, which grows with its level.
    plasma.piercing = true;
    constexpr float barrelLength = 3.5f;
    // Covers the lane and the barrel behind the root: it is 33.5 long and centred at 13.25, so it
    // runs from -3.5 to 30. Its width is twice the beam's radius, 2.2.
    auto& box = root.Add<BoxCollider>(Vec3{plasma.beamRadius * 2, 5, LaneLength + barrelLength});
    box.center.z = (LaneLength - barrelLength) / 2;
    box.isTrigger = true;

    auto& line = root.Add<LineRenderer>();
    line.sprite = FindSprite("fx_beam_plasma");
    line.gradient = {colors::White, colors::White};
    // The weapon keeps a reference to this flash, so the glint must be made before its order and
    // `onTop` are set through that reference.
    plasma.flashFxPlasma = AddGlint(root, "fx_star", colors::White, 4);
    plasma.flashFxPlasma->sortingOrder = 1;
    plasma.flashFxPlasma->onTop = true;
    // Scatters twinkles along the whole beam. The emitter's box is 30 long and is moved 15
    // forward, so it begins at the root and not behind it.
    AddOneShot(root, "fx_twinkle", 30,
               {.shape = EmitterShape::Box,
                .boxSize = {3, 1, LaneLength},
                .lifetime = {0.5f, 1},
                .speed = {1, 3},
                .size = {0.5f, 1},
                .otherColor = Plasma},
               Forward * (LaneLength / 2));
}

// The levels differ in the number of chains and in their range. The lightning is a separate
// template, and no collider is added here.
void BuildTesla(SceneObject& root, int chains, float range) {
    auto& tesla = AddWeapon<ProjectileTesla>(root, "tesla");
    tesla.maxChains = chains;
    tesla.chainRange = range;
    tesla.lightningEffectPrefab = LoadTemplate("Effects/lightning");
}

// `Args` is deduced from the builder and from the values, and both must agree exactly: a float
// parameter needs 15.0f, as a plain 15 would not compile. The values are copied into the stored
// builder.
template <class... Args>
void RegisterWeapon(std::string_view name, void (*build)(SceneObject&, Args...), Args... args) {
    RegisterTemplate(fmt::format("Weapons/{}", name),
                     [=](SceneObject& root) { build(root, args...); });
}

}  // namespace

// The hit effects are registered here too, so that one call provides the weapons with what their
// builders look up.
void RegisterWeaponTemplates() {
    RegisterWeaponEffectTemplates();
    RegisterWeapon("bullet", BuildBullet);
    RegisterWeapon("pellet", BuildPellet, false);
    RegisterWeapon("pellet_heavy", BuildPellet, true);
    RegisterWeapon("shell", BuildShell, false);
    RegisterWeapon("shell_heavy", BuildShell, true);
    RegisterWeapon("missile", BuildMissile);
    RegisterWeapon("sniper_lv1", BuildSniperRound, 15.0f, 0.6f);
    RegisterWeapon("sniper_lv2", BuildSniperRound, 5.0f, 0.8f);
    RegisterWeapon("plasma", BuildPlasma);
    RegisterWeapon("flame_lv1", BuildFlame, 2.2f);
    RegisterWeapon("flame_lv2", BuildFlame, 3.2f);
    RegisterWeapon("flame_lv3", BuildFlame, 4.4f);
    RegisterWeapon("laser_lv1", BuildLaser, 0.55f);
    RegisterWeapon("laser_lv2", BuildLaser, 0.75f);
    RegisterWeapon("laser_lv3", BuildLaser, 1.0f);
    RegisterWeapon("tesla_lv1", BuildTesla, 3, 5.0f);
    RegisterWeapon("tesla_lv2", BuildTesla, 4, 5.0f);
    RegisterWeapon("tesla_lv3", BuildTesla, 5, 6.5f);
    RegisterWeapon("arrow", BuildArrow);
    RegisterWeapon("bottle", BuildThrown, Glass);
    RegisterWeapon("grenade", BuildThrown, Smoke);
}

}  // namespace game
