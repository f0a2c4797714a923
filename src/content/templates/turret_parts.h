#pragma once

#include "battle/turrets/turret_module.h"
#include "engine/core/color.h"

/// What the turret templates are put together from. `root` holds a turret's model already.
namespace game {

class UnitTurretCharging;

/// How a head looks when it fires.
struct HeadLook {
    TurretModule::TypeGunAnim gunAnim = TurretModule::TypeGunAnim::None;
    float recoil = 0;
    engine::Color flashColor;
    /// 0 for a weapon that needs no muzzle flash.
    float flashSize = 0;
    bool smokes = false;
    /// Otherwise the guns keep the elevation that the model gives them.
    bool pitches = true;
};

/// A head with every barrel of the model, an attack point on the first, and the assembly.
TurretModule& AddTurretHead(engine::SceneObject& root, const HeadLook& look);
/// The glow, the sighting line and the lock-on markers, all from the attack point.
void AddChargeVisuals(UnitTurretCharging& turret, engine::Color color);
/// The stretch of road that the turret covers.
void AddRangeOverlay(engine::SceneObject& root);

}  // namespace game
