#pragma once

#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Charges and cools down, with no effect. It has no board kind, so the tray never offers it.
class PipeEnd_Drone : public PipeEndSpecial {
    void Fire() override {}
};

}  // namespace game
