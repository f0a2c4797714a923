#pragma once

#include "battle/skills/skill.h"

namespace game {

/// Heals its owner for as long as that lives, and in pulses the zombies around.
class Zombie_medic_skill : public Asset<Zombie_medic_skill, Skill> {
public:
    /// Hit points a second.
    float value = 10;
    float effectRange = 1;
    /// Of the healing that a pulse gives.
    float effectDuration = 1;

    void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) override;
    void DoUpdate(float deltaTime) override;

private:
    void Pulse();

    float timer = 0;
};

}  // namespace game
