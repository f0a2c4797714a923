#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace game {

/// Pooled icons that pop out around one widget, fly to another and make it bounce. Only one widget
/// bounces at a time.
class IconFlights : public engine::Entity {
public:
    using Widget = engine::Ref<engine::SceneObject>;

    IconFlights(engine::Vec3 bounce, float bounceSeconds, int vibrato)
        : bounce(bounce), bounceSeconds(bounceSeconds), vibrato(vibrato) {}

    /// Of the flight to the target.
    float timeCollectGold = 0.5f;

    /// Does nothing without a start or a target.
    void Fly(engine::Template icon, Widget start, Widget target, std::function<void()> onArrival,
             float endScale, float radius);
    /// One after another. Each arrival reports `value` / `count`.
    void FlyMany(engine::Template icon, int value, Widget start, Widget target, int count,
                 std::function<void(int)> onArrival, float radius);

private:
    void Arrive(Widget target, const std::function<void()>& onArrival);

    engine::Vec3 bounce;
    float bounceSeconds;
    int vibrato;
    engine::Tween bouncing;
    Widget bounced;
};

}  // namespace game
