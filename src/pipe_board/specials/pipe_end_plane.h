#pragma once

#include "pipe_board/specials/air_strikes.h"
#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Calls a plane that drops a row of bombs along the lane.
class PipeEnd_Plane : public PipeEndSpecial {
public:
    int NumBomb = 3;
    /// Between two bombs.
    float distance = 5;
    float radius = 4;
    /// The height of the flight.
    float topPlane = 15;
    engine::Template plane;
    engine::Template bomb;
    engine::Template explosion;

    void ActionShoot();
    /// One bomb, from the screen point (`startX`, `startY`) to (`x`, `y`), where the screen shows
    /// `target`.
    void DropBombAtUIPosition(float x, float y, engine::Vec3 target, float startX, float startY);
    /// A bomb's blast: `Damage` to each live creep within `radius` of the point.
    void ApplyDamageToCreep(engine::Vec3 point) const;

private:
    void Fire() override { ActionShoot(); }
    AirRaid Raid() const;
};

}  // namespace game
