#include "game_data/config/config_unit.h"

#include <optional>

#include <fmt/core.h>

namespace game {
namespace {

/// A member's exact name, or any number.
template <class Enum>
std::optional<Enum> ParseMember(std::string_view text) {
    constexpr auto names = MemberNames(Enum{});
    const auto named = std::ranges::find(names, engine::Trim(text));
    if (named != names.end()) return static_cast<Enum>(named - names.begin());
    if (const auto number = engine::ParseInt(text)) return static_cast<Enum>(*number);
    return std::nullopt;
}

}  // namespace

BaseAttribute ConfigUnitRecord::ToBaseAttribute() const {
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
    if (!parsedRarity || !parsedClass) {
        throw ConfigError(fmt::format("{}: Can not convert string {} to enum EClass, id={}",
                                      tableLabel, rarity, id));
    }
    eRarity = *parsedRarity;
    HeroClass = *parsedClass;
}

}  // namespace game
