/*
 * Builds what the special pieces send out and registers it under "Specials/". The first half makes
 * flat widgets for the flight across the screen, from particle trails with a picture on top; the
 * second makes objects in the world, from triggers, models, abilities and particle effects.
 * Helpers return the settings or the object that they made, and the builders then adjust those in
 * place. The fire and poison zones share their radius and timing constants, so that trigger, stain
 * and fumes stay in step.
 */
#include "content/templates/specials.h"

#include "content/templates/effect_parts.h"
#include "content/theme/basics.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/model/model.h"
#include "engine/scene/templates.h"
#include "engine/ui/particle_graphic.h"
#include "foundation/visuals/idle_motions.h"
#include "game_data/constants/game_layer.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/specials/bubble_float.h"
#include "pipe_board/specials/pipe_car_ability.h"
#include "pipe_board/specials/pipe_fire_ability.h"
#include "pipe_board/specials/pipe_mine_ability.h"
#include "pipe_board/specials/pipe_poison_ability.h"

namespace game {

using namespace engine;
using namespace effect_colors;

namespace {

constexpr Color Soot = Color::Hex(0x35242E);
constexpr Color Slime = Color::Hex(0x4FB52E);
constexpr Color Dust = Color::Hex(0xE6D5BC);
constexpr Color Alarm = Color::Hex(0xFF3B2E);

// On the screen

/// Particles of `size` that a flying widget leaves behind at `at`.
ParticleSettings& AddTrail(SceneObject& root, std::string_view sprite, Color color, float size,
                           Vec2 at = {}) {
    // `Centered` counts y downwards, while `at` counts it upwards.
    SceneObject& trail = theme::AddGroup(root, "Trail", theme::Centered(0, 0, at.x, -at.y));
    trail.Add<ParticleGraphic>();
    ParticleSettings& settings = trail.Add<ParticleSystem>().settings;
    // World space lets the puffs stay where they were born while the widget flies on. The lengths
    // scale with `size`: 56 gives a radius of 16.8, speeds from 28 to 84 and puffs from 39.2 to 56
    // across. This replaces the whole settings object, so callers make their changes on the
    // returned reference afterwards.
    settings = {.rate = 45,
                .radius = size * 0.3f,
                .worldSpace = true,
                .lifetime = {0.3f, 0.5f},
                .speed = {size * 0.5f, size * 1.5f},
                .size = {size * 0.7f, size},
                .rotation = {0, 360},
                .color = color,
                .sizeOverLife = {0.7f, 1, 0.5f},
                .sprite = FindSprite(sprite)};
    return settings;
}

/// Add it after the trails, so that it covers them.
SceneObject& AddBody(SceneObject& root, std::string_view sprite, float size) {
    // The root gets the size and the picture stretches over it. The picture is a child so that it
    // can be turned or pulsed by itself, while the root stays free to be turned along the flight.
    // A root that has its `RectTransform` already keeps it.
    theme::Centered(size, size).ApplyTo(root.GetOrAdd<RectTransform>());
    return theme::AddIcon(root, "Body", theme::Stretched(), sprite).Object();
}

// Spins the picture alone, so the trail beside it under the root does not spin along.
void AddTumblingBody(SceneObject& root, std::string_view sprite) {
    AddBody(root, sprite, 112).Add<AutoRotate>().RotateAngle = {0, 0, -420};
}

void AddPulsingBody(SceneObject& root, std::string_view sprite) {
    auto& pulse = AddBody(root, sprite, 116).Add<BubbleFloat>();
    pulse.scaleSpeed = 16;
    pulse.scaleAmount = 0.1f;
    pulse.rotationSpeed = -120;
}

void BuildRocket(SceneObject& root) {
    // The widget points down, so its tail is above the middle. With a body of 132, whose half is
    // 66, the nozzle lies right on the upper edge.
    constexpr Vec2 Nozzle{0, 66};
    AddTrail(root, "fx_puff", colors::White.WithAlpha(0.8f), 56, Nozzle).rate = 70;
    // Starts as a second trail and is then narrowed into a flame. In local space it turns and
    // moves with the rocket, where the smoke stays behind. At a speed of 380 for 0.2 seconds, it
    // reaches about 76 from the nozzle.
    ParticleSettings& jet = AddTrail(root, "fx_puff", Gold, 44, Nozzle);
    jet.shape = EmitterShape::Cone;
    jet.radius = 2;
    jet.coneAngle = 6;
    jet.worldSpace = false;
    jet.otherColor = Ember;
    jet.lifetime = 0.2f;
    // Up and to the right is 45 degrees, and 45 - 135 = -90 is straight down, the way this widget
    // has to point before it is turned along its flight.
    jet.speed = 380;
    // The portrait points up and to the right.
    AddBody(root, "item_end_rocket", 132).SetLocalEulerAngles({0, 0, -135});
}

void BuildFireShot(SceneObject& root) {
    AddTrail(root, "fx_flame", Gold, 54).otherColor = Ember;
    AddTumblingBody(root, "item_end_fire");
}

void BuildPoisonShot(SceneObject& root) {
    AddTrail(root, "fx_puff", Slime, 50).otherColor = Toxic;
    AddTumblingBody(root, "item_end_poison");
}

void BuildFreezeShot(SceneObject& root) {
    AddTrail(root, "fx_puff", Ice.WithAlpha(0.7f), 60);
    // Faster than the 22 to 66 that a size of 44 would give, so the twinkles scatter wider than
    // the cold smoke.
    AddTrail(root, "fx_twinkle", colors::White, 44).speed = {80, 200};
    AddPulsingBody(root, "item_end_freeze");
}

void BuildBuffShot(SceneObject& root) {
    AddTrail(root, "fx_twinkle", Gold, 56).otherColor = colors::White;
    AddPulsingBody(root, "item_end_buff_speed");
}

void BuildPlane(SceneObject& root) {
    // The plane points right, so its fumes start on the left, 35 inside the edge of the 250 wide
    // picture.
    ParticleSettings& fumes =
        AddTrail(root, "fx_puff", colors::White.WithAlpha(0.6f), 40, {-90, 0});
    fumes.rate = 25;
    // Longer than the usual trail but at a lower rate: 25 a second for 0.8 seconds keeps about 20
    // puffs in the air.
    fumes.lifetime = 0.8f;
    AddBody(root, "special_plane", 250);
}

void BuildBomb(SceneObject& root) {
    // The bomb points down and is 80 tall, so 34 up is just inside its upper end.
    AddTrail(root, "fx_puff", colors::White.WithAlpha(0.5f), 22, {0, 34});
    AddBody(root, "special_bomb", 80);
}

// In the world

void AddSound(SceneObject& root, std::string_view name) {
    root.Add<AudioSource>().clip = LoadAudioClip("Sounds/SFXs/" + std::string(name));
}

// Passes the sizes on to the collider's constructor and makes it a trigger, which reports overlaps
// without pushing bodies away. It also moves the whole root to the weapon layer, not just the
// collider.
template <class Shape, class... Sizes>
Shape& AddTrigger(SceneObject& root, Sizes... sizes) {
    root.layer = GameLayer::Weapon;
    Shape& trigger = root.Add<Shape>(sizes...);
    trigger.isTrigger = true;
    return trigger;
}

void BuildExplosion(SceneObject& root) {
    AddExplosion(root, 2.3f);
    AddDebris(root, Soot, 8, 1.5f);
}

// The rings and arrows are drawn on top, and the flash keeps its default. Negative gravity is what
// carries the arrows upwards; their own speed is merely 0.6.
void BuildBuffEffect(SceneObject& root) {
    AddGroundRing(root, Gold, 3).onTop = true;
    AddGroundRing(root, colors::White, 2).onTop = true;
    AddFlash(root, Gold, 3, "fx_star").Object().SetLocalPosition(Up * 0.8f);
    AddOneShot(root, "fx_arrow", 9,
               {.shape = EmitterShape::Circle,
                .radius = 0.9f,
                .lifetime = {0.6f, 0.9f},
                .speed = 0.6f,
                .size = {0.5f, 0.7f},
                .color = Gold,
                .gravity = -7})
        .onTop = true;
}

void BuildCar(SceneObject& root) {
    constexpr Vec3 Size{3, 2, 5};
    // Raised by half its height, 1, so that the box stands on the ground instead of being sunk
    // halfway into it.
    AddTrigger<BoxCollider>(root, Size).center.y = Size.y / 2;
    root.Add<PipeCarAbility>();
    AddSound(root, GameSFX::CAR_ENGINE);

    const SceneObject& model = InstantiateModel("Models/Special/car", root);
    // The model must have both axles under these names, as the result of the search is used
    // unchecked.
    for (const std::string_view axle : {"Axle1", "Axle2"}) {
        model.FindDescendant(axle)->Add<AutoRotate>().RotateAngle = {700, 0, 0};
    }
    // One cloud on either side, near the rear end of the box at z = -2.5. The dust is in world
    // space, so it hangs in the air behind the car.
    for (const float side : {-1.1f, 1.1f}) {
        AddParticles(root, "fx_puff",
                     {.rate = 22,
                      .worldSpace = true,
                      .lifetime = {0.5f, 0.8f},
                      .size = {1, 1.6f},
                      .rotation = {0, 360},
                      .color = Dust.WithAlpha(0.7f),
                      .gravity = -2,
                      .sizeOverLife = {0.4f, 1, 1.2f}},
                     {side, 0.6f, -2.1f});
    }
}

void BuildMineExplosion(SceneObject& root) {
    AddExplosion(root, 2.4f);
    AddDebris(root, Soot, 8, 2.5f);
}

void BuildMine(SceneObject& root) {
    // The trigger's radius is in the root's units. The scale below goes to the model alone and
    // changes neither the trigger nor the light.
    AddTrigger<SphereCollider>(root, 0.9f);
    InstantiateModel("Models/Special/mine", root).SetLocalScale(0.68f);
    auto& light = root.AddChild("Light", Up * 1.1f).Add<Light>();
    light.color = Alarm;
    light.range = 1.8f;

    auto& mine = root.Add<PipeMineAbility>();
    mine.pointLight = light;
    // The mine carries its own explosion, apart from the one that rocket and plane share.
    mine.explosion = LoadTemplate("Specials/mine_explosion");
}

constexpr float ZoneRadius = 3;
// How long a zone lives, as given to its ability. The stain and the fumes derive their own times
// from it, so changing it here keeps them together.
constexpr float ZoneSeconds = 3;
/// A little less than the lingering effect is given, so that it fades before it is cut off.
constexpr float LingerSeconds = ZoneSeconds - 0.25f;

// Makes the part that both zones have in common, and leaves two empty children for the caller to
// fill: one for the moment of impact, one for the time after it. `Zone` must have the fields
// `alive`, `hitEffect` and `lingeringEffect`.
template <class Zone>
Zone& AddZone(SceneObject& root) {
    AddTrigger<SphereCollider>(root, ZoneRadius);
    Zone& zone = root.Add<Zone>();
    zone.alive = ZoneSeconds;
    zone.hitEffect = root.AddChild("Hit");
    zone.lingeringEffect = root.AddChild("Lingering");
    return zone;
}

/// A ragged patch on the road. Higher levels lie over lower ones.
void AddStain(SceneObject& parent, Color color, float radius, int level) {
    // Level 0 is sorted at -10 and level 1 at -9, so the stains keep their order among themselves
    // and still lie below effects sorted at 0.
    constexpr int UnderOtherEffects = -10;
    const Color solid = colors::White;
    // A single flat particle that stays put for the whole lingering time. The six equal colours
    // hold its opacity, and it fades in the last stretch alone. A radius of 3 makes it 6.9 across,
    // somewhat more than the zone's 6.
    AddOneShot(parent, "fx_puff", 1,
               {.radius = 0,
                .lifetime = LingerSeconds,
                .speed = 0,
                .size = radius * 2.3f,
                .rotation = {0, 360},
                .color = color,
                .colorOverLife = {solid, solid, solid, solid, solid, solid, solid.WithAlpha(0)},
                .liesFlat = true},
               Up * 0.08f)
        .sortingOrder = UnderOtherEffects + level;
}

/// Lets the particles rise all over a zone, until the last of them ends with it.
void AddFumes(SceneObject& parent, std::string_view sprite, ParticleSettings settings) {
    // These fields belong to the zone and overwrite whatever the caller gave for them.
    settings.loop = false;
    // Stops emitting one longest lifetime early. Flames live up to 0.65 seconds, so they are
    // emitted for 2.1, and the last is gone by 2.75. A longest lifetime of 2.75 or more would
    // leave no time to emit.
    settings.duration = LingerSeconds - settings.lifetime.max;
    settings.shape = EmitterShape::Cone;
    settings.radius = ZoneRadius * 0.85f;
    settings.coneAngle = 5;
    AddParticles(parent, sprite, std::move(settings), Up * 0.5f);
}

void BuildFireZone(SceneObject& root) {
    auto& zone = AddZone<PipeFireAbility>(root);
    AddSound(root, GameSFX::FIRE_CRACKLE);
    AddExplosion(*zone.hitEffect, ZoneRadius);

    SceneObject& blaze = *zone.lingeringEffect;
    // The soot reaches out to the zone's radius, and the embers at 0.8 of it leave a dark rim.
    AddStain(blaze, Soot.WithAlpha(0.7f), ZoneRadius, 0);
    AddStain(blaze, Ember.WithAlpha(0.65f), ZoneRadius * 0.8f, 1);
    // The colour runs from gold to ember over a flame's life while negative gravity lifts it.
    AddFumes(blaze, "fx_flame",
             {.rate = 60,
              .lifetime = {0.45f, 0.65f},
              .speed = {0.5f, 1.5f},
              .size = {1.1f, 1.8f},
              .rotation = {-10, 10},
              .gravity = -6,
              .sizeOverLife = {0.4f, 1, 0.85f, 0.2f},
              .colorOverLife = {Gold, Lerp(Gold, Ember, 0.5f), Ember}});
    AddFumes(blaze, "fx_glow", {.rate = 16, .speed = {3, 5}, .size = {0.2f, 0.4f}, .color = Gold});
}

void BuildPoisonZone(SceneObject& root) {
    auto& zone = AddZone<PipePoisonAbility>(root);
    AddGroundRing(*zone.hitEffect, Toxic, ZoneRadius);
    AddSmoke(*zone.hitEffect, Slime.WithAlpha(0.8f), 9, ZoneRadius * 0.8f);
    // Debris with its sprite exchanged for a disc, so that it passes for splashes.
    AddDebris(*zone.hitEffect, Toxic, 16, ZoneRadius).settings.sprite = FindSprite("fx_disc");

    SceneObject& puddle = *zone.lingeringEffect;
    AddStain(puddle, Slime.WithAlpha(0.85f), ZoneRadius, 0);
    AddStain(puddle, Toxic.WithAlpha(0.7f), ZoneRadius * 0.7f, 1);
    // No lifetime is given, so the default one decides when `AddFumes` stops emitting.
    AddFumes(puddle, "fx_puff",
             {.rate = 10,
              .size = {1.5f, 2.2f},
              .rotation = {0, 360},
              .color = Toxic.WithAlpha(0.4f),
              .spin = {-40, 40},
              .sizeOverLife = {0.3f, 1, 1.1f}});
    AddFumes(puddle, "fx_bubble",
             {.rate = 18,
              .lifetime = {0.6f, 0.9f},
              .speed = {1, 2.5f},
              .size = {0.45f, 0.9f},
              .color = Toxic,
              .otherColor = colors::White,
              .sizeOverLife = {0.3f, 0.9f, 1}});
}

}  // namespace

// special_pieces.cpp loads these by path, except the mine's explosion, which `BuildMine` loads. A
// path changed here must be changed there as well.
void RegisterSpecialTemplates() {
    RegisterTemplate("Specials/rocket", BuildRocket);
    RegisterTemplate("Specials/fire_shot", BuildFireShot);
    RegisterTemplate("Specials/poison_shot", BuildPoisonShot);
    RegisterTemplate("Specials/freeze_shot", BuildFreezeShot);
    RegisterTemplate("Specials/buff_shot", BuildBuffShot);
    RegisterTemplate("Specials/plane", BuildPlane);
    RegisterTemplate("Specials/bomb", BuildBomb);
    RegisterTemplate("Specials/explosion", BuildExplosion);
    RegisterTemplate("Specials/buff_fx", BuildBuffEffect);
    RegisterTemplate("Specials/car", BuildCar);
    RegisterTemplate("Specials/mine_explosion", BuildMineExplosion);
    RegisterTemplate("Specials/mine", BuildMine);
    RegisterTemplate("Specials/fire_zone", BuildFireZone);
    RegisterTemplate("Specials/poison_zone", BuildPoisonZone);
}

}  // namespace game
