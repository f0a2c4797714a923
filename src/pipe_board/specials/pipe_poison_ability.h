#pragma once

#include "pipe_board/specials/pipe_zone_ability.h"

namespace game {

/// A toxic puddle: it does no damage itself, but poisons with the strength `Damage`.
class PipePoisonAbility : public PipeZoneAbility {
    void StartSound() override;
    void Afflict(Unit& zombie) override;
};

}  // namespace game
