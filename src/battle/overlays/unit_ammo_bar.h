#pragma once

#include <cstdint>

#include "battle/overlays/unit_bar.h"
#include "engine/core/color.h"

namespace engine {
class Label;
}

namespace game {

/// The counter of ammunition that follows a turret, and is destroyed when the turret dies.
class UnitAmmoBar : public UnitBar {
public:
    engine::Ref<engine::Label> txtAmmo;
    /// The number's colour, and its colour when the turret is about to run dry.
    engine::Color stockedColor, lowColor;

    void Init(engine::Ref<Unit> newUnit);
    void OnUpdateAmmo(std::int64_t ammo);
    void ResetAmmo() { OnUpdateAmmo(0); }

private:
    void OnUpdate() override;
    void OnDestroyed();
};

}  // namespace game
