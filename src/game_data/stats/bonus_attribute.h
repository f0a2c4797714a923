#pragma once

#include <cstdint>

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

/// Flat and percentage bonuses on top of a `BaseAttribute`. Every unit holds an empty one.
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
};

}  // namespace game
