#pragma once

#include "engine/scene/component.h"

namespace game {

class Unit;

/// A patch of road that afflicts each live zombie that steps into it. It opens with a splash,
/// lingers, and in the end destroys its object instead of returning it to the pool.
class PipeZoneAbility : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hitEffect;
    engine::Ref<engine::SceneObject> lingeringEffect;
    int Damage = 50;
    /// Of the affliction.
    float duration = 2;
    /// Of the zone, in seconds of game time from `Setup`.
    float alive = 3;

    /// Activates and arms the zone where it stands.
    void Setup(int damage, float seconds);

private:
    virtual void StartSound() = 0;
    virtual void Afflict(Unit& zombie) = 0;
    void OnTriggerEnter(engine::Collider& other) final;
    void OnDestroy() final;
};

}  // namespace game
