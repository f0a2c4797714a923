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
    /// Collider serials, which are never 0, in open addressing: a look takes a step or two however
    /// many it holds.
    class SerialSet {
    public:
        bool Contains(std::uint64_t serial) const;
        void Insert(std::uint64_t serial);
        void Clear();

    private:
        std::size_t SlotOf(std::uint64_t serial) const;

        /// A power of two of them, at most half of them taken; 0 is free.
        std::vector<std::uint64_t> slots;
        std::size_t count = 0;
    };

    void LeaveCloud();
    void BoostNewcomers();

    bool enabled = false;
    engine::Vec3 cloudCenter{0};
    /// The keys of their objects, sorted: it is searched for all who stand near, in every frame.
    std::vector<std::size_t> boosted;
    /// The colliders found on boosted objects. A crowd lingers in the cloud, and these are turned
    /// down without a look at their objects.
    SerialSet turnedDown;
};

}  // namespace game
