#pragma once

#include <cstdint>

namespace game {

/// The stats of one unit as a table row gives them. `GameFormula` grows them by the unit's level,
/// and the battle copies them into the unit's live stats.
struct BaseAttribute {
    int level = 0;
    int power = 0;
    std::int64_t maxHP = 0;
    int atkDamage = 0;
    /// Seconds.
    float atkInterval = 0;
    float dmgReduction = 0;
    float atkSpeed = 0;
    float movSpeed = 1;
    float criticalRate = 0;
    /// Percent.
    float criticalDamage = 150;
    int defense = 0;
    float dodge = 0;
    float lifeLeech = 0;
    float atkPercent = 0;
    float defPercent = 0;
    float hpPercent = 0;
    /// Seconds.
    float atkHitDelay = 0;
    float atkRadius = 0;
    int ammo = 0;
    int reloadTime = 0;
    int penetration = 0;

    /// Adds `other` field by field, saturating; `level`, `power`, `atkInterval`, `dmgReduction`,
    /// `movSpeed` and `atkHitDelay` stay. Mind that a default record adds 150 `criticalDamage`.
    void AddAttribute(const BaseAttribute& other);

    bool operator==(const BaseAttribute&) const = default;
};

}  // namespace game
