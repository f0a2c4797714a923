#pragma once

#include "pipe_board/specials/pipe_zone_ability.h"

namespace game {

/// Burning road: it hits for `Damage`, and lights a burn of half that for each tick. An audio
/// source on its object crackles at half the effects volume.
class PipeFireAbility : public PipeZoneAbility {
    void StartSound() override;
    void Afflict(Unit& zombie) override;
};

}  // namespace game
