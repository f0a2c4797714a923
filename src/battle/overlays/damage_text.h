#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {
class Label;
}

namespace game {

class Unit;

/// A number or a short text that jumps up and fades. It removes itself after its time, or at once
/// when the battle ends.
class DamageText : public engine::Component {
public:
    /// The labels of its children fade in place.
    bool OnlyTweenParent = false;
    engine::Ease ease = engine::Ease::Linear;
    /// Seconds before it hides, and of the jump and of the fade.
    float timeDuration = 1;
    float timeJump = 0.4f;
    /// The rise before a jump. The label on its own object rises twice.
    float offsetY = 0;
    engine::Vec3 movePosOffset{0};
    float jumpPower = 50;

    void JumpText();
    /// The turret that an ammunition text belongs to.
    void SetUnitTargeting(engine::Ref<Unit> unit) { unitTargeting = unit; }
    engine::Ref<Unit> GetUnitTargeting() const { return unitTargeting; }

private:
    struct Entry {
        engine::Ref<engine::Label> label;
        engine::Color originColor;
        /// Its place among the texts in flight, which checks that the place is still its own.
        int flight = -1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnGameOver();
    void Jump(Entry& entry, bool moves);

    std::vector<Entry> entries;
    engine::Ref<Unit> unitTargeting;
};

}  // namespace game
