/*
 * Builds the effect templates, and with them the slam, which also carries a damage zone.
 * RegisterEffectTemplates ties each builder to the path that it is loaded by; a builder gets a
 * root and hangs billboards and particle systems under it. Marks on a unit mostly use a steady
 * rate, while blasts and blows are put together from the one-shot parts. Sizes are in the root's
 * own units, so the scale at which an effect is shown changes them all.
 */
#include "content/templates/effects.h"

#include "battle/effects/damage_normal_attack_aoe.h"
#include "content/templates/effect_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "foundation/pool/auto_unspawn.h"
#include "foundation/visuals/idle_motions.h"
#include "game_data/constants/game_layer.h"

namespace game {

using namespace engine;
using namespace effect_colors;

namespace {

constexpr Color Fumes = Color::Hex(0xB65CF0);
constexpr Color Shield = Color::Hex(0x4DB8FF);
constexpr Color Dust = Color::Hex(0xD9C2A0);
constexpr Color Steel = Color::Hex(0x8C9AB8);

/// Shows only half of its parent's growth, in proportion: 2 for 4. The same fire burns on a zombie
/// and, at four times the scale, around a turret, which it must not hide.
class DampedScale : public Component {
    void OnUpdate() override {
        const float scale = Object().Parent()->LocalScale().x;
        // The object's own scale multiplies the parent's, so 1 / sqrt(4) = 0.5 under a parent at 4
        // shows as 2. Zero would divide by zero and a negative scale has no root, so both leave
        // the last value in place.
        if (scale > 0) Object().SetLocalScale(1 / std::sqrt(scale));
    }
};

SpriteRenderer& AddBillboard(SceneObject& parent, std::string_view sprite, Color color, float width,
                             Vec3 at = {}) {
    auto& picture =
        parent.AddChild(std::string(sprite), at).Add<SpriteRenderer>(FindSprite(sprite));
    picture.color = color;
    picture.billboard = true;
    // Makes the sprite `width` units wide whatever its resolution: 220 pixels over 1.1 units gives
    // 200 pixels per unit. Without a sprite there is no size to read, so the default stays.
    if (picture.sprite) picture.pixelsPerUnit = picture.sprite->size.x / width;
    return picture;
}

/// Signs that float up over a unit's body.
void AddRisingSigns(SceneObject& root, std::string_view sprite, Color color, float size,
                    float rate) {
    // They barely move at birth; the negative gravity lifts them, by about 1.9 units in 0.8 s. A
    // rate of 5 keeps about 4 in view.
    AddParticles(root, sprite,
                 {.rate = rate,
                  .shape = EmitterShape::Circle,
                  .radius = 0.7f,
                  .lifetime = 0.8f,
                  .speed = 0.1f,
                  .size = {size * 0.8f, size},
                  .color = color,
                  .gravity = -6,
                  .sizeOverLife = {0.3f, 1, 1, 0.8f}})
        .onTop = true;
}

void BuildStun(SceneObject& root) {
    SceneObject& halo = root.AddChild("Halo", Up * 3.0f);
    halo.Add<AutoRotate>().RotateAngle = {0, 300, 0};
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        AddBillboard(halo, "fx_twinkle", Gold, 1.1f, Euler({0, angle, 0}) * Forward * 0.8f);
    }
}

void BuildBurn(SceneObject& root) {
    SceneObject& fire = root.AddChild("Fire");
    // The damping sits on a child because it reads its parent's scale: the root is what gets
    // scaled, and the fire undoes part of that.
    fire.Add<DampedScale>();
    AddParticles(fire, "fx_flame",
                 {.rate = 16,
                  .shape = EmitterShape::Circle,
                  .radius = 0.6f,
                  .lifetime = {0.4f, 0.55f},
                  .speed = 0,
                  .size = {0.55f, 0.8f},
                  .rotation = {-12, 12},
                  .gravity = -11,
                  .sizeOverLife = {0.5f, 1, 0.8f, 0.2f},
                  .colorOverLife = {Gold, Lerp(Gold, Ember, 0.5f), Ember}},
                 Up * 0.2f)
        .onTop = true;
}

/// On a poisoned zombie, and at twice the scale the masked zombie's cloud.
void BuildPoison(SceneObject& root) {
    // White, so it leaves the puffs' hue alone and only drives their opacity: 0.2, 0.5, 0.5, then
    // 0.
    const Color haze = colors::White.WithAlpha(0.5f);
    // The burst of 4 shows a cloud at once; the rate of 10 then keeps about 11 puffs going, given
    // their life of 1.1 s.
    AddParticles(root, "fx_puff",
                 {.duration = 60,
                  .rate = 10,
                  .bursts = {{4}},
                  .shape = EmitterShape::Circle,
                  .radius = 0.4f,
                  .lifetime = 1.1f,
                  .speed = {0.1f, 0.4f},
                  .size = {1.3f, 1.7f},
                  .rotation = {0, 360},
                  .color = Fumes,
                  .otherColor = Color::Hex(0xE08CFF),
                  .spin = {-40, 40},
                  .sizeOverLife = {0.5f, 1, 1.1f},
                  .colorOverLife = {haze.WithAlpha(0.2f), haze, haze, haze.WithAlpha(0)}});
    AddRisingSigns(root, "fx_bubble", Toxic, 0.55f, 5);
}

/// Streaks that stay behind a running zombie.
void BuildSpeedBoost(SceneObject& root) {
    AddParticles(root, "fx_spark",
                 {.rate = 22,
                  .shape = EmitterShape::Box,
                  .boxSize = {1.2f, 1.8f, 0.4f},
                  .axis = -Forward,
                  .lifetime = 0.3f,
                  .speed = {4, 6},
                  .size = {0.3f, 0.4f},
                  .color = Gold,
                  .otherColor = colors::White,
                  .stretch = 0.2f},
                 Forward * -0.7f);
}

/// Made to be shown at twice the scale.
void BuildAttackSpeedBoost(SceneObject& root) {
    AddRisingSigns(root, "fx_arrow", Gold, 0.7f, 7);
    // Child 0 is the system just added, which holds only while nothing is put under the root
    // before it. At twice the scale, 0.6 comes out as 1.2.
    root.Child(0).SetLocalScale(0.6f);
}

void BuildFreeze(SceneObject& root) {
    AddBillboard(root, "fx_ice", colors::White, 2.7f, Up * 1.3f).onTop = true;
    AddDebris(root, Ice, 5, 1.2f);
    AddRisingSigns(root, "fx_twinkle", colors::White, 0.6f, 2);
}

void BuildHealing(SceneObject& root) {
    AddRisingSigns(root, "fx_heal", colors::White, 0.8f, 4);
}

/// Made to be shown at half the scale.
void BuildGreenExplosion(SceneObject& root) {
    AddExplosion(root, 5,
                 {.core = Color::Hex(0xF4FFC8),
                  .inner = Toxic,
                  .outer = Color::Hex(0x4FB52E),
                  .smoke = Color::Hex(0x3C6B34)});
}

void BuildShield(SceneObject& root) {
    AddBillboard(root, "fx_shield", Shield, 3.5f).onTop = true;
}

void BuildTurretDestruction(SceneObject& root) {
    AddExplosion(root, 2.8f);
    AddDebris(root, Steel, 9, 3);
    AddDebris(root, Gold, 4, 2.5f);
}

void BuildBite(SceneObject& root) {
    // A blow leaves it on its victim, and never takes it back.
    root.Add<AutoUnspawn>().timeDelayUnspawn = 0.5f;
    // The flash lasts 0.14 s and the sparks at most 0.4, so both are over before the unspawn at
    // 0.5 s.
    SceneObject& wound = root.AddChild("Wound", {0, 1.3f, 0.5f});
    AddFlash(wound, Color::Hex(0xFF5247), 2.2f, "fx_star").settings.additive = false;
    AddBurst(wound, colors::White, 5, 1.2f);
}

void BuildSlam(SceneObject& root) {
    // Sizes the collider, rings, debris and dust together. The white ring ends at this 3, on the
    // trigger's own edge; the ember ring widens past it to 3.9.
    constexpr float radius = 3;
    root.layer = GameLayer::Weapon;
    root.Add<SphereCollider>(radius).isTrigger = true;
    auto& zone = root.Add<DamageNormalAttackAOE>();
    zone.hitFxPrefab = LoadTemplate("Effects/bite");
    zone.delayTakeDamage = 0.1f;

    // The turrets stand close enough to hide what lies on the ground.
    AddGroundRing(root, Ember, radius * 1.3f).onTop = true;
    AddGroundRing(root, colors::White, radius).onTop = true;
    AddDebris(root, Dust, 10, radius);
    ParticleSettings& dust = AddSmoke(root, Dust.WithAlpha(0.8f), 14, 1.5f).settings;
    dust.shape = EmitterShape::Circle;
    // Replaces the speeds that AddSmoke chose for its radius of 1.5. With its drag of 5 this is
    // 12.75, which carries the puffs 12.75 / 5 = 2.55 outwards, most of the way to the zone's
    // edge.
    dust.speed = radius * dust.drag * 0.85f;
}

}  // namespace

void RegisterEffectTemplates() {
    RegisterTemplate("Effects/stunFx", BuildStun);
    RegisterTemplate("Effects/burnFx", BuildBurn);
    RegisterTemplate("Effects/poisonFx", BuildPoison);
    RegisterTemplate("Effects/speedBoostFx", BuildSpeedBoost);
    RegisterTemplate("Effects/atkSpeedBoostFx", BuildAttackSpeedBoost);
    RegisterTemplate("Effects/freezeFx", BuildFreeze);
    RegisterTemplate("Effects/healthFx", BuildHealing);
    RegisterTemplate("Effects/explosionGreen", BuildGreenExplosion);
    RegisterTemplate("Effects/fx_shield_blue", BuildShield);
    RegisterTemplate("Effects/turretDestroyFxPrefab", BuildTurretDestruction);
    // BuildSlam loads this by the same string, so the two have to change together.
    RegisterTemplate("Effects/bite", BuildBite);
    RegisterTemplate("Weapons/slam", BuildSlam);
}

}  // namespace game
