/*
 * Gathers the piece's settings into one `AirRaid`, which serves the full flight and the single
 * bomb alike, so both use the same bomb and blast. It is built anew for each call, so a changed
 * field counts from the next raid on.
 */
#include "pipe_board/specials/pipe_end_plane.h"

#include "pipe_board/specials/blast.h"

namespace game {

void PipeEnd_Plane::ActionShoot() {
    FlyAirRaid(Raid());
}

void PipeEnd_Plane::DropBombAtUIPosition(float x, float y, engine::Vec3 target, float startX,
                                         float startY) {
    DropBomb(Raid(), {startX, startY}, {x, y}, target);
}

void PipeEnd_Plane::ApplyDamageToCreep(engine::Vec3 point) const {
    DamageCreepsWithin(point, radius, Damage);
}

AirRaid PipeEnd_Plane::Raid() const {
    return {.plane = plane,
            .bomb = bomb,
            .layer = FlightLayer(),
            .height = topPlane,
            .bombCount = NumBomb,
            .spacing = distance,
            .blast = {explosion, Damage, radius}};
}

}  // namespace game
