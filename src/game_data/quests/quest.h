#pragma once

#include <string>
#include <vector>

#include "game_data/player/custom_item_reward.h"

namespace game {

/// What the player does that quests count. The quest table names these as text.
enum class QuestActionId {
    NONE,
    PLACE_TURRETS,
    KILL_ZOMBIES,
    SELL_ITEM,
    GAIN_GOLD,
    PASS_WAVE,
    CLEAR_CHAPTER,
    CHANGE_NAME,
    LEVEL_UP_25,
    UPGRADE_TURRET,
    UPGRADE_SKILL_TREE,
};

/// One quest as the quest screen shows it. It is a copy: changing it changes no progress.
struct Quest {
    int id = 0;
    std::string description;
    int targetAmount = 0;
    int currentAmount = 0;
    bool isCompleted = false;
    bool rewardClaimed = false;
    std::vector<CustomItemReward> rewards;

    /// The share that is done; 1 for a quest that asks for nothing.
    float GetProgress() const {
        if (targetAmount <= 0) return 1;
        return static_cast<float>(currentAmount) / static_cast<float>(targetAmount);
    }
};

}  // namespace game
