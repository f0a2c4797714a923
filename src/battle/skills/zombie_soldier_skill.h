#pragma once

#include "battle/skills/skill.h"

namespace game {

/// Its owner takes less damage from some kinds of turret, and shows a shield after every hit.
class Zombie_soldier_skill : public Asset<Zombie_soldier_skill, Skill> {
public:
    std::vector<UnitName> decreaseDamageUnitNames;
    /// Percent.
    float decreaseDamageValue = 1;
    float scaleShield = 1;

    void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) override;
    void DoUpdate(float deltaTime) override;
    void Release() override;

    /// What is left of a hit. The dealer may be empty.
    std::int64_t ModifyDamage(engine::Ref<Unit> dealer, std::int64_t damage) const;

private:
    void AttachVisuals();
    void ReleaseVisuals();

    float ShieldTimer = 0;
    engine::Ref<engine::SceneObject> effect;
    engine::Ref<engine::SceneObject> effectShield;
};

}  // namespace game
