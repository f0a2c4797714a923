/*
 * Loads `zone`, `Damage` and `duration` into a shot that starts and aims from the piece's own
 * position, so fire and poison share this one path.
 */
#include "pipe_board/specials/pipe_end_zone.h"

#include "pipe_board/specials/air_strikes.h"

namespace game {

void PipeEndZone::ActionShootPoison() {
    FireZoneShot({.projectile = projectile,
                  .layer = FlightLayer(),
                  .origin = Position(),
                  .aimFrom = Position()},
                 {zone, Damage, duration});
}

}  // namespace game
