/*
 * Runs the life of a skill copy: Init binds it to an owner, DoUpdate counts its time down, and
 * Exit marks it completed. DoDestroy tells the ticking side to drop it, while Release also cuts
 * its ties to the owner.
 */
#include "battle/skills/skill.h"

#include "game_data/constants/game_tag.h"

namespace game {

using namespace engine;

void Skill::Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) {
    Owner = owner;
    ListTargets = std::move(targets);
    OnCompletedSkill = std::move(onCompleted);
    TimeCooldown = Duration;
    if (owner.IsHero()) hostileTag = GameTag::Enemy;
    // An owner that is neither hero nor creep leaves the tag empty, and AlliesAmong then takes
    // every other unit as an ally.
    if (owner.IsCreep()) hostileTag = GameTag::Player;
}

void Skill::DoUpdate(float deltaTime) {
    if (IsCompleted) return;
    TimeCooldown -= deltaTime;
    if (TimeCooldown <= 0) Exit();
    // Exit can run twice in one step, and again on Release, so an override must bear repeated
    // calls.
    ExitWithOwner();
}

bool Skill::DoDestroy() {
    const bool finished = IsCompleted || (!persistence && (!Owner || Owner->IsDestroyed()));
    if (finished) ResignAsActiveSkill();
    return finished;
}

void Skill::Release() {
    // Exit runs after this, so an override of it finds Owner already empty.
    LeaveOwner();
    Exit();
}

void Skill::ExitWithOwner() {
    if (!persistence && Owner && Owner->IsDestroyed()) Exit();
}

void Skill::LeaveOwner() {
    if (!Owner) return;
    Owner->OnUnitDestroyed.RemoveAll(this);
    Owner->OnNormalAttackHit.RemoveAll(this);
    Owner->OnTakeDamage.RemoveAll(this);
    ResignAsActiveSkill();
    Owner = nullptr;
}

UnitList Skill::AlliesAmong(const std::vector<Ref<Collider>>& colliders) const {
    UnitList allies;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Unit> unit = UnitOn(*collider);
        if (!unit || unit == Owner) continue;
        if (hostileTag.empty() || unit->Object().tag != hostileTag) allies.push_back(unit);
    }
    return allies;
}

void Skill::ResignAsActiveSkill() {
    if (Owner && Owner->SkillActive == this) Owner->SkillActive = nullptr;
}

}  // namespace game
