#pragma once

#include <string_view>

#include "engine/render/particle_system.h"

/// The parts that effect templates are made of. Each becomes a child of `parent` and plays once
/// whenever that is activated, so it suits a pooled object. Lengths are world units. What is
/// returned may be adjusted or moved.
namespace game {

/// The colours that effects of several kinds share.
namespace effect_colors {
inline constexpr engine::Color Gold = engine::Color::Hex(0xFFD426);
inline constexpr engine::Color Ember = engine::Color::Hex(0xFF6A1A);
inline constexpr engine::Color Toxic = engine::Color::Hex(0xB8F03A);
inline constexpr engine::Color Ice = engine::Color::Hex(0xA8E8FF);
}  // namespace effect_colors

/// An explosion's colours, from the inside out.
struct BlastColors {
    engine::Color core = engine::Color::Hex(0xFFFBD6);
    engine::Color inner = effect_colors::Gold;
    engine::Color outer = effect_colors::Ember;
    engine::Color smoke = engine::Color::Hex(0x5A4652);
};

/// Seconds after which nothing is left of any part.
inline constexpr float EffectPartsSeconds = 1;

/// Any particles, drawn with that sprite. They loop if the settings say so.
engine::ParticleSystem& AddParticles(engine::SceneObject& parent, std::string_view sprite,
                                     engine::ParticleSettings settings, engine::Vec3 at = {});
/// The same, but `count` of them at once and no more.
engine::ParticleSystem& AddOneShot(engine::SceneObject& parent, std::string_view sprite, int count,
                                   engine::ParticleSettings settings, engine::Vec3 at = {});

/// A brief light, `size` across: "fx_glow" for a blast, "fx_star" for a muzzle or a hit.
engine::ParticleSystem& AddFlash(engine::SceneObject& parent, engine::Color color, float size,
                                 std::string_view sprite = "fx_glow");
/// Sparks that streak about `reach` far in all directions.
engine::ParticleSystem& AddBurst(engine::SceneObject& parent, engine::Color color, int count,
                                 float reach);
/// Splinters that are thrown up and fall within about `reach`.
engine::ParticleSystem& AddDebris(engine::SceneObject& parent, engine::Color color, int count,
                                  float reach);
/// Puffs that swell to a cloud of `radius`, rise and fade.
engine::ParticleSystem& AddSmoke(engine::SceneObject& parent, engine::Color color, int count,
                                 float radius);
/// A level ring that widens to `radius`, just above `parent`.
engine::ParticleSystem& AddGroundRing(engine::SceneObject& parent, engine::Color color,
                                      float radius);
/// A fireball with sparks and smoke, whose ring shows the `radius` that it hurts.
void AddExplosion(engine::SceneObject& parent, float radius, const BlastColors& colors = {});

}  // namespace game
