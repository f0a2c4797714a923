#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class TypeStatAttribute {
    NONE,
    HP,
    ATK,
    DEF,
    ATK_SPD,
    CRIT_RATE,
    CRIT_DMG,
    HP_PERCENT,
    ATK_PERCENT,
    DEF_PERCENT,
    ATK_SPEED_PERCENT,
};

/// A bonus as JSON writes it. It has no flat attack speed.
struct BonusAttrJson {
    int bonusMaxHP = 0;
    float bonusMaxHPPercent = 0;
    int bonusAtkDamage = 0;
    float bonusAtkDamagePercent = 0;
    float bonusAtkSpeedPercent = 0;
    float bonusCriticalRate = 0;
    float bonusCriticalDamage = 0;
    float bonusEvasion = 0;
    int bonusDefense = 0;
    float bonusDefensePercent = 0;
    float bonusLifeLeech = 0;
};

/// Flat and percentage bonuses on top of a `BaseAttribute`. Every unit holds an empty one, and
/// nothing applies the operations below at present.
struct BonusAttribute {
    std::int64_t bonusMaxHP = 0;
    float bonusMaxHPPercent = 0;
    int bonusAtkDamage = 0;
    float bonusAtkDamagePercent = 0;
    float bonusAtkSpeed = 0;
    float bonusAtkSpeedPercent = 0;
    float bonusCriticalRate = 0;
    float bonusCriticalDamage = 0;
    float bonusLifeLeech = 0;
    float bonusEvasion = 0;
    int bonusDefense = 0;
    float bonusDefensePercent = 0;

    BonusAttribute() = default;
    explicit BonusAttribute(const BonusAttrJson& json);
    /// Each bonus of the list replaces the one before, so the last one counts.
    explicit BonusAttribute(const std::vector<BonusAttrJson>& list);

    /// From stat keys such as "HP" or "ATK_PERCENT" to amounts. Unknown keys and amounts of 0 or
    /// less add nothing.
    static BonusAttribute CreateAttributeByCustomBonus(const std::map<std::string, float>& bonus);
    void AddBonusAttribute(const BonusAttribute& other);
    /// From field names such as "bonusMaxHPPercent" to amounts. Percentages are kept to 2
    /// decimals and rates to 3, halves to even.
    void AddBonusAttribute(const std::map<std::string, float, std::less<>>& bonus);
    /// Whole numbers are truncated.
    void MulValue(float factor);
    BonusAttribute Clone() const { return *this; }
    /// A line for each field, as "bonusMaxHP:10".
    std::string ToString() const;

    bool operator==(const BonusAttribute&) const = default;
};

}  // namespace game
