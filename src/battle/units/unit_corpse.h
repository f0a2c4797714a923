#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// Shows the death of the unit on its object: a burst as it falls, and then the body sinks into the
/// ground, so that it is out of sight when it returns to its pool.
class UnitCorpse : public engine::Component {
public:
    /// A child that stands on the object's origin.
    engine::Ref<engine::SceneObject> model;
    engine::Template deathFx;
    /// How far it has to sink to be covered.
    float depth = 2;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Fall();

    engine::Tween sinking;
};

}  // namespace game
