#pragma once

#include <cstdint>
#include <span>

#include "engine/core/random.h"
#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

/// Whether an order to a particle system also reaches those on its object's active descendants.
enum class Children { Include, Leave };

/// Emits, moves and draws the particles of one effect, which scale with its object. Disabling it
/// ends them. On an object with a rectangle no camera sees it: there a `ParticleGraphic` shows it.
class ParticleSystem : public FlatRenderer {
public:
    struct Particle {
        /// In the world or in the object's space, as the settings say.
        Vec3 position{0};
        Vec3 velocity{0};
        Color color;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

private:
    // A crowded battle steps thousands of systems in every frame, each far from the last, side by
    // side on the worker threads. What a step changes of one comes in a cache line of its own,
    // followed at once by the settings, whose head (the rate and the bursts) shares that line.

    alignas(64) bool emitting = false;
    float roundTime = 0;
    /// The fraction of a particle that the rate still owes.
    float owed = 0;
    std::vector<Particle> particles;
    /// Its own stream, seeded from the cosmetic one whenever a round starts afresh, so that
    /// systems step in any order and a run still shows the same.
    RandomGenerator random{0};
    /// Where the object stood a frame ago.
    std::optional<Vec3> lastPosition;

public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    /// May change at any time. What a particle started with stays.
    ParticleSettings settings;

    /// Starts a round from its beginning; live particles go on. Does nothing while disabled.
    void Play(Children children = Children::Include);
    /// Emits no more; live particles go on.
    void Stop(Children children = Children::Include);
    /// Ends the live particles.
    void Clear(Children children = Children::Include);

    bool IsEmitting() const { return emitting; }
    /// The oldest first.
    std::span<const Particle> Particles() const { return particles; }

    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Viewpoint& viewpoint) const override;
    /// Flat on the screen.
    void DrawAmongWidgets(Batch& batch, Color tint) const;

private:
    friend void UpdateParticles();

    void OnEnable() override;
    void OnDisable() override;

    /// What a step needs of the object. Reading the object's place works it out and keeps it,
    /// which only the frame's thread may do, so that is read before the steps.
    struct StepInput {
        float seconds = 0;
        /// Gravity in the space of the particles.
        Vec3 pull{0};
        /// The object's world matrix, for a world-space system that emits; when empty, the step
        /// reads it from the object.
        const Mat4* space = nullptr;
    };

    /// How a step on a worker thread went.
    enum class Outcome : std::uint8_t {
        Done,
        /// Nothing to step: the effect is to leave the list.
        Spent,
        /// The object's place can only be read in the frame's order, by `PrepareStep`.
        Later,
    };

    std::vector<Ref<ParticleSystem>> Family(Children children);
    void Restart();
    /// Reads what the step needs from the object, in the frame's order. False when there is
    /// nothing to step; a spent effect leaves the list.
    bool PrepareStep(StepInput& input);
    /// Reads the same without keeping anything in the objects, and steps. Touches nothing but this
    /// system, as long as no object moves.
    Outcome StepAlone(float delta, float realDelta);
    /// Touches nothing but this system.
    void Step(const StepInput& input);
    void EmitOver(const StepInput& input);
    void Emit(int count, const StepInput& input);
    Particle NewParticle(const StepInput& input);
    /// To where the object stood at the last call.
    Vec3 WayBack(const StepInput& input);

    Mat4 ParticleSpace() const;
    float SizeOf(const Particle& particle) const;
    void DrawParticles(Batch& batch, const Mat4& space, Quat facing, Color tint) const;

    /// The object's world matrix as this frame's step found it.
    Mat4 stepSpace{1};
    ListPlace stepPlace;
};

/// For the frame loop.
void UpdateParticles();

}  // namespace engine
