#pragma once

#include "battle/skills/skill.h"

namespace game {

/// Its owner's first landed blow makes it walk faster for `Duration`.
class Zombie_monster_skill : public Asset<Zombie_monster_skill, Skill> {
public:
    /// Percent of the walking speed.
    float atkSpeedBoostAmount = 2;

    void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) override;

private:
    void BreakIntoRun();

    bool applied = false;
};

}  // namespace game
