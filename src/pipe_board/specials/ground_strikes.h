#pragma once

#include "battle/units/unit.h"
#include "pipe_board/specials/special_targets.h"

/// The specials that act in the world alone. Each needs nothing of whoever started it.
namespace game {

class PipeMineAbility;

struct CarRun {
    engine::Template car;
    int damage = 0;
    engine::Vec3 start{0, 0, LaneStartZ};
    float endZ = LaneEndZ;
    float seconds = 5;
};

/// The car returns to the pool at the end of its run.
void DriveCar(const CarRun& run);

/// Arms a mine and lets it fall to the ground. Gives its component, when the template has one.
engine::Ref<PipeMineAbility> DropMine(engine::Template mine, engine::Vec3 from, int damage,
                                      float radius);

/// Lets a wall fall to the ground. It returns to the pool by itself only when it breaks.
engine::Ref<engine::SceneObject> DropWall(engine::Template wall, engine::Vec3 from, int hitPoints);

/// Freezes, then hurts, every live creep.
void FreezeAllCreeps(int damage, float duration);

struct SpeedBuff {
    /// Shown on the first turret.
    engine::Template effect;
    int percent = 0;
    float duration = 0;
};

/// Turrets that are gone are skipped.
void BuffTurrets(const UnitList& turrets, const SpeedBuff& buff);

}  // namespace game
