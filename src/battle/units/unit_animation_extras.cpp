// The operations of the animation controller that no unit uses yet.

#include "battle/units/unit_animation_controller.h"
#include "engine/animation/animator.h"

namespace game {

namespace {
// A share of the state's normalized time: a state at 0.8 counts as finished, one at 0.7 does not.
constexpr float AsGoodAsFinished = 0.75f;
}

float UnitAnimationController::PlayResurrect() {
    if (!animator || !clipResurrect) return 0;
    animator->SetTrigger("StartResurrect");
    animator->SetBool("IsResurrect", true);
    // Lowers what PlayDead raised. Without clipResurrect this is never reached, and the flag stays
    // up until PlayIdle.
    if (clipDead) animator->SetBool("Destroyed", false);
    isCastingSkill = false;
    return clipResurrect->length;
}

void UnitAnimationController::PlayVictory() {
    if (animator && clipVictory) animator->SetTrigger("StartFinish");
}

void UnitAnimationController::PlaySkill(bool reset) {
    if (!animator) return;
    if (clipSkill) {
        animator->SetTrigger("CastDone");
        animator->SetBool("IsCastingSkill", true);
        animator->SetFloat("CastIndex", 0);
    }
    // Set even when there is no clipSkill, so the unit counts as casting although the animator
    // shows nothing.
    isCastingSkill = true;
    if (reset) animator->RestartState();
}

void UnitAnimationController::PlayStun() {
    if (!animator) return;
    // Has to read isCastingSkill before the end of this method clears it.
    if (isCastingSkill) animator->ResetTrigger("Attack");
    if (clipStun) {
        animator->SetTrigger("StartStun");
        animator->SetBool("IsStun", true);
    }
    animator->SetFloat("Speed", 0);
    isCastingSkill = false;
}

void UnitAnimationController::StopStun() {
    if (!animator) return;
    if (clipStun) animator->SetBool("IsStun", false);
    // The speed is read from the unit's stats now, not saved by PlayStun, so a change made during
    // the stun takes effect here.
    animator->SetFloat("Speed", MoveSpeed());
    isCastingSkill = false;
}

void UnitAnimationController::StopUltimate() {
    // Cleared ahead of the animator check, so the cast ends for a unit without an animator too.
    isCastingSkill = false;
    if (animator && clipSkill) animator->SetBool("IsCastingSkill", false);
}

float UnitAnimationController::GetAttackIndex() const {
    return animator ? animator->GetFloat("AttackIndex") : 0;
}

bool UnitAnimationController::CheckCurrentClipName(std::string_view name) const {
    return animator && animator->CurrentState() == name;
}

bool UnitAnimationController::CheckCurrentClipFinish(std::string_view name) const {
    // The name check also covers a null animator, so NormalizedTime is asked only when there is
    // one.
    return CheckCurrentClipName(name) && animator->NormalizedTime() >= AsGoodAsFinished;
}

std::string UnitAnimationController::GetCurrentClipName() const {
    // Gives the clip's own name, whereas CheckCurrentClipName compares the name of the state; the
    // two need not match.
    return animator && animator->CurrentClip() ? animator->CurrentClip()->name : std::string();
}

}  // namespace game
