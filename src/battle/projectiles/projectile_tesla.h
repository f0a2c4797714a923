#pragma once

#include <vector>

#include "battle/projectiles/projectile.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Lightning that strikes its target and leaps on to the nearest zombie it has not struck yet, a
/// tenth of a second a leap. It destroys itself after half a second, which ends the chain there.
class ProjectileTesla : public Projectile {
public:
    /// The longest leap.
    float chainRange = 5;
    /// The first target counts. More than 5 cannot all be struck within the shot's half second.
    int maxChains = 3;
    /// A line renderer, copied for each leap.
    engine::Template lightningEffectPrefab;

    void StartMove() override;

private:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    void OnTriggerEnter(engine::Collider& /*other*/) override {}
    void Move() override {}

    void Initialize(ObjectRef firstTarget, ObjectRef source);
    engine::Routine Chain(engine::Ref<Unit> current);
    engine::Routine DestroyWhenSpent();
    engine::Ref<Unit> FindNearestEnemy(engine::Vec3 point) const;
    void DealDamage(Unit& unit);
    void CreateLightningEffectDynamic(ObjectRef start, ObjectRef end);
    static engine::Routine UpdateLightningLine(engine::Ref<engine::LineRenderer> line,
                                               ObjectRef start, ObjectRef end);

    std::vector<engine::Ref<Unit>> chainedEnemies;
};

}  // namespace game
