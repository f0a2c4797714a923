/*
 * Setup stores the damage and starts the sound, and each trigger contact then deals that damage to
 * a live zombie.
 */
#include "pipe_board/specials/pipe_car_ability.h"

#include "battle/effects/damage_dealer.h"
#include "engine/tween/tween.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/specials/enemy_contact.h"

namespace game {

using namespace engine;

void PipeCarAbility::Setup(int damage) {
    Damage = damage;
    for (const auto& component : Object().Components()) {
        auto* source = dynamic_cast<AudioSource*>(component.get());
        if (!source) continue;
        // Without an audio manager the source plays at the volume it already has.
        if (AudioManager::instance) source->SetVolume(AudioManager::instance->volumeSFX);
        source->Play();
    }
}

void PipeCarAbility::OnDestroy() {
    // DriveCar's tween is bound to this object and must not run on after it.
    KillTweensOf(Object());
}

void PipeCarAbility::OnTriggerEnter(Collider& other) {
    // A zombie that is already dying is passed over, without damage or sound.
    const Ref<Unit> zombie = LiveEnemyOn(other);
    if (!zombie) return;
    DamageDealer::ApplyDamage({}, zombie, static_cast<float>(Damage));
    PlaySfx(GameSFX::CREEP_ATTACK_HIT);
}

}  // namespace game
