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

    Zombie_mask_skill() = default;
    Zombie_mask_skill(const Zombie_mask_skill&) = default;
    Zombie_mask_skill& operator=(const Zombie_mask_skill&) = delete;
    ~Zombie_mask_skill() override;

    void Init(Unit& owner, UnitList targets, std::function<void()> onCompleted) override;
    void DoUpdate(float deltaTime) override;
    /// A cloud is no part of the body, and lasts its time.
    void Release() override;

private:
    /// A search of the crowd made before the cloud's turn, with what it was made for.
    struct Ahead {
        /// The crowd's look; 0 for none, or once it is used.
        std::uint64_t look = 0;
        engine::Vec3 center{0};
        const Unit* owner = nullptr;
        std::vector<Unit*> allies;
        std::vector<std::uint32_t> numbers;
        UnitCrowd::Room room;
    };

    void LeaveCloud();
    void BoostNewcomers();
    void Boost(Unit& ally, std::uint32_t number, engine::Template fumes);
    bool WasBoosted(std::uint32_t number) const;
    /// The first cloud to search a look of the crowd searches it for every cloud that boosts, on
    /// the workers: a skill's step changes neither the crowd nor another cloud's boosted set, so
    /// each cloud finds then what it would find in its turn.
    static void SearchAhead(const UnitCrowd& crowd);
    /// Reads only the crowd and the cloud, and writes only `ahead`.
    void Search(const UnitCrowd& crowd);

    bool enabled = false;
    engine::Vec3 cloudCenter{0};
    /// A bit for each boosted object, by its number in the crowd. A crowd lingers in the cloud, and
    /// is turned down by these alone.
    std::vector<std::uint64_t> boosted;
    /// Those of the allies in the cloud, kept for their room.
    std::vector<std::uint32_t> numbers;
    Ahead ahead;
};

}  // namespace game
