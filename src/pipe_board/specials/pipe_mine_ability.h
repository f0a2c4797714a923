#pragma once

#include "engine/render/light.h"
#include "engine/scene/component.h"

namespace game {

/// A mine on the lane. It blinks until a zombie touches it, then hurts every live zombie near it
/// and returns to the pool.
class PipeMineAbility : public engine::Component {
public:
    engine::Template explosion;
    engine::Ref<engine::Light> pointLight;
    int Damage = 50;
    float radius = 2;

    /// Arms the mine. It can go off from now on, also while it is still falling.
    void Setup(int damage, float blastRadius);

private:
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
