/*
 * Runs a zone from `Setup` to its destruction, which is scheduled right at the start. `Damage` and
 * `duration` are stored before the object is activated, so a contact that follows finds them set.
 */
#include "pipe_board/specials/pipe_zone_ability.h"

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "pipe_board/specials/enemy_contact.h"

namespace game {

using namespace engine;

namespace {

constexpr float SplashSeconds = 0.2f;

}  // namespace

void PipeZoneAbility::Setup(int damage, float seconds) {
    Damage = damage;
    duration = seconds;
    Object().SetActive(true);
    if (hitEffect) hitEffect->SetActive(true);
    if (lingeringEffect) lingeringEffect->SetActive(false);
    // Counts real time, unlike `alive`, so the lingering effect takes its 0.2 seconds even when
    // the game is slowed.
    DelayedCall(*this, SplashSeconds, [this] {
        if (lingeringEffect) lingeringEffect->SetActive(true);
    }).InRealTime();
    StartSound();
    Destroy(Object(), alive);
}

void PipeZoneAbility::OnDestroy() {
    KillTweensOf(Object());
}

void PipeZoneAbility::OnTriggerEnter(Collider& other) {
    // Happens on entry alone: a zombie that stays inside is not afflicted again, but one that
    // leaves and returns is.
    if (const Ref<Unit> zombie = LiveEnemyOn(other)) Afflict(*zombie);
}

}  // namespace game
