/*
 * Drives a unit's animator by writing triggers, flags and floats to one shared controller whose
 * named slots hold the unit's own clips. InitAnimation runs at creation and has to come first,
 * because the play methods do their work through the animator it finds. Between calls, idxAtk
 * carries the turn of the plain attacks, while PlayIdle takes back what PlayDead and PlayAttack
 * leave behind.
 */
#include "battle/units/unit_animation_controller.h"

#include <utility>

#include "battle/units/unit.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace game {

using namespace engine;

namespace {
// Plain attacks use the indices 0 and 1, so 2 belongs to the critical one alone.
constexpr float CriticalAttackIndex = 2;
}

void UnitAnimationController::InitAnimation() {
    if (animatorT) animator = animatorT->Get<engine::Animator>();
    if (!animator) return;

    const Controller standard = LoadController("Controller/StandardController");
    // The controller is settled before the slots are filled, since the placeholder names below
    // belong to it. The message appears only if another controller was displaced, not if there was
    // none.
    if (animator->GetController() != standard) {
        if (animator->GetController()) {
            LogInfo("Animator controller replaced with StandardController.");
        }
        animator->SetController(standard);
    }

    const std::pair<std::string_view, const Clip&> slots[] = {
        {"DummyIdle", clipIdle},           {"DummyHit", clipHit},
        {"DummyAttack", clipAttack},       {"DummyAttack_2", clipAttack2},
        {"DummyCrit", clipCrit},           {"DummyCast", clipSkill},
        {"DummyResurrect", clipResurrect}, {"DummyDestroyed", clipDead},
        {"DummyFinish", clipVictory},      {"DummyMove", clipRun},
        {"DummyWalk", clipWalk},           {"DummyStun", clipStun}};
    for (const auto& [placeholder, clip] : slots) {
        // An unset clip leaves its placeholder in the controller as it is.
        if (clip) animator->SetClip(placeholder, clip);
    }
    if (clipAttack) ClipAttackLength = clipAttack->length;
}

void UnitAnimationController::PlayIdle() {
    if (!animator || !clipIdle) return;
    animator->SetTrigger("StartIdle");
    animator->SetBool("IsIdle", true);
    animator->SetFloat("Speed", 0);
    // PlayDead raises this flag only when clipDead is set, so it is lowered under the same
    // condition.
    if (clipDead) animator->SetBool("Destroyed", false);
    isCastingSkill = false;
    cachSpeed = 0;
}

void UnitAnimationController::PlayWalk() {
    cachSpeed = MoveSpeed();
    if (!animator) return;
    animator->SetFloat("Speed", cachSpeed);
    animator->SetBool("IsWalk", true);
}

void UnitAnimationController::PlayRun() {
    if (!animator) return;
    animator->SetFloat("Speed", 1);
    animator->SetBool("IsWalk", false);
    animator->SetBool("IsRun", true);
}

float UnitAnimationController::PlayHit() {
    if (!animator || !clipHit) return 0;
    animator->SetTrigger("Hit");
    animator->SetFloat("Speed", 0);
    animator->SetBool("IsHit", true);
    return clipHit->length;
}

float UnitAnimationController::PlayDead() {
    if (!animator || !clipDead) return 0;
    animator->SetBool("Destroyed", true);
    return clipDead->length;
}

float UnitAnimationController::PlayAttack(bool isCrit) {
    if (!animator || (!clipAttack && !clipAttack2)) return 0;
    animator->SetFloat("Speed", 0);
    animator->SetBool("IsWalk", false);
    animator->SetBool("IsIdle", false);
    // A StartIdle still pending from PlayIdle could otherwise pull the unit out of the attack.
    animator->ResetTrigger("StartIdle");
    cachSpeed = 0;

    if (isCrit) {
        animator->SetFloat("AttackIndex", CriticalAttackIndex);
    } else {
        // With both clips, plain, critical, plain gives 0, 2, 1: a critical attack does not use up
        // a turn. Without clipAttack2 the index stays 0. It is written before the trigger, so the
        // attack does not start with the previous index.
        animator->SetFloat("AttackIndex", clipAttack2 ? static_cast<float>(idxAtk) : 0);
        idxAtk = 1 - idxAtk;
    }
    if (clipAttack) animator->SetTrigger("Attack");
    animator->RestartState();
    return animationAttackDelay;
}

bool UnitAnimationController::CheckCurrentAnimFinish() const {
    if (!animator) return true;
    const Clip& clip = animator->CurrentClip();
    return !clip || clip->length <= animator->NormalizedTime();
}

bool UnitAnimationController::Flag(std::string_view name) const {
    return animator && animator->GetBool(name);
}

// Looks the unit up on first use and keeps it; while none is found, each call tries again and
// gives 0.
float UnitAnimationController::MoveSpeed() {
    if (!unit) unit = Get<Unit>();
    return unit ? unit->UnitStat().moveSpeed : 0;
}

}  // namespace game
