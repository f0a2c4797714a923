#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Walks its object over open ground, straight to a destination, and faces the way it goes. It
/// steps aside from other agents but is never held up by them: in any crowd it gains ground at half
/// its speed or more. Its height is left alone. Other code may move the object at any time; the
/// agent goes on from there. It works on game time.
class Agent : public Component {
public:
    /// Units a second. At 0 it neither walks, turns nor gives way.
    float speed = 3.5f;
    /// Degrees a second.
    float turnSpeed = 540;
    /// The room that it would like to have around it.
    float radius = 0.5f;

    /// Does not release a stopped agent. The destination is kept on arrival, so an agent that is
    /// pushed away comes back, and forgotten when the agent is disabled.
    void SetDestination(Vec3 point) { destination = point; }
    std::optional<Vec3> Destination() const { return destination; }

    /// It stands at once, with no velocity, until `Release`. Others still walk around it.
    void Stop();
    void Release() { stopped = false; }
    bool IsStopped() const { return stopped; }

    /// How fast it walked in the last frame of game time. Being moved by other code does not count.
    Vec3 Velocity() const { return velocity; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> destination;
    Vec3 velocity{0};
    bool stopped = false;
    /// Its object had another agent when it was enabled.
    bool sharesObject = false;
    ListPlace place;
};

/// The ground that agents keep to while this component runs; without one they go anywhere. A
/// destination outside counts as the nearest point inside. An agent that was put outside walks back
/// in. Of several areas, the one enabled last holds.
class WalkableArea : public Component {
public:
    /// In the world. Heights are ignored.
    explicit WalkableArea(Bounds bounds) : bounds(bounds) {}

    Bounds bounds;

private:
    void OnEnable() override;
    void OnDisable() override;

    ListPlace place;
};

/// For the frame loop: lets every running agent walk for this frame's game time.
void UpdateAgents();

}  // namespace engine
