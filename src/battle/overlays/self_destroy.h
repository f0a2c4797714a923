#pragma once

#include "engine/scene/component.h"

namespace game {

/// Removes its object `deathtimer` seconds of game time after it was enabled.
class SelfDestroy : public engine::Component {
public:
    float deathtimer = 10;
    /// The object goes back to its pool instead of being destroyed.
    bool IsObjectPool = false;

private:
    void OnEnable() override { timer = 0; }
    void OnUpdate() override;

    float timer = 0;
};

}  // namespace game
