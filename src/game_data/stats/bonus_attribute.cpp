/*
 * Builds, sums, scales and prints sets of flat and percentage bonuses. The maps that come in use
 * two kinds of key: stat keys, which replace a value in a fresh record, and field names, whose
 * amounts are rounded and then added to this one. Flat hit points, attack and defence are whole
 * numbers, so each path in also decides how a fraction is dropped.
 */
#include "game_data/stats/bonus_attribute.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "foundation/helpers/saturating.h"
#include "game_data/stats/game_share_utils.h"

namespace game {
namespace {

// Halves go to the even digit in the default rounding mode: 0.125 to 2 decimals is 12.5, then 12,
// then 0.12.
float RoundTo(float value, float decimals) {
    const float scale = std::pow(10.0f, decimals);
    return std::nearbyint(value * scale) / scale;
}

// Rounds, while `Whole64` truncates: 10.7 becomes 11 attack but 10 hit points.
int Whole(float value) {
    return engine::RoundToInt(value);
}

std::int64_t Whole64(float value) {
    return SaturatingTruncate<std::int64_t>(value);
}

}  // namespace

// `bonusAtkSpeed` stays 0, as the JSON has no such field.
BonusAttribute::BonusAttribute(const BonusAttrJson& json)
    : bonusMaxHP(json.bonusMaxHP),
      bonusMaxHPPercent(json.bonusMaxHPPercent),
      bonusAtkDamage(json.bonusAtkDamage),
      bonusAtkDamagePercent(json.bonusAtkDamagePercent),
      bonusAtkSpeedPercent(json.bonusAtkSpeedPercent),
      bonusCriticalRate(json.bonusCriticalRate),
      bonusCriticalDamage(json.bonusCriticalDamage),
      bonusLifeLeech(json.bonusLifeLeech),
      bonusEvasion(json.bonusEvasion),
      bonusDefense(json.bonusDefense),
      bonusDefensePercent(json.bonusDefensePercent) {}

BonusAttribute::BonusAttribute(const std::vector<BonusAttrJson>& list) {
    // The whole record is replaced, not merged: 10 hit points followed by an entry with only 5
    // attack leaves 5 attack and no hit points. An empty list leaves all bonuses at 0.
    for (const BonusAttrJson& json : list) *this = BonusAttribute(json);
}

BonusAttribute BonusAttribute::CreateAttributeByCustomBonus(
    const std::map<std::string, float>& bonus) {
    BonusAttribute created;
    for (const auto& [key, amount] : bonus) {
        // Written as a negated test so that NaN is skipped as well.
        if (!(amount > 0)) continue;
        switch (GameShareUtils::ParseCustomDataToTypeStatAttr(key)) {
            using enum TypeStatAttribute;
            // These cases assign and do not add, so if two keys parse to the same stat, the later
            // one in key order wins.
            case HP: created.bonusMaxHP = Whole64(amount); break;
            case ATK: created.bonusAtkDamage = Whole(amount); break;
            case DEF: created.bonusDefense = Whole(amount); break;
            case ATK_SPD: created.bonusAtkSpeed = amount; break;
            case CRIT_RATE: created.bonusCriticalRate = amount; break;
            case CRIT_DMG: created.bonusCriticalDamage = amount; break;
            case HP_PERCENT: created.bonusMaxHPPercent = amount; break;
            case ATK_PERCENT: created.bonusAtkDamagePercent = amount; break;
            case DEF_PERCENT: created.bonusDefensePercent = amount; break;
            default: break;
        }
    }
    return created;
}

// Percentages are summed, not compounded: 10 and 20 give 30. The whole numbers saturate.
void BonusAttribute::AddBonusAttribute(const BonusAttribute& other) {
    bonusMaxHP = SaturatingAdd64(bonusMaxHP, other.bonusMaxHP);
    bonusMaxHPPercent += other.bonusMaxHPPercent;
    bonusAtkDamage = SaturatingAdd(bonusAtkDamage, other.bonusAtkDamage);
    bonusAtkDamagePercent += other.bonusAtkDamagePercent;
    bonusAtkSpeed += other.bonusAtkSpeed;
    bonusAtkSpeedPercent += other.bonusAtkSpeedPercent;
    bonusCriticalRate += other.bonusCriticalRate;
    bonusCriticalDamage += other.bonusCriticalDamage;
    bonusLifeLeech += other.bonusLifeLeech;
    bonusEvasion += other.bonusEvasion;
    bonusDefense = SaturatingAdd(bonusDefense, other.bonusDefense);
    bonusDefensePercent += other.bonusDefensePercent;
}

void BonusAttribute::AddBonusAttribute(const std::map<std::string, float, std::less<>>& bonus) {
    // A field that the map lacks counts as 0, and names that are not asked for below are ignored.
    // The map's transparent comparison lets `find` take the view without building a string.
    const auto amount = [&](std::string_view field) {
        const auto found = bonus.find(field);
        return found == bonus.end() ? 0.0f : found->second;
    };
    BonusAttribute added;
    // Unlike in `CreateAttributeByCustomBonus`, negative amounts pass and lower the bonus.
    added.bonusMaxHP = Whole64(amount("bonusMaxHP"));
    added.bonusMaxHPPercent = RoundTo(amount("bonusMaxHPPercent"), 2);
    added.bonusAtkDamage = Whole(amount("bonusAtkDamage"));
    added.bonusAtkDamagePercent = RoundTo(amount("bonusAtkDamagePercent"), 2);
    added.bonusAtkSpeed = RoundTo(amount("bonusAtkSpeed"), 3);
    added.bonusAtkSpeedPercent = RoundTo(amount("bonusAtkSpeedPercent"), 2);
    added.bonusCriticalRate = RoundTo(amount("bonusCriticalRate"), 3);
    added.bonusCriticalDamage = RoundTo(amount("bonusCriticalDamage"), 3);
    added.bonusLifeLeech = RoundTo(amount("bonusLifeLeech"), 3);
    added.bonusEvasion = RoundTo(amount("bonusEvasion"), 3);
    added.bonusDefense = Whole(amount("bonusDefense"));
    added.bonusDefensePercent = RoundTo(amount("bonusDefensePercent"), 2);
    // Only the incoming amounts were rounded; the sum goes through the other overload, which
    // saturates the whole numbers and does not round again.
    AddBonusAttribute(added);
}

void BonusAttribute::MulValue(float factor) {
    // Goes through float, which is exact for whole numbers only up to 16,777,216;
    // `BaseAttribute::MulValue` uses double.
    bonusMaxHP = Whole64(static_cast<float>(bonusMaxHP) * factor);
    bonusAtkDamage = SaturatingTruncate<int>(static_cast<float>(bonusAtkDamage) * factor);
    bonusDefense = SaturatingTruncate<int>(static_cast<float>(bonusDefense) * factor);
    for (float* bonus : {&bonusMaxHPPercent, &bonusAtkDamagePercent, &bonusAtkSpeed,
                         &bonusAtkSpeedPercent, &bonusCriticalRate, &bonusCriticalDamage,
                         &bonusLifeLeech, &bonusEvasion, &bonusDefensePercent}) {
        *bonus *= factor;
    }
}

std::string BonusAttribute::ToString() const {
    // Labels and values are matched by position alone, so a new field needs both at the same place
    // in the order.
    return fmt::format(
        "bonusMaxHP:{}\nbonusMaxHPPercent:{}\nbonusAtkDamage:{}\nbonusAtkDamagePercent:{}\n"
        "bonusAtkSpeed:{}\nbonusAtkSpeedPercent:{}\nbonusCriticalRate:{}\nbonusCriticalDamage:{}\n"
        "bonusLifeLeech:{}\nbonusEvasion:{}\nbonusDefense:{}\nbonusDefensePercent:{}\n",
        bonusMaxHP, bonusMaxHPPercent, bonusAtkDamage, bonusAtkDamagePercent, bonusAtkSpeed,
        bonusAtkSpeedPercent, bonusCriticalRate, bonusCriticalDamage, bonusLifeLeech, bonusEvasion,
        bonusDefense, bonusDefensePercent);
}

}  // namespace game
