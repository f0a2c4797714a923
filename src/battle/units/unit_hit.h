#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps a mark of a hit on the middle of its target, and destroys it when its time is up.
class UnitHit : public engine::Component {
public:
    /// Seconds of game time from the component's creation.
    float deathtimer = 1;

    void Init(engine::Ref<engine::SceneObject> newTarget, float seconds);

private:
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> target;
    float timer = 0;
};

}  // namespace game
