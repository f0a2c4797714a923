#pragma once

#include <string>

namespace game {

/// An amount of one item, as tables, quests and chests hand it out.
struct CustomItemReward {
    std::string itemId;
    int quantity = 0;
    std::string customData;

    bool operator==(const CustomItemReward&) const = default;
};

}  // namespace game
