/*
 * Aims at the creep on which `NearestWalk` ends, but takes only its x and y: the z handed to
 * `DriveCar` is `LaneStartZ` in every case.
 */
#include "pipe_board/specials/pipe_end_car.h"

#include "pipe_board/specials/blast.h"
#include "pipe_board/specials/ground_strikes.h"

namespace game {

void PipeEnd_Car::ActionCarRun() {
    const UnitList creeps = LiveCreeps();
    if (creeps.empty()) return;
    const engine::Vec3 target = NearestWalk(creeps);
    DriveCar({car, Damage, {target.x, target.y, LaneStartZ}});
}

}  // namespace game
