#include "pipe_board/specials/pipe_fire_ability.h"

#include "battle/effects/damage_dealer.h"
#include "battle/effects/effect_applier.h"
#include "battle/units/unit.h"
#include "foundation/sound/audio_manager.h"

namespace game {

using namespace engine;

namespace {

/// A burn ticks whenever its time passes a whole second: this keeps the first tick off the hit.
constexpr float BurnGraceSeconds = 0.99f;

}  // namespace

void PipeFireAbility::StartSound() {
    const Ref<AudioSource> source = Get<AudioSource>();
    if (!source) return;
    if (AudioManager::instance) source->SetVolume(AudioManager::instance->volumeSFX / 2);
    source->Play();
}

void PipeFireAbility::Afflict(Unit& zombie) {
    const int burn = Damage / 2;
    EffectApplier::ApplyBurn(zombie, static_cast<float>(burn), duration + BurnGraceSeconds);
    DamageDealer::ApplyDamage({}, zombie, static_cast<float>(Damage));
}

}  // namespace game
