#include "engine/physics/agent.h"

#include <cfloat>
#include <optional>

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

}  // namespace

/// The running agents and their ground. Each agent steers by where the others stood when the frame
/// began, so none has an advantage from its place in the list. That makes the pushes a pure
/// function of the survey: they are all worked out side by side before anyone moves.
class Crowd {
public:
    ActiveList<Agent> agents;
    ActiveList<WalkableArea> areas;

    void Update(float seconds) {
        if (agents.Size() == 0 || seconds <= 0) return;
        Survey();
        int index = 0;
        agents.ForEach([&](Agent& agent) { Walk(agent, index++, seconds); });
    }

private:
    void Survey() {
        groundMin = Vec2{-FLT_MAX};
        groundMax = Vec2{FLT_MAX};
        areas.ForEach([&](const WalkableArea& area) {
            groundMin = Flat(area.bounds.min);
            groundMax = Flat(area.bounds.max);
        });
        discs.clear();
        walkers.clear();
        agents.ForEach([&](const Agent& agent) {
            if (MayWalk(agent)) walkers.push_back(static_cast<int>(discs.size()));
            discs.push_back({Flat(agent.Position()), agent.radius});
        });
        grid.Fill(discs);
        pushes.assign(discs.size(), std::nullopt);
        ForEachInParallel(walkers.size(), PushGrain, [this](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) pushes[walkers[i]] = grid.PushOn(walkers[i]);
        });
    }

    static bool MayWalk(const Agent& agent) {
        return !agent.stopped && agent.destination && agent.speed > 0;
    }

    void Walk(Agent& agent, int index, float seconds) const {
        agent.velocity = Vec3{0};
        if (!MayWalk(agent)) return;

        const Vec3 position = agent.Position();
        const Vec2 from = Flat(position);
        const Vec2 way = glm::clamp(Flat(*agent.destination), groundMin, groundMax) - from;
        const float distance = glm::length(way);
        if (!(distance > ArrivalDistance)) return;

        const float stride = agent.speed * seconds;
        const Vec2 heading = way / distance;
        const Vec2 step = distance <= stride ? way : Steer(heading, index) * stride;
        // One that stands outside the ground gets no farther out, but does not jump back in.
        const Vec2 to =
            glm::clamp(from + step, glm::min(groundMin, from), glm::max(groundMax, from));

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

    Vec2 Steer(Vec2 heading, int index) const {
        // One that began to walk in this frame, after the survey, has no push worked out yet.
        const Vec2 push = pushes[index] ? *pushes[index] : grid.PushOn(index);
        return Capped(heading + Capped(push, MaxYield), 1);
    }

    /// Agents to a piece of the parallel work: a push costs a few dozen distances.
    static constexpr std::size_t PushGrain = 128;

    Vec2 groundMin{0};
    Vec2 groundMax{0};
    std::vector<Disc> discs;
    SeparationGrid grid;
    /// The indices in `discs` of the agents that may walk.
    std::vector<int> walkers;
    /// By the index in `discs`, for the walkers.
    std::vector<std::optional<Vec2>> pushes;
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
    TheCrowd().agents.Add(*this, place);
}

void Agent::OnDisable() {
    TheCrowd().agents.Remove(place);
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
