/*
 * Fills in the two hooks of `PipeZoneAbility`: a splash sound at `Setup`, then poison lasting
 * `duration` for each live zombie that enters.
 */
#include "pipe_board/specials/pipe_poison_ability.h"

#include "battle/effects/effect_applier.h"
#include "battle/units/unit.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"

namespace game {

void PipePoisonAbility::StartSound() {
    PlaySfx(GameSFX::POISON_SPLASH);
}

void PipePoisonAbility::Afflict(Unit& zombie) {
    EffectApplier::ApplyPoison(zombie, static_cast<float>(Damage), duration);
}

}  // namespace game
