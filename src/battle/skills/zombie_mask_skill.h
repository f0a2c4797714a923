#pragma once

#include <cstdint>
#include <vector>

#include "battle/skills/skill.h"

namespace game {

/// Its owner's death leaves a cloud for `Duration`, which speeds up each zombie in it once. The
/// cloud of a copy that is not persistent is only seen.
class Zombie_mask_skill : public Asset<Zombie_mask_skill, Skill> {
public:
    float boostRange = 5;
    /// Percent.
    float speedBoostAmount = 1.5f;
    float speedBoostDuration = 1.5f;

    void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) override;
    void DoUpdate(float deltaTime) override;
    /// A cloud is no part of the body, and lasts its time.
    void Release() override;

private:
    void LeaveCloud();
    void BoostNewcomers();
    bool WasBoosted(std::uint32_t number) const;

    bool enabled = false;
    engine::Vec3 cloudCenter{0};
    /// A bit for each boosted object, by its number in the crowd. A crowd lingers in the cloud, and
    /// is turned down by these alone.
    std::vector<std::uint64_t> boosted;
    /// Those of the allies in the cloud, kept for their room.
    std::vector<std::uint32_t> numbers;
};

}  // namespace game
