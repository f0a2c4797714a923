/*
 * Registers what is shown where weapons strike, under the "Effects/hit_<kind>" paths that the
 * weapon builders put together, and the lightning line of the tesla. Most hits are brief bursts
 * made from shared effect parts, while the laser's keeps emitting. Sparks and blasts come from two
 * parameterised helpers; the rest have builders of their own.
 */
#include "content/templates/weapon_effects.h"

#include "content/templates/effect_parts.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/templates.h"

namespace game {

using namespace engine;
using namespace weapon_colors;

namespace {

void RegisterSparks(std::string_view path, Color color, float size, int sparks) {
    // Captured by value, as the builder outlives this call's parameters.
    RegisterTemplate(path, [=](SceneObject& root) {
        AddFlash(root, color, size, "fx_star");
        AddBurst(root, color, sparks, size * 0.8f);
    });
}

/// For a radius of 1. It lies `drop` below its root, which a shell leaves at chest height.
void RegisterBlast(std::string_view path, float drop) {
    RegisterTemplate(path, [drop](SceneObject& root) {
        // The explosion is drawn at radius 3 and shrunk to a third, which makes it 1 unit. A root
        // scaled by 2.2 then shows a blast of radius 2.2, and its drop grows by the same factor.
        constexpr float drawnRadius = 3;
        SceneObject& blast = root.AddChild("Blast", Up * -drop);
        blast.SetLocalScale(1 / drawnRadius);
        AddExplosion(blast, drawnRadius);
    });
}

void BuildFlameHit(SceneObject& root) {
    AddOneShot(root, "fx_flame", 3,
               {.radius = 0.5f,
                .lifetime = {0.3f, 0.45f},
                .size = {0.7f, 1},
                .color = Tracer,
                .otherColor = Fire,
                .gravity = -14,
                .sizeOverLife = {0.6f, 1, 0.3f}})
        .onTop = true;
}

/// It shows for as long as the beam rests on the spot.
void BuildLaserHit(SceneObject& root) {
    // The burst of one shows a star at once, without waiting for the rate. At 24 a second and 0.1
    // s of life, two or three overlap, so the spot flickers but does not go dark.
    AddParticles(root, "fx_star",
                 {.rate = 24,
                  .bursts = {{1}},
                  .lifetime = 0.1f,
                  .speed = 0,
                  .size = {1.2f, 1.8f},
                  .rotation = {0, 360},
                  .otherColor = Laser})
        .onTop = true;
    AddParticles(root, "fx_spark",
                 {.rate = 18,
                  .lifetime = 0.25f,
                  .speed = {4, 7},
                  .size = 0.3f,
                  .otherColor = Laser,
                  .stretch = 0.03f});
}

void BuildBottleHit(SceneObject& root) {
    AddFlash(root, Glass, 1.8f, "fx_star");
    AddDebris(root, Glass, 7, 1.4f);
}

// Sets the look alone; the line's ends are left to whoever spawns it.
void BuildLightning(SceneObject& root) {
    auto& line = root.Add<LineRenderer>();
    line.sprite = FindSprite("fx_beam_bolt");
    line.SetWidth(0.5f);
    line.onTop = true;
}

}  // namespace

void RegisterWeaponEffectTemplates() {
    RegisterSparks("Effects/hit_bullet", Hot, 1.5f, 3);
    RegisterSparks("Effects/hit_sniper", Arc, 3, 8);
    RegisterSparks("Effects/hit_plasma", Plasma, 3.2f, 8);
    RegisterSparks("Effects/hit_tesla", Arc, 2.4f, 5);
    RegisterBlast("Effects/hit_shell", 0.2f);
    RegisterBlast("Effects/hit_missile", 0);
    RegisterTemplate("Effects/hit_grenade", [](SceneObject& root) { AddExplosion(root, 1.6f); });
    RegisterTemplate("Effects/hit_flame", BuildFlameHit);
    RegisterTemplate("Effects/hit_laser", BuildLaserHit);
    RegisterTemplate("Effects/hit_bottle", BuildBottleHit);
    RegisterTemplate("Effects/lightning", BuildLightning);
}

}  // namespace game
