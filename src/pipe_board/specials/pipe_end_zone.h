#pragma once

#include "pipe_board/specials/pipe_end_special.h"

namespace game {

/// Shoots a projectile that leaves a zone among the zombies. `Damage` and `duration` arm the zone.
class PipeEndZone : public PipeEndSpecial {
public:
    engine::Template projectile;
    engine::Template zone;

    void ActionShootPoison();

private:
    void Fire() override { ActionShootPoison(); }
};

/// Its zone is a `PipeFireAbility`.
class PipeEnd_Fire : public PipeEndZone {};

/// Its zone is a `PipePoisonAbility`.
class PipeEnd_Poison : public PipeEndZone {};

}  // namespace game
