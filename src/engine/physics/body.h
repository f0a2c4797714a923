#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Moves its object by a velocity as game time passes. Nothing stops it but the ground: under
/// gravity the object's origin comes to rest on y = 0. A velocity that was set lasts, while what an
/// impulse added wears off on the ground. Disabling it clears both, so a pooled object starts at
/// rest.
class Body final : public Component {
public:
    static constexpr float Gravity = 9.81f;

    /// While true it stands still, keeps its velocity for later and ignores impulses.
    bool isKinematic = false;
    bool useGravity = false;
    float mass = 1;

    Vec3 Velocity() const { return velocity + skid; }
    void SetVelocity(Vec3 unitsPerSecond);

    /// Throws it away from `origin`, fully from there and not at all from `radius` on. For a force
    /// that acts during one step, pass the force times `Time::FixedDelta`.
    void AddExplosionImpulse(float impulse, Vec3 origin, float radius);

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    static void AdvanceAll(float seconds);
    void Advance(float seconds);

    Vec3 velocity{0};
    /// The level part of the impulses, which friction takes away.
    Vec3 skid{0};
    ListPlace place;
};

}  // namespace engine
