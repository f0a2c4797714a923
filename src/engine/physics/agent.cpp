#include "engine/physics/agent.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/physics/separation_grid.h"

namespace engine {
namespace {

/// The share of its speed that an agent gives to keeping apart. Below 1, no crowd can jam.
constexpr float MaxYield = 0.5f;
constexpr float ArrivalDistance = 1e-3f;
/// The cosine of a turn too small to see, about a quarter of a degree.
constexpr float FacingTolerance = 0.99999f;

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

Vec3 Raised(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

Vec2 Capped(Vec2 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

/// The turn towards `heading`, or nothing when it faces that way already.
std::optional<Quat> Facing(Quat rotation, Vec3 heading, float maxDegrees) {
    if (glm::dot(rotation * Forward, heading) > FacingTolerance) return std::nullopt;
    return RotateTowards(rotation, LookRotation(heading), maxDegrees);
}

/// The turn that `Rotation` gives, worked out without keeping it: the same product down the tree.
Quat RotationOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? RotationOf(*parent) * object.LocalRotation() : object.LocalRotation();
}

}  // namespace

/// The running agents and their ground. Each agent steers by where the others stood when the frame
/// began, so none has an advantage from its place in the list. That makes the pushes a pure
/// function of the survey: they are all worked out side by side before anyone moves, and so is the
/// step of every walker whose place no other walker's move can change. The moves themselves are
/// made after, one by one in the list's order, so that whoever watches them hears as before.
class Crowd {
public:
    ActiveList<Agent> agents;
    ActiveList<WalkableArea> areas;
    /// The running agents that may share their object with another.
    int sharing = 0;

    void Update(float seconds) {
        if (agents.Size() == 0 || seconds <= 0) return;
        Survey(seconds);
        int index = 0;
        agents.ForEach([&](Agent& agent) { Walk(agent, index++, seconds); });
    }

private:
    /// A walker's step worked out ahead: what `Walk` would do, given where it stood at the survey.
    struct Step {
        const Agent* agent = nullptr;
        const SceneObject* object = nullptr;
        /// Empty for a root.
        const SceneObject* parent = nullptr;
        Quat parentRotation = NoRotation;
        Vec3 from{0};
        bool ready = false;
        bool moves = false;
        bool turns = false;
        Vec3 velocity{0};
        /// In the world, and in the parent's space.
        Vec3 to{0};
        Vec3 localTo{0};
        Quat turned = NoRotation;
        Quat localTurned = NoRotation;
    };

    void Survey(float seconds) {
        groundMin = Vec2{-FLT_MAX};
        groundMax = Vec2{FLT_MAX};
        areas.ForEach([&](const WalkableArea& area) {
            groundMin = Flat(area.bounds.min);
            groundMax = Flat(area.bounds.max);
        });
        discs.clear();
        walkers.clear();
        steps.clear();
        nextStep = 0;
        agents.ForEach([&](const Agent& agent) {
            const Vec3 position = agent.Position();
            if (MayWalk(agent)) {
                walkers.push_back(static_cast<int>(discs.size()));
                steps.push_back({.agent = &agent, .object = &agent.Object(), .from = position});
            }
            discs.push_back({Flat(position), agent.radius});
        });
        PrepareSteps();
        grid.Fill(discs);
        pushes.assign(discs.size(), std::nullopt);
        ForEachInParallel(walkers.size(), PushGrain, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const int index = walkers[i];
                pushes[index] = grid.PushOn(index);
                if (steps[i].ready) WorkOut(steps[i], index, seconds);
            }
        });
    }

    /// Readies the steps that may be worked out on the pool: those of walkers with no rectangle on
    /// the way up, whose place no other walker's move can change. When one walker stands under
    /// another, or two share an object, every step is made as it comes.
    void PrepareSteps() {
        if (sharing > 0) return;
        ancestors.clear();
        const SceneObject* knownParent = nullptr;
        bool parentPlain = true;
        Quat parentRotation = NoRotation;
        for (Step& step : steps) {
            const SceneObject& object = *step.object;
            if (object.HasRect()) continue;
            const SceneObject* parent = object.Parent().Get();
            if (parent && parent != knownParent) {
                knownParent = parent;
                parentPlain = true;
                for (const SceneObject* above = parent; above; above = above->Parent().Get()) {
                    if (std::ranges::find(ancestors, above) == ancestors.end()) {
                        ancestors.push_back(above);
                    }
                    parentPlain = parentPlain && !above->HasRect();
                }
                parentRotation = RotationOf(*parent);
            }
            if (parent && !parentPlain) continue;
            step.parent = parent;
            if (parent) step.parentRotation = parentRotation;
            step.ready = true;
        }
        for (const Step& step : steps) {
            if (std::ranges::find(ancestors, step.object) == ancestors.end()) continue;
            for (Step& each : steps) each.ready = false;
            return;
        }
    }

    static bool MayWalk(const Agent& agent) {
        return !agent.stopped && agent.destination && agent.speed > 0;
    }

    /// Where a walker standing at `from` gets to in `seconds`, and the way to its goal; nothing
    /// once it is there.
    struct Leg {
        Vec2 to;
        Vec2 heading;
    };

    std::optional<Leg> LegFrom(const Agent& agent, Vec2 from, int index, float seconds) const {
        const Vec2 way = glm::clamp(Flat(*agent.destination), groundMin, groundMax) - from;
        const float distance = glm::length(way);
        if (!(distance > ArrivalDistance)) return std::nullopt;

        const float stride = agent.speed * seconds;
        const Vec2 heading = way / distance;
        const Vec2 step = distance <= stride ? way : Steer(heading, index) * stride;
        // One that stands outside the ground gets no farther out, but does not jump back in.
        const Vec2 to =
            glm::clamp(from + step, glm::min(groundMin, from), glm::max(groundMax, from));
        return Leg{to, heading};
    }

    /// The sums of `Walk`, which only read.
    void WorkOut(Step& step, int index, float seconds) const {
        const Agent& agent = *step.agent;
        const Vec2 from = Flat(step.from);
        const auto leg = LegFrom(agent, from, index, seconds);
        if (!leg) return;
        const auto [to, heading] = *leg;

        step.moves = true;
        step.velocity = Raised(to - from) / seconds;
        step.to = Raised(to, step.from.y);
        const Quat own = step.object->LocalRotation();
        const Quat facing = step.parent ? step.parentRotation * own : own;
        const auto turned = Facing(facing, Raised(heading), agent.turnSpeed * seconds);
        step.turns = turned.has_value();
        if (turned) step.turned = *turned;
        if (!step.parent) return;
        // What setting the turn and the place works out from the parent, which stays put.
        if (turned) {
            step.localTurned = glm::normalize(glm::conjugate(step.parentRotation) * *turned);
        }
        step.localTo = step.parent->ToLocal(step.to);
    }

    void Walk(Agent& agent, int index, float seconds) {
        agent.velocity = Vec3{0};
        if (!MayWalk(agent)) return;
        if (const Step* step = Ahead(agent, index)) return Take(agent, *step);

        const Vec3 position = agent.Position();
        const Vec2 from = Flat(position);
        const auto leg = LegFrom(agent, from, index, seconds);
        if (!leg) return;
        const auto [to, heading] = *leg;

        agent.velocity = Raised(to - from) / seconds;
        // Facing the goal rather than the step keeps a jostled crowd from twitching.
        const float maxDegrees = agent.turnSpeed * seconds;
        SceneObject& object = agent.Object();
        if (!object.Parent() || object.HasRect()) {
            object.MoveAndTurn(Raised(to, position.y), [&](Quat rotation) {
                return Facing(rotation, Raised(heading), maxDegrees);
            });
            return;
        }
        // Below a parent the move and the turn are independent. Turning first makes the turn's
        // pass through the children and its telling of the watchers do for both, as the move
        // then finds everything stale already.
        if (const auto turned = Facing(object.Rotation(), Raised(heading), maxDegrees)) {
            object.SetRotation(*turned);
        }
        object.SetPosition(Raised(to, position.y));
    }

    /// Makes a step worked out ahead as `Walk` would make it, reading what it reads.
    static void Take(Agent& agent, const Step& step) {
        if (!step.moves) return;
        agent.velocity = step.velocity;
        SceneObject& object = agent.Object();
        if (!step.parent) {
            object.MoveAndTurn(step.to, [&](Quat) {
                return step.turns ? std::optional<Quat>(step.turned) : std::nullopt;
            });
            return;
        }
        // Read as `Walk` reads it, for what the reading keeps on the object and its parent.
        object.Rotation();
        if (step.turns) object.SetLocalRotation(step.localTurned);
        object.SetLocalPosition(step.localTo);
    }

    /// The step worked out ahead for the agent at `index` in the list, if there is one.
    const Step* Ahead(const Agent& agent, int index) {
        while (nextStep < steps.size() && walkers[nextStep] < index) ++nextStep;
        if (nextStep == steps.size() || walkers[nextStep] != index) return nullptr;
        // The moves miss the cache on objects that lie apart: ask for those a few walkers on.
        if (nextStep + FetchAhead < steps.size()) {
            const char* far = reinterpret_cast<const char*>(steps[nextStep + FetchAhead].object);
            __builtin_prefetch(far, 1);
            __builtin_prefetch(far + 64);
        }
        const Step& step = steps[nextStep];
        return step.ready && step.agent == &agent ? &step : nullptr;
    }

    Vec2 Steer(Vec2 heading, int index) const {
        // One that began to walk in this frame, after the survey, has no push worked out yet.
        const Vec2 push = pushes[index] ? *pushes[index] : grid.PushOn(index);
        return Capped(heading + Capped(push, MaxYield), 1);
    }

    /// Agents to a piece of the parallel work: a push and a step cost a few dozen distances.
    static constexpr std::size_t PushGrain = 64;
    /// Walkers ahead of the one that moves: its first two lines, the transform and the watchers.
    static constexpr std::size_t FetchAhead = 6;

    Vec2 groundMin{0};
    Vec2 groundMax{0};
    std::vector<Disc> discs;
    SeparationGrid grid;
    /// The indices in `discs` of the agents that may walk.
    std::vector<int> walkers;
    /// By the index in `discs`, for the walkers.
    std::vector<std::optional<Vec2>> pushes;
    /// By the place in `walkers`.
    std::vector<Step> steps;
    /// The first of `steps` that no agent walked with yet.
    std::size_t nextStep = 0;
    /// Those above the walkers, for a few parents at most.
    std::vector<const SceneObject*> ancestors;
};

namespace {

Crowd& TheCrowd() {
    static Crowd crowd;
    return crowd;
}

}  // namespace

void Agent::Stop() {
    stopped = true;
    velocity = Vec3{0};
}

void Agent::OnEnable() {
    Crowd& crowd = TheCrowd();
    crowd.agents.Add(*this, place);
    const auto& components = Object().Components();
    sharesObject = std::ranges::count_if(components, [](const auto& component) {
                       return dynamic_cast<const Agent*>(component.get()) != nullptr;
                   }) > 1;
    crowd.sharing += sharesObject ? 1 : 0;
}

void Agent::OnDisable() {
    Crowd& crowd = TheCrowd();
    crowd.agents.Remove(place);
    crowd.sharing -= std::exchange(sharesObject, false) ? 1 : 0;
    destination.reset();
    velocity = Vec3{0};
}

void WalkableArea::OnEnable() {
    TheCrowd().areas.Add(*this, place);
}

void WalkableArea::OnDisable() {
    TheCrowd().areas.Remove(place);
}

void UpdateAgents() {
    TheCrowd().Update(Time::Delta());
}

}  // namespace engine
