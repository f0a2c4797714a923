#pragma once

#include "battle/skills/skill.h"

namespace game {

/// At its owner's death, smaller zombies with half its damage and maximum hit points jump out. An
/// owner that was itself summoned does not split.
class Zombie_fat_skill : public Asset<Zombie_fat_skill, Skill> {
public:
    /// The template of the summons.
    std::string zombie_name = "Zombie_fat_boss";
    int numSpawn = 2;
    engine::Vec3 scale_model{1};
    /// How far beyond the owner's body they may land.
    float spawnRadius = 0.5f;

    void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) override;

private:
    void Split();
    bool Summon(engine::Vec3 landing);
};

}  // namespace game
