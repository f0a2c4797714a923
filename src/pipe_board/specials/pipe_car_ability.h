#pragma once

#include "engine/scene/component.h"

namespace game {

/// The bumper of the runaway car. It hits each live zombie that it touches, once for each touch.
/// Whoever places the car also drives it.
class PipeCarAbility : public engine::Component {
public:
    int Damage = 50;

    /// Arms it, and starts the audio sources of its object at the effects volume.
    void Setup(int damage);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
};

}  // namespace game
