#pragma once

#include <cstdint>
#include <string>

#include "game_data/stats/bonus_attribute.h"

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

    // Nothing applies bonuses to a record at present.

    /// Adds the flat bonuses to hit points, attack, defence and attack speed, and the percentages
    /// of `origin`'s. Whole numbers are truncated.
    void AddBonus(const BonusAttribute& bonus, const BaseAttribute& origin);
    /// A record that holds only what `AddBonus` would add.
    static BaseAttribute CreateBonusStatFromOriginStat(const BaseAttribute& origin,
                                                       const BonusAttribute& bonus);
    /// Raises hit points, attack and defence by `percent`, truncated.
    void BonusPercentMainStat(float percent);
    /// Scales hit points, attack, defence, attack speed, the critical hit and the percentages.
    void MulValue(float factor);
    BaseAttribute Clone() const { return *this; }
    std::string ToStringBaseStat() const;
    std::string ToStringSimpleBaseStat() const;

    bool operator==(const BaseAttribute&) const = default;
};

}  // namespace game
