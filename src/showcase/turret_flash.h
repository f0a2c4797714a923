#pragma once

#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine.h"

namespace game {

/// Flashes every turret in the scene between a colour and its own, for as long as it runs. It
/// records the turrets' materials when it starts: turrets that come later do not flash, and
/// renderers that are gone since are skipped. At most one loop runs.
class TurretFlash {
public:
    static constexpr engine::Color OutOfAmmoColor{1, 0, 0, 1};

    /// Seconds for each half of a cycle.
    float flashDuration = 0.15f;
    engine::Color upgradeColor{0.5f, 0.5f, 0.5f, 1};

    bool IsFlashing() const { return isFlashing; }
    /// The renderers, with the colour that each had when the loop started.
    const std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Color>>& Materials() const {
        return flashMaterials;
    }

    /// Nothing while one runs. `owner` runs the loop.
    void Start(engine::Component& owner, engine::Color color);
    /// Puts back every recorded colour, also when none runs.
    void Stop();

private:
    void Record();
    void Paint(const engine::Color* color);
    engine::Routine Loop(engine::Color color);

    bool isFlashing = false;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Color>> flashMaterials;
    engine::RoutineHandle loop;
};

}  // namespace game
