#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/player/custom_item_reward.h"
#include "game_data/player/data_pipe_battle.h"
#include "game_data/player/player_inventory.h"

namespace game {

struct ConfigHeroRecord;

/// A line-up of heroes. It is saved, but the game does not use it.
struct KeyFormation {
    std::vector<HeroSlotData> listSlots = {
        {.prefabName = "rifleman_lv1", .level = 1, .shards = 5},
        {.prefabName = "pistoltrooper_lv1", .level = 1, .shards = 5},
        {.prefabName = "shotgun_lv1", .level = 1, .shards = 5},
    };

    bool HasEmptySlot() const;
    void IncreaseExp(std::string_view heroName, int amount);
    void EquipSlot(const ConfigHeroRecord& hero);
    void RemoveEquipSlot(const ConfigHeroRecord& hero);

    bool operator==(const KeyFormation&) const = default;
};

/// Quest progress by quest id, and the marks of what has been claimed or announced. Setting a mark
/// does not save.
struct KeyActivity {
    std::map<int, int> questDailyProgress;
    std::map<int, bool> questDailyProgressClaimed;
    std::map<int, int> questWeeklyProgress;
    std::map<int, bool> questWeeklyProgressClaimed;
    /// These two go by star stage.
    std::map<int, CustomItemReward> questWeeklyStar;
    std::map<int, bool> questWeeklyStarClaimed;
    int currentWeeklyStar = 0;
    std::map<int, int> achievementQuestProgress;
    std::map<int, bool> achievementQuestClaimed;
    std::map<int, bool> chapterClaimed;
    /// By chapter, then by wave.
    std::map<int, std::map<int, bool>> waveClaimed;
    /// The zombie templates whose card the player has seen.
    std::set<std::string, std::less<>> notifiedZombies;

    bool CheckClaimedWave(int chapter, int wave) const;
    void ClaimWave(int chapter, int wave) { waveClaimed[chapter][wave] = true; }
    bool CheckClaimedCampaign(int chapter) const;
    void ClaimCampaign(int chapter) { chapterClaimed[chapter] = true; }

    bool operator==(const KeyActivity&) const = default;
};

/// Which tutorials are finished.
struct KeyTutorial {
    bool tutorialLevelUpTurret = false;
    bool tutorialBattle = false;

    bool operator==(const KeyTutorial&) const = default;
};

/// An upgrade card that a hero holds.
struct CardUpgradeData {
    std::string name;
    int level = 0;

    bool operator==(const CardUpgradeData&) const = default;
};

/// Upgrade cards by lower-case hero name. They are saved, but the game does not use them.
struct KeyHeroUpgrade {
    std::map<std::string, std::vector<CardUpgradeData>> listUpgrades;

    /// Null for a hero without a list.
    const std::vector<CardUpgradeData>* GetListCardSkill(std::string_view heroName) const;
    /// Raises the hero's lower card of that name, or else adds the card. False when nothing
    /// changed.
    bool UpdateCardUpgrade(std::string_view heroName, const CardUpgradeData& card);

    bool operator==(const KeyHeroUpgrade&) const = default;
};

/// What the player has bought in the skill tree.
struct KeySkillTree {
    /// By node id.
    std::map<int, bool> skillInventory;
    /// The summed bonus of the bought nodes: "atk", "hp", "speed", "defense", "income" and "luck".
    std::map<std::string, int, std::less<>> totalSkillPoints;
    /// Names of piece kinds.
    std::set<std::string, std::less<>> unlockedItems = {"End_rocket", "End_car"};

    /// 0 for a stat without a bonus.
    int GetTotalSkillPoints(std::string_view stat) const;

    bool operator==(const KeySkillTree&) const = default;
};

/// The unfinished battle.
struct KeyBattle {
    std::map<std::string, int> listUnitDeploy;
    DataPipeBattle lastbattleData;
    /// The base's hit points when that board was saved.
    int lastHP = 0;

    bool operator==(const KeyBattle&) const = default;
};

/// The player's progress records, one for each feature.
struct PlayerData {
    game::KeyFormation KeyFormation;
    game::KeyActivity KeyActivity;
    game::KeyTutorial KeyTutorial;
    game::KeyHeroUpgrade KeyHeroUpgrade;
    game::KeySkillTree KeySkillTree;
    std::vector<CustomItemReward> ListRewardsIngame;
    game::KeyBattle KeyBattle;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace game
