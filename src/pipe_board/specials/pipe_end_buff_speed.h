#pragma once

#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Throws a flask at the first turret, which makes every turret `Damage` percent faster for
/// `duration`.
class PipeEnd_BuffSpeed : public PipeEndSpecial {
public:
    /// An object inside the piece.
    engine::Template grenade;
    engine::Template fxBuff;

    void DoBuffTurret();

private:
    void Fire() override { DoBuffTurret(); }
};

}  // namespace game
