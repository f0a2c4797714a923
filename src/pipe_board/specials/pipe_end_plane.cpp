#include "pipe_board/specials/pipe_end_plane.h"

#include "pipe_board/specials/air_strikes.h"

namespace game {

void PipeEnd_Plane::ActionShoot() {
    FlyAirRaid({.plane = plane,
                .bomb = bomb,
                .layer = FlightLayer(),
                .height = topPlane,
                .bombCount = NumBomb,
                .spacing = distance,
                .blast = {explosion, Damage, radius}});
}

}  // namespace game
