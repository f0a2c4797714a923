#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// Throws its object along an arc, turned to face its way, on game time. A completion action runs
/// once the whole motion has played. The Space key starts a trial throw.
class ArcThrow : public engine::Component {
public:
    using Action = std::function<void()>;

    /// Of a whole motion.
    float duration = 2;
    /// The height of `Move`'s arc for each unit of distance.
    float heightFactor = 0.25f;

    /// Across the screen.
    void MoveArcUI(engine::Vec2 start, engine::Vec2 end, Action onComplete = {});
    /// Across the screen: an arc to half-way in half the time, then ever lower hops to `end`.
    void ArcThenBounceToTarget(engine::Vec2 start, engine::Vec2 end, int bounceCount,
                               Action onComplete = {});

    // Arcs in the world, which nothing calls yet.

    void Move(engine::Vec3 from, engine::Vec3 to);
    /// At an even pace, turning only about z.
    void Move2D(engine::Vec3 from, engine::Vec3 to);

private:
    void OnUpdate() override;
    engine::Tween Arc(engine::Vec2 from, engine::Vec2 to, float seconds);
    engine::Tween Hop(engine::Vec2 from, engine::Vec2 to, float height, float seconds);
};

}  // namespace game
