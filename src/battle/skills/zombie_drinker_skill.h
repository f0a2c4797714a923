#pragma once

#include "battle/skills/skill.h"

namespace game {

/// At its owner's death, the zombies around speed up for `Duration`.
class Zombie_drinker_skill : public Asset<Zombie_drinker_skill, Skill> {
public:
    float boostRange = 5;
    /// Percent.
    float speedBoostAmount = 1.5f;

    void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) override;

private:
    void BoostNeighbours();
};

}  // namespace game
