/*
 * Copies a unit row's figures into a `BaseAttribute` and turns its rarity and class texts into
 * enum values.
 */
#include "game_data/config/config_unit.h"

#include <fmt/core.h>

#include "game_data/constants/enum_names.h"

namespace game {

BaseAttribute ConfigUnitRecord::ToBaseAttribute() const {
    // Designated initializers must follow the order in which `BaseAttribute` declares its members.
    return {.maxHP = maxHP,
            .atkDamage = atkDamage,
            .atkInterval = atkInterval,
            .atkSpeed = atkSpeed,
            .movSpeed = moveSpeed,
            .defense = defense,
            .atkHitDelay = atkHitDelay,
            .atkRadius = atkRadius};
}

void ConfigUnitRecord::ParseEnums(std::string_view tableLabel) {
    const auto parsedRarity = ParseMember<ItemRarity>(rarity);
    const auto parsedClass = ParseMember<HeroClassType>(heroClass);
    // Both texts are checked before either field is written, so a throw leaves the two enum fields
    // as they were.
    if (!parsedRarity || !parsedClass) {
        throw ConfigError(fmt::format("{}: Can not convert string {} to enum EClass, id={}",
                                      tableLabel, rarity, id));
    }
    eRarity = *parsedRarity;
    HeroClass = *parsedClass;
}

}  // namespace game
