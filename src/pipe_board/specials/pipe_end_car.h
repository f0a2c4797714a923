#pragma once

#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Sends a car down the whole lane, on the line of a zombie.
class PipeEnd_Car : public PipeEndSpecial {
public:
    /// Carries a `PipeCarAbility`.
    engine::Template car;

    void ActionCarRun();

private:
    void Fire() override { ActionCarRun(); }
};

}  // namespace game
