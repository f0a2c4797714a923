#pragma once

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

private:
    void Fire() override { ActionShoot(); }
};

}  // namespace game
