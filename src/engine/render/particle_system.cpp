#include "engine/render/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace engine {
namespace {

/// Keeps a frame from holding endless rounds.
constexpr float ShortestRound = 0.01f;
/// A step asks ahead for the memory of this many of a system's particles; the processor follows a
/// longer run by itself.
constexpr std::size_t ParticlesFetched = 8;
/// Systems that a worker takes at a time: a few particles each.
constexpr std::size_t SystemsPerChunk = 64;
/// How many systems ahead a step asks for the memory of a system, and of what that points to.
constexpr std::size_t FarAhead = 12;
constexpr std::size_t NearAhead = 8;
/// A system's object is often deep in a model whose rotations are stale: the way up to the root is
/// asked for one parent at a time, each when the memory that points to it has come.
constexpr std::size_t AncestorsAhead[] = {6, 4, 3, 2, 1};

ActiveList<ParticleSystem> systems;

float Pick(RandomGenerator& random, FloatRange range) {
    return random.Range(range.min, range.max);
}

Ray PickLaunch(RandomGenerator& random, const ParticleSettings& settings) {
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
            const Vec3 way = toAxis * AngleAxis(Pick(random, {0, 360}), Forward) * Right;
            return {way * settings.radius, way};
        }
        case EmitterShape::Box: {
            const FloatRange side{-0.5f, 0.5f};
            const Vec3 point{Pick(random, side), Pick(random, side), Pick(random, side)};
            return {point * settings.boxSize, toAxis * Forward};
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

/// The same, read without keeping anything in the objects.
Vec3 PeekPullOn(const SceneObject& object, const ParticleSettings& settings) {
    if (settings.gravity == 0) return Vec3{0};
    const Vec3 pull = -Up * settings.gravity;
    return settings.worldSpace ? pull * object.WorldScale().y
                               : glm::inverse(object.PeekRotation()) * pull;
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
    random = CosmeticRandom().Fork();
    emitting = true;
    roundTime = 0;
    owed = 0;
    lastPosition.reset();
}

bool ParticleSystem::PrepareStep(StepInput& input) {
    input.seconds = settings.realTime ? Time::RealDelta() : Time::Delta();
    if (!emitting && particles.empty()) {
        // A spent effect costs nothing until it plays again.
        systems.Remove(stepPlace);
        return false;
    }
    if (input.seconds <= 0) return false;
    input.pull = PullOn(Object(), settings);
    input.space = nullptr;
    if (emitting && settings.worldSpace && Object().Parent()) {
        // Below a parent the position is read from the matrix: both are read as the step would.
        stepSpace = Object().WorldMatrix();
        input.space = &stepSpace;
    }
    return true;
}

ParticleSystem::Outcome ParticleSystem::StepAlone(float delta, float realDelta) {
    StepInput input;
    input.seconds = settings.realTime ? realDelta : delta;
    if (!emitting && particles.empty()) return Outcome::Spent;
    if (input.seconds <= 0) return Outcome::Done;
    const SceneObject& object = Object();
    if (emitting && settings.worldSpace) {
        // A root's position is the last column of its matrix, so a root reads that too.
        if (!object.PeekWorldMatrix(stepSpace)) return Outcome::Later;
        input.space = &stepSpace;
    }
    input.pull = PeekPullOn(object, settings);
    Step(input);
    return Outcome::Done;
}

void ParticleSystem::Step(const StepInput& input) {
    const float kept = SpeedKept(settings, input.seconds);
    for (Particle& particle : particles) Advance(particle, input.seconds, input.pull, kept);
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting) EmitOver(input);
}

void ParticleSystem::EmitOver(const StepInput& input) {
    const float seconds = input.seconds;
    const float duration = std::max(settings.duration, ShortestRound);
    const float emittingFor = settings.loop ? seconds : std::min(seconds, duration - roundTime);
    owed += std::max(settings.rate * emittingFor, 0.0f);
    const int due = FloorToInt(owed);
    owed -= std::floor(owed);

    // Spread over the frame's time and way, so that a slow frame leaves no clumps.
    const Vec3 wayBack = WayBack(input);
    const size_t first = particles.size();
    Emit(due, input);
    for (size_t i = first; i < particles.size(); ++i) {
        const float ago = (particles.size() - 1.0f - i) / (particles.size() - first);
        particles[i].position += wayBack * ago;
        Advance(particles[i], seconds * ago, input.pull, SpeedKept(settings, seconds * ago));
    }

    for (float from = roundTime, to = from + seconds; emitting; from = 0, to -= duration) {
        for (const Burst& burst : settings.bursts) {
            if (burst.at >= from && burst.at < std::min(to, duration)) Emit(burst.count, input);
        }
        roundTime = to;
        if (to < duration) break;
        emitting = settings.loop;
    }
}

Vec3 ParticleSystem::WayBack(const StepInput& input) {
    // Particles in the object's space move with it, and its place is dear to work out.
    if (!settings.worldSpace) {
        lastPosition.reset();
        return Vec3{0};
    }
    const Vec3 position = input.space ? Vec3((*input.space)[3]) : Position();
    return std::exchange(lastPosition, position).value_or(position) - position;
}

void ParticleSystem::Emit(int count, const StepInput& input) {
    for (; count > 0 && std::ssize(particles) < settings.maxParticles; --count) {
        particles.push_back(NewParticle(input));
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(const StepInput& input) {
    const Ray launch = PickLaunch(random, settings);
    const Color other = settings.otherColor.value_or(settings.color);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Pick(random, settings.speed),
                      .color = Lerp(settings.color, other, Pick(random, {0, 1})),
                      .size = Pick(random, settings.size),
                      .rotation = Pick(random, settings.rotation),
                      .spin = Pick(random, settings.spin),
                      .lifetime = Pick(random, settings.lifetime)};
    if (settings.worldSpace) {
        const Mat4& matrix = input.space ? *input.space : Object().WorldMatrix();
        particle.position = matrix * Vec4{particle.position, 1};
        particle.velocity = matrix * Vec4{particle.velocity, 0};
        particle.size *= Length(matrix[0]);
    }
    return particle;
}

void UpdateParticles() {
    // The systems step side by side, each touching only itself: nothing moves meanwhile, so each
    // reads its object's place without keeping it. A step reads the system far apart: its state
    // and the head of its settings, two more lines of the settings, then its object, its
    // particles and its bursts, which only those lines point to.
    static constexpr auto fetchFar = [](const ParticleSystem& system) {
        __builtin_prefetch(&system);
        __builtin_prefetch(&system.emitting);
        __builtin_prefetch(&system.settings.maxParticles);
        __builtin_prefetch(&system.settings.gravity);
    };
    static constexpr auto fetchNear = [](const ParticleSystem& system) {
        const auto* const object = reinterpret_cast<const char*>(&system.Object());
        __builtin_prefetch(object);
        __builtin_prefetch(object + 64);
        const auto* const first = reinterpret_cast<const char*>(system.particles.data());
        const size_t bytes =
            std::min(system.particles.size(), ParticlesFetched) * sizeof(system.particles[0]);
        for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(first + line);
        __builtin_prefetch(system.settings.bursts.data());
    };
    // A system leaves the list only after the steps, so none is missed or visited twice.
    static std::vector<ParticleSystem*> listed;
    static std::vector<ParticleSystem::Outcome> outcomes;
    listed.clear();
    systems.ForEach([](ParticleSystem& system) { listed.push_back(&system); },
                    [](const ParticleSystem&) {}, [](const ParticleSystem&) {});
    outcomes.resize(listed.size());
    const float delta = Time::Delta();
    const float realDelta = Time::RealDelta();
    ForEachInParallel(listed.size(), SystemsPerChunk, [=](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            if (i + FarAhead < end) fetchFar(*listed[i + FarAhead]);
            if (i + NearAhead < end) fetchNear(*listed[i + NearAhead]);
            for (std::size_t up = 0; up < std::size(AncestorsAhead); ++up) {
                if (i + AncestorsAhead[up] >= end) continue;
                const SceneObject* above = &listed[i + AncestorsAhead[up]]->Object();
                for (std::size_t step = 0; above && step <= up; ++step)
                    above = above->FetchParent();
            }
            outcomes[i] = listed[i]->StepAlone(delta, realDelta);
        }
    });

    // Those whose place must be laid out first are read and stepped in the list's order.
    for (size_t i = 0; i < listed.size(); ++i) {
        ParticleSystem& system = *listed[i];
        if (outcomes[i] == ParticleSystem::Outcome::Spent) {
            systems.Remove(system.stepPlace);
        } else if (outcomes[i] == ParticleSystem::Outcome::Later) {
            ParticleSystem::StepInput input;
            if (system.PrepareStep(input)) system.Step(input);
        }
    }
}

}  // namespace engine
