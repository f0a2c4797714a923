#pragma once

#include <cstdint>

#include "battle/overlays/unit_bar.h"
#include "engine/core/color.h"

namespace game {

/// The slim bar that follows a turret, a wall or a zombie. It is hidden until the unit is hurt and
/// while the unit is in its pool, and is destroyed when the unit dies.
class UnitHPBar : public HitPointBar {
public:
    /// The widget that is drawn. It is lifted over the unit's head and sized to its body.
    engine::Ref<engine::SceneObject> frame;
    /// The front fill's tint, from healthy to nearly dead.
    engine::Color healthyColor, woundedColor, dyingColor;

    void Init(engine::Ref<Unit> newUnit);
    void ResetShield() { SetFront(0); }
    void OnUpdateShield(std::int64_t shield);

private:
    void OnUpdate() override;
    void SetFront(float amount) override;
    void Show() override;
    void OnDestroyed() override;
    void FitToUnit();
};

}  // namespace game
