#pragma once

#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Throws a grenade onto the lane, which freezes every zombie for `duration` and hurts it.
class PipeEnd_Freeze : public PipeEndSpecial {
public:
    /// An object inside the piece.
    engine::Template grenade;

    void DoFreezeAllEnemy();

private:
    void Fire() override { DoFreezeAllEnemy(); }
};

}  // namespace game
