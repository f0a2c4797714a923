#include "engine/render/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Keeps a frame from holding endless rounds.
constexpr float ShortestRound = 0.01f;
/// A step asks ahead for the memory of this many of a system's particles; the processor follows a
/// longer run by itself.
constexpr std::size_t ParticlesFetched = 8;

ActiveList<ParticleSystem> systems;

float Pick(FloatRange range) {
    return CosmeticRandom().Range(range.min, range.max);
}

Ray PickLaunch(const ParticleSettings& settings) {
    RandomGenerator& random = CosmeticRandom();
    const Quat toAxis = FromToRotation(Forward, settings.axis);
    switch (settings.shape) {
        case EmitterShape::Sphere: {
            const Vec3 point = random.InsideUnitSphere();
            return {point * settings.radius, Normalized(point)};
        }
        case EmitterShape::Cone: {
            const Vec3 point{random.InsideUnitCircle(), 0};
            const float lean = glm::radians(settings.coneAngle) * Length(point);
            const Vec3 way = Normalized(point) * std::sin(lean) + Forward * std::cos(lean);
            return {toAxis * point * settings.radius, toAxis * way};
        }
        case EmitterShape::Circle: {
            const Vec3 way = toAxis * AngleAxis(Pick({0, 360}), Forward) * Right;
            return {way * settings.radius, way};
        }
        case EmitterShape::Box: {
            const FloatRange side{-0.5f, 0.5f};
            return {Vec3{Pick(side), Pick(side), Pick(side)} * settings.boxSize, toAxis * Forward};
        }
    }
    return {};
}

/// Gravity in the space of the particles.
Vec3 PullOn(const SceneObject& object, const ParticleSettings& settings) {
    if (settings.gravity == 0) return Vec3{0};
    const Vec3 pull = -Up * settings.gravity;
    return settings.worldSpace ? pull * object.WorldScale().y
                               : glm::inverse(object.Rotation()) * pull;
}

/// The share of its speed that drag leaves a particle after that time.
float SpeedKept(const ParticleSettings& settings, float seconds) {
    return settings.drag == 0 ? 1 : std::exp(-settings.drag * seconds);
}

void Advance(ParticleSystem::Particle& particle, float seconds, Vec3 pull, float speedKept) {
    const Vec3 before = particle.velocity;
    particle.velocity = (before + pull * seconds) * speedKept;
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

}  // namespace

void ParticleSystem::Play(Children children) {
    for (const auto& system : Family(children)) {
        if (system->IsRunning()) system->Restart();
    }
}

void ParticleSystem::Stop(Children children) {
    for (const auto& system : Family(children)) system->emitting = false;
}

void ParticleSystem::Clear(Children children) {
    for (const auto& system : Family(children)) system->particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(Children children) {
    if (children == Children::Leave) return {Ref<ParticleSystem>(this)};
    return Object().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::OnEnable() {
    FlatRenderer::OnEnable();
    particles.clear();  // A copy brings its original's along.
    Restart();
    emitting = settings.playOnEnable;
}

void ParticleSystem::OnDisable() {
    FlatRenderer::OnDisable();
    systems.Remove(stepPlace);
    particles.clear();
    emitting = false;
}

void ParticleSystem::Restart() {
    systems.Add(*this, stepPlace);
    emitting = true;
    roundTime = 0;
    owed = 0;
    lastPosition.reset();
}

void ParticleSystem::Step() {
    const float seconds = settings.realTime ? Time::RealDelta() : Time::Delta();
    if (!emitting && particles.empty()) {
        // A spent effect costs nothing until it plays again.
        systems.Remove(stepPlace);
        return;
    }
    if (seconds <= 0) return;

    const Vec3 pull = PullOn(Object(), settings);
    const float kept = SpeedKept(settings, seconds);
    for (Particle& particle : particles) Advance(particle, seconds, pull, kept);
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting) EmitOver(seconds, pull);
}

void ParticleSystem::EmitOver(float seconds, Vec3 pull) {
    const float duration = std::max(settings.duration, ShortestRound);
    const float emittingFor = settings.loop ? seconds : std::min(seconds, duration - roundTime);
    owed += std::max(settings.rate * emittingFor, 0.0f);
    const int due = FloorToInt(owed);
    owed -= std::floor(owed);

    // Spread over the frame's time and way, so that a slow frame leaves no clumps.
    const Vec3 wayBack = WayBack();
    const size_t first = particles.size();
    Emit(due);
    for (size_t i = first; i < particles.size(); ++i) {
        const float ago = (particles.size() - 1.0f - i) / (particles.size() - first);
        particles[i].position += wayBack * ago;
        Advance(particles[i], seconds * ago, pull, SpeedKept(settings, seconds * ago));
    }

    for (float from = roundTime, to = from + seconds; emitting; from = 0, to -= duration) {
        for (const Burst& burst : settings.bursts) {
            if (burst.at >= from && burst.at < std::min(to, duration)) Emit(burst.count);
        }
        roundTime = to;
        if (to < duration) break;
        emitting = settings.loop;
    }
}

Vec3 ParticleSystem::WayBack() {
    // Particles in the object's space move with it, and its place is dear to work out.
    if (!settings.worldSpace) {
        lastPosition.reset();
        return Vec3{0};
    }
    const Vec3 position = Position();
    return std::exchange(lastPosition, position).value_or(position) - position;
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && std::ssize(particles) < settings.maxParticles; --count) {
        particles.push_back(NewParticle());
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Ray launch = PickLaunch(settings);
    Particle particle{
        .position = launch.origin,
        .velocity = launch.direction * Pick(settings.speed),
        .color = Lerp(settings.color, settings.otherColor.value_or(settings.color), Pick({0, 1})),
        .size = Pick(settings.size),
        .rotation = Pick(settings.rotation),
        .spin = Pick(settings.spin),
        .lifetime = Pick(settings.lifetime)};
    if (settings.worldSpace) {
        const Mat4& matrix = Object().WorldMatrix();
        particle.position = matrix * Vec4{particle.position, 1};
        particle.velocity = matrix * Vec4{particle.velocity, 0};
        particle.size *= Length(matrix[0]);
    }
    return particle;
}

void UpdateParticles() {
    // A step reads the system far apart: its state and the head of its settings, two more lines
    // of the settings, its particles and its object.
    const auto fetchFar = [](const ParticleSystem& system) {
        __builtin_prefetch(&system);
        __builtin_prefetch(&system.emitting);
        __builtin_prefetch(&system.settings.maxParticles);
        __builtin_prefetch(&system.settings.gravity);
    };
    const auto fetchNear = [](const ParticleSystem& system) {
        const auto* const first = reinterpret_cast<const char*>(system.particles.data());
        const size_t bytes =
            std::min(system.particles.size(), ParticlesFetched) * sizeof(system.particles[0]);
        for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(first + line);
        __builtin_prefetch(&system.Object());
    };
    systems.ForEach([](ParticleSystem& system) { system.Step(); }, fetchFar, fetchNear);
}

}  // namespace engine
