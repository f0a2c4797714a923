#pragma once

#include <array>
#include <string_view>

namespace game {

enum class ItemRarity { Common, Rare, Epic, Legendary, Immortal, Ultimate };
enum class HeroClassType { None, Turret, Zombie };

/// The members as the tables spell them, by value.
constexpr std::array<std::string_view, 6> MemberNames(ItemRarity) {
    return {"Common", "Rare", "Epic", "Legendary", "Immortal", "Ultimate"};
}

constexpr std::array<std::string_view, 3> MemberNames(HeroClassType) {
    return {"None", "Turret", "Zombie"};
}

}  // namespace game
