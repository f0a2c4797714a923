/*
 * Turns live particles into camera-facing or flat sprites and into a box around them. Both drawing
 * calls choose a matrix from the particles' space and a facing, then share one loop that sizes,
 * turns and colours each sprite. Positions stay in the particles' own space until that matrix is
 * applied. Nothing here changes a particle.
 */
#include <algorithm>

#include "engine/render/batch.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

// The lookup runs once, on the first call, and its result is kept even when it is null; the white
// sprite then stands in.
const Sprite& DefaultSprite() {
    static const Sprite* const glow = FindSprite("fx_glow");
    return glow ? *glow : WhiteSprite();
}

float LifeProgress(const ParticleSystem::Particle& particle) {
    return InverseLerp(0, particle.lifetime, particle.age);
}

}  // namespace

Mat4 ParticleSystem::ParticleSpace() const {
    return settings.worldSpace ? Mat4{1} : Object().WorldMatrix();
}

// The factors are spread evenly over the lifetime. With three of them and 0.75 of the life gone,
// `place` is 1.5, halfway between the second and the third.
float ParticleSystem::SizeOf(const Particle& particle) const {
    const std::vector<float>& factors = settings.sizeOverLife;
    if (factors.empty()) return particle.size;
    const size_t last = factors.size() - 1;
    const float place = LifeProgress(particle) * last;
    const auto index = static_cast<size_t>(place);
    // At the very end of the life `index` is already `last`, so the next index is held there.
    return particle.size * Lerp(factors[index], factors[std::min(index + 1, last)], place - index);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {Position(), Position()};
    Bounds bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) {
        // The whole size, though a sprite reaches half its width to each side, leaves room for the
        // corners of a turned square one.
        const float reach = SizeOf(particle) + Length(particle.velocity) * settings.stretch;
        bounds.Include({particle.position - reach, particle.position + reach});
    }
    return bounds.Transformed(ParticleSpace());
}

void ParticleSystem::Draw(Batch& batch, const Viewpoint& viewpoint) const {
    if (Object().HasRect()) return;
    const Quat facing = settings.liesFlat
                            ? Object().Rotation() * FromToRotation(Forward, -settings.axis)
                            : viewpoint.rotation;
    DrawParticles(batch, ParticleSpace(), facing, colors::White);
}

void ParticleSystem::DrawAmongWidgets(Batch& batch, Color tint) const {
    Mat4 flatten{1};
    // Drops the depth that a turned or distant object would give.
    flatten[2][2] = 0;
    DrawParticles(batch, flatten * ParticleSpace(), NoRotation, tint);
}

void ParticleSystem::DrawParticles(Batch& batch, const Mat4& space, Quat facing, Color tint) const {
    if (particles.empty()) return;
    const Sprite& sprite = settings.sprite ? *settings.sprite : DefaultSprite();
    const Material paint{.shading = settings.additive ? Shading::Additive : material.shading,
                         .color = material.color * tint};
    const Vec3 right = facing * Right;
    const Vec3 up = facing * Up;
    // The width counts as 1 and the height follows the sprite's shape: 64 by 32 at a scale of 2
    // gives halves of 1 and 0.5. Only the x axis supplies the scale.
    const Vec2 halfUnit = sprite.size / sprite.size.x * (Length(space[0]) / 2);

    for (const Particle& particle : particles) {
        Vec2 half = halfUnit * SizeOf(particle);
        float angle = glm::radians(particle.rotation);
        if (settings.stretch > 0) {
            // The zero keeps the object's position out of a direction.
            const Vec3 velocity = space * Vec4{particle.velocity, 0};
            const Vec2 seen{glm::dot(velocity, right), glm::dot(velocity, up)};
            // The direction of flight as seen replaces the particle's own rotation, so that the
            // lengthened x side lies along it.
            angle = std::atan2(seen.y, seen.x);
            half.x += glm::length(seen) * settings.stretch / 2;
        }
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        batch.AddSprite(sprite, space * Vec4{particle.position, 1},
                        (right * cos + up * sin) * half.x, (up * cos - right * sin) * half.y,
                        particle.color * settings.colorOverLife.At(LifeProgress(particle)), &paint);
    }
}

}  // namespace engine
