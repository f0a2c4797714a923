/*
 * Works out what the menu previews and hints at: the order of enemies, the text of rewards, and
 * the first upgrade or skill within the player's means. The two searches only read the player's
 * data and return at their first hit, so table order decides which candidate is reported. The
 * skill search takes its idea of bought and required rows from the skill tree's rules.
 */
#include "screens/menu/menu_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_skill_tree.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"
#include "game_data/stats/game_formula.h"
#include "screens/menu/garage_rules.h"
#include "screens/menu/skill_tree_rules.h"

namespace game {

namespace {

// The word may stand anywhere in the name and in any letter case.
bool IsBoss(std::string_view name) {
    return engine::ToLower(name).find("boss") != std::string::npos;
}

}  // namespace

std::vector<std::string> OrderPreviewEnemies(const std::vector<std::string>& chapterUnits,
                                             const std::set<std::string, std::less<>>& notified) {
    std::vector<std::string> names;
    for (const std::string& name : chapterUnits) {
        // A repeated kind keeps the place of its first occurrence.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    const auto rank = [&](const std::string& name) {
        // The boss test weighs more than the notified one: a notified boss ranks 0, another boss
        // 1, a notified common kind 2 and the rest 3.
        return (IsBoss(name) ? 0 : 2) + (notified.contains(name) ? 0 : 1);
    };
    // Stability matters here, since kinds of equal rank must keep the chapter's order.
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return names;
}

std::string RewardLine(const std::vector<CustomItemReward>& rewards) {
    std::vector<std::string> entries;
    for (const CustomItemReward& reward : rewards) {
        entries.push_back(fmt::format("{0} <sprite name={1}>", reward.quantity, reward.itemId));
    }
    return "rewards:    " + fmt::format("{}", fmt::join(entries, "  "));
}

std::optional<std::string> FindGarageUpgrade(const ClientDataPlayer& player) {
    const int gems = player.Currency.Gem();
    for (const ConfigHeroRecord& turret : GameConfigManager::ConfigHero().Records()) {
        const HeroSlotData owned = player.Inventory.GetHeroData(turret.prefab);
        // A turret at the cap is passed over before a price is looked up for it.
        if (owned.level >= MaxTurretLevel) continue;
        const TurretPrice price = TurretLevelPrice(owned.level);
        if (owned.shards >= price.shards && gems >= price.gems) {
            return fmt::format(
                "Turret {0} - level {1} can be upgraded. Shards: {2}/{3}, Gems: {4}/{5}",
                turret.name, owned.level, owned.shards, price.shards, gems, price.gems);
        }
    }
    // Reached only when no turret qualifies, so a turret goes before any special piece.
    const auto& unlocked = player.Data.KeySkillTree.unlockedItems;
    for (const ConfigBonusItemRecord& item : GameConfigManager::ConfigBonusItem().Records()) {
        const int level = player.Inventory.GetItemData(item.itemType).level;
        const int cost = GameFormula::GetCostUpgradeItem(level);
        if (gems >= cost && unlocked.contains(item.itemType)) {
            return fmt::format("Item {0} - level {1} can be upgraded. Gems: {2}/{3}", item.itemName,
                               level, gems, cost);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindSkillToUnlock(const ClientDataPlayer& player) {
    const KeySkillTree& tree = player.Data.KeySkillTree;
    const int points = player.Currency.SkillPoint();
    const SkillRows& rows = GameConfigManager::ConfigSkillTree().Records();
    for (const ConfigSkillTreeRecord& node : rows) {
        // A root's requirement of -1 is turned away here, because the next check would count it as
        // bought if no row has that id.
        if (IsSkillBought(tree, node.id) || points < node.cost || node.required < 0) continue;
        if (!RequirementCountsAsBought(tree, rows, node.required)) continue;
        // A coming-soon row can pass all the checks above, so its type has to rule it out.
        if (node.type == SkillTypeComingSoon) continue;
        return fmt::format("Skill {0} can be unlocked. Skill Point: {1}/{2}", node.id, points,
                           node.cost);
    }
    return std::nullopt;
}

}  // namespace game
