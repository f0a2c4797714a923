/*
 * Turns a reach or a radius into settings for short particle effects. AddParticles makes the child
 * and its system, AddOneShot narrows that to a single burst, and the named parts call AddOneShot
 * with their own numbers; AddExplosion stacks several of them. The sorting orders come from one
 * scale, running from the ground ring over smoke and fireball shells to the lights, so changing
 * one part's order can put it behind another.
 */
#include "content/templates/effect_parts.h"

namespace game {

using namespace engine;

namespace {

/// From back to front.
enum Order { Ground = -2, Smoke, Fireball, Light = Fireball + 3 };

/// The speeds at which particles with that drag come to rest within `reach`.
FloatRange SpeedsToReach(float reach, float drag) {
    // Under drag a particle covers speed / drag in all before it stops. A reach of 2 with a drag
    // of 7 gives speeds of 8.4 to 14, which end 1.2 to 2 away, so the particles spread in depth
    // and don't form a thin shell.
    return {reach * drag * 0.6f, reach * drag};
}

/// One shell of a fireball. Deeper ones are drawn over the outer ones.
void AddFireball(SceneObject& parent, Color color, int count, float radius, int depth) {
    constexpr float drag = 12;
    // Outer shells last longest: up to 0.5 s at depth 0, 0.42 at 1 and 0.34 at 2, so the fireball
    // goes out from the inside.
    const float seconds = 0.5f - 0.08f * static_cast<float>(depth);
    ParticleSystem& shell = AddOneShot(parent, "fx_puff", count,
                                       {.radius = radius * 0.15f,
                                        .lifetime = {seconds * 0.8f, seconds},
                                        .speed = SpeedsToReach(radius * 0.55f, drag),
                                        .size = {radius * 0.95f, radius * 1.25f},
                                        .rotation = {0, 360},
                                        .color = color,
                                        .gravity = -8,
                                        .drag = drag,
                                        .sizeOverLife = {0.45f, 1, 1, 0.8f, 0.1f},
                                        .colorOverLife = {}},
                                       Up * radius * 0.4f);
    // Depths 0 to 2 take orders 0 to 2, just under Light at 3; a fourth shell would share the
    // lights' order.
    shell.sortingOrder = Fireball + depth;
    // The ground would cut the puffs off along a straight line.
    shell.onTop = true;
}

}  // namespace

ParticleSystem& AddParticles(SceneObject& parent, std::string_view sprite,
                             ParticleSettings settings, Vec3 at) {
    settings.sprite = FindSprite(sprite);
    return parent.AddChild(std::string(sprite), at).Add<ParticleSystem>(std::move(settings));
}

ParticleSystem& AddOneShot(SceneObject& parent, std::string_view sprite, int count,
                           ParticleSettings settings, Vec3 at) {
    // These three win over whatever the caller set: no loop, no steady rate, one burst of `count`.
    settings.loop = false;
    settings.rate = 0;
    settings.bursts = {{count}};
    return AddParticles(parent, sprite, std::move(settings), at);
}

ParticleSystem& AddFlash(SceneObject& parent, Color color, float size, std::string_view sprite) {
    ParticleSystem& flash = AddOneShot(parent, sprite, 1,
                                       {.radius = 0,
                                        .lifetime = 0.14f,
                                        .speed = 0,
                                        .size = size,
                                        .rotation = {0, 360},
                                        .color = color,
                                        .sizeOverLife = {0.7f, 1, 0.8f},
                                        .additive = true});
    flash.sortingOrder = Light;
    flash.onTop = true;
    return flash;
}

ParticleSystem& AddBurst(SceneObject& parent, Color color, int count, float reach) {
    constexpr float drag = 7;
    const float size = 0.25f + reach * 0.07f;
    ParticleSystem& sparks = AddOneShot(parent, "fx_spark", count,
                                        {.lifetime = {0.22f, 0.4f},
                                         .speed = SpeedsToReach(reach, drag),
                                         .size = {size, size * 1.5f},
                                         .color = color,
                                         .drag = drag,
                                         .stretch = 0.03f});
    sparks.sortingOrder = Light;
    return sparks;
}

ParticleSystem& AddDebris(SceneObject& parent, Color color, int count, float reach) {
    constexpr float gravity = 26;
    // A throw at 45 degrees lands speed² / gravity away, solved here for the speed. A reach of 3
    // gives about 8.8, and the spread of 0.7 to 1.2 lands such splinters between about 1.5 and
    // 4.3. At 8.8 the flight takes about 0.48 s, just within the shortest life.
    const float speed = std::sqrt(reach * gravity);
    return AddOneShot(parent, "fx_shard", count,
                      {.shape = EmitterShape::Cone,
                       .radius = reach * 0.15f,
                       .coneAngle = 45,
                       .lifetime = {0.5f, 0.75f},
                       .speed = {speed * 0.7f, speed * 1.2f},
                       .size = {0.3f, 0.6f},
                       .rotation = {0, 360},
                       .color = color,
                       .otherColor = Lerp(color, colors::Black, 0.3f),
                       .gravity = gravity,
                       .spin = {-500, 500}});
}

ParticleSystem& AddSmoke(SceneObject& parent, Color color, int count, float radius) {
    constexpr float drag = 5;
    // Its 0.9 s is the longest life among the one-shot parts here, and has to stay under
    // EffectPartsSeconds.
    ParticleSystem& smoke = AddOneShot(parent, "fx_puff", count,
                                       {.radius = radius * 0.2f,
                                        .lifetime = {0.6f, 0.9f},
                                        .speed = SpeedsToReach(radius * 0.7f, drag),
                                        .size = {radius * 0.7f, radius},
                                        .rotation = {0, 360},
                                        .color = color,
                                        .gravity = -5,
                                        .drag = drag,
                                        .spin = {-50, 50},
                                        .sizeOverLife = {0.5f, 1, 1.1f, 0.9f}},
                                       Up * radius * 0.4f);
    smoke.sortingOrder = Smoke;
    return smoke;
}

ParticleSystem& AddGroundRing(SceneObject& parent, Color color, float radius) {
    // Size is the full width, so twice the radius, and the growth curve ends at 1: the ring's edge
    // reaches `radius` just as it goes out.
    ParticleSystem& ring = AddOneShot(parent, "fx_ring", 1,
                                      {.radius = 0,
                                       .lifetime = 0.45f,
                                       .speed = 0,
                                       .size = radius * 2,
                                       .color = color,
                                       .sizeOverLife = {0.2f, 0.7f, 0.92f, 1},
                                       .liesFlat = true},
                                      Up * 0.1f);
    ring.sortingOrder = Ground;
    return ring;
}

void AddExplosion(SceneObject& parent, float radius, const BlastColors& colors) {
    // Only the ring gets the full radius. For 5, the smoke is built for 4.25 and the shells for
    // 3.5, 2.4 and 1.5, the flash is 11 across and the sparks reach about 7.
    AddGroundRing(parent, colors.core.WithAlpha(0.7f), radius);
    AddSmoke(parent, colors.smoke.WithAlpha(0.75f), 7, radius * 0.85f);
    AddFireball(parent, colors.outer, 8, radius * 0.7f, 0);
    AddFireball(parent, colors.inner, 5, radius * 0.48f, 1);
    AddFireball(parent, colors.core, 3, radius * 0.3f, 2);
    AddFlash(parent, colors.inner.WithAlpha(0.7f), radius * 2.2f);
    // AddBurst takes no position, so its sparks are lifted afterwards to start inside the
    // fireball.
    AddBurst(parent, colors.core, 12, radius * 1.4f).Object().SetLocalPosition(Up * radius * 0.3f);
}

}  // namespace game
