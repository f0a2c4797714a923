#pragma once

#include <optional>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/sprite.h"

namespace engine {

/// One number, or two between which each particle draws its own.
struct FloatRange {
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Where particles appear, and which way they fly.
enum class EmitterShape {
    /// Anywhere within `radius`, outward.
    Sphere,
    /// On a disc of `radius`, within `coneAngle` of `axis`.
    Cone,
    /// On the rim of a circle of `radius` around `axis`, outward.
    Circle,
    /// Anywhere in a box of `boxSize`, along `axis`.
    Box,
};

struct Burst {
    int count = 0;
    /// Seconds into each round.
    float at = 0;
};

/// All that makes one effect differ from another. Lengths are in the object's own units, which
/// among widgets are the screen's; times are seconds and angles degrees.
///
///     {.loop = false, .rate = 0, .bursts = {{12}}, .speed = {4, 8}, .additive = true}
struct ParticleSettings {
    // When particles come

    /// Of one round.
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    /// Goes on while the game is paused.
    bool realTime = false;
    /// Particles a second.
    float rate = 10;
    std::vector<Burst> bursts;
    /// No more come while this many live.
    int maxParticles = 200;

    // Where they come

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25;
    Vec3 boxSize{1};
    Vec3 axis = Up;
    /// They stay behind when the object moves on.
    bool worldSpace = false;

    // How they start

    FloatRange lifetime = 1;
    FloatRange speed = 1;
    /// The sprite's width.
    FloatRange size = 0.5f;
    FloatRange rotation = 0;
    Color color;
    /// Each particle draws its own blend of `color` and this.
    std::optional<Color> otherColor;

    // How they change

    /// Acceleration down the world; below 0 they rise.
    float gravity = 0;
    /// Their speed falls by the factor e to this power each second.
    float drag = 0;
    /// Degrees a second.
    FloatRange spin = 0;
    /// Factors of the size, evenly spaced over a life.
    std::vector<float> sizeOverLife;
    /// Multiplies the colour.
    Gradient colorOverLife{colors::White, colors::White, colors::White.WithAlpha(0)};

    // How they look

    /// A soft glow without one.
    const Sprite* sprite = nullptr;
    bool additive = false;
    /// Above 0: the sprite's right points the way it flies, and it is longer by what it covers in
    /// this many seconds.
    float stretch = 0;
    /// They lie across `axis` and do not turn to the camera: a ring on the ground.
    bool liesFlat = false;
};

}  // namespace engine
