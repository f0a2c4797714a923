/*
 * Arms a mine taken from the pool and sets it off at the first contact with an enemy. `Setup`
 * belongs to each use, because it renews the damage and restarts the blink that `OnDisable` has
 * stopped.
 */
#include "pipe_board/specials/pipe_mine_ability.h"

#include "engine/tween/tweens.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/specials/blast.h"
#include "pipe_board/specials/enemy_contact.h"

namespace game {

using namespace engine;

namespace {

constexpr float BlinkIntensity = 5;
constexpr float BlinkSeconds = 1;

}  // namespace

void PipeMineAbility::Setup(int damage, float blastRadius) {
    Damage = damage;
    radius = blastRadius;
    if (!pointLight) return;
    // The last blink can have stopped at any brightness, so each use starts again from dark.
    pointLight->intensity = 0;
    TweenField(*pointLight, &Light::intensity, BlinkIntensity, BlinkSeconds)
        .Eased(Ease::Linear)
        .Looped(Forever);
}

void PipeMineAbility::OnDisable() {
    // A pooled mine would otherwise gather one endless blink for each use.
    if (pointLight) KillTweensOf(*pointLight);
}

void PipeMineAbility::OnTriggerEnter(Collider& other) {
    if (!EnemyOn(other)) return;
    // The blast and its effect use the mine's position, so they come before it is given back. The
    // tweens are killed because the mine may have been touched in mid-fall.
    DamageCreepsWithin(Position(), radius, Damage);
    ShowExplosion(explosion, Position());
    KillTweensOf(Object());
    ObjectPoolManager::Unspawn(Object());
    PlaySfx(GameSFX::MINE_EXPLODE);
}

}  // namespace game
