#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class Unit;

/// Plays a unit's clips through the controller that all units share. Without an animator, or
/// without the clip, an operation plays nothing; those that give a number then give 0.
class UnitAnimationController : public engine::Component {
public:
    /// The model that has the animator.
    engine::Ref<engine::SceneObject> animatorT;
    engine::Clip clipIdle, clipHit, clipDead, clipAttack, clipAttack2, clipCrit;
    engine::Clip clipRun, clipWalk, clipSkill, clipVictory, clipResurrect, clipStun;
    /// Seconds from the start of an attack to its blow.
    float animationAttackDelay = 0;
    float ClipAttackLength = 0;
    bool isCastingSkill = false;
    /// The last speed given to the animator.
    float cachSpeed = 0;

    engine::Ref<engine::Animator> Animator() const { return animator; }

    void PlayIdle();
    void PlayWalk();
    void PlayRun();
    /// These two give the clip's length.
    float PlayHit();
    float PlayDead();
    /// Gives `animationAttackDelay`. Plain attacks alternate between the two clips.
    float PlayAttack(bool isCrit = false);
    /// Compares the clip's length in seconds with the normalized time.
    bool CheckCurrentAnimFinish() const;
    bool IsPlayingIdle() const { return Flag("IsIdle"); }

    // No unit uses the rest yet.

    float PlayResurrect();
    void PlayVictory();
    void PlaySkill(bool reset);
    void PlayStun();
    void StopStun();
    void StopUltimate();
    bool IsPlayingAttack() const { return Flag("Attack"); }
    bool IsHit() const { return Flag("IsHit"); }
    /// Reads "Idle", a flag that nothing sets, and not "IsWalk".
    bool IsPlayingMove() const { return Flag("Idle"); }
    float GetAttackIndex() const;
    /// These two take the name of a state.
    bool CheckCurrentClipName(std::string_view name) const;
    bool CheckCurrentClipFinish(std::string_view name) const;
    std::string GetCurrentClipName() const;

private:
    void OnCreate() override { InitAnimation(); }
    void InitAnimation();
    bool Flag(std::string_view name) const;
    float MoveSpeed();

    engine::Ref<Unit> unit;
    engine::Ref<engine::Animator> animator;
    int idxAtk = 0;
};

}  // namespace game
