#pragma once

#include "engine/tween/tween.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

/// Returns its object to the pool a fixed time after each spawn.
class AutoUnspawn : public engine::Component {
public:
    /// Game time.
    float timeDelayUnspawn = 1;

private:
    void OnEnable() override {
        tween = engine::DelayedCall(*this, timeDelayUnspawn,
                                    [this] { ObjectPoolManager::Unspawn(Object()); });
    }
    void OnDisable() override { tween.Kill(); }

    engine::Tween tween;
};

}  // namespace game
