/*
 * Judges and carries out purchases in the skill tree, by matching the table's rows against the
 * player's map of row id to bought. AlignSkillInventory fills that map, and the other functions
 * read it, each treating a missing entry in its own way. The refusal functions explain why a
 * purchase cannot go ahead; BuySkillRow then pays and marks without asking them. Its unlocked
 * pieces are what the garage's upgrade search looks through.
 */
#include "screens/menu/skill_tree_rules.h"

#include <algorithm>

#include "game_data/player/client_data_player.h"

namespace game {

bool IsSkillRoot(const ConfigSkillTreeRecord& row) {
    return row.required == SkillRootRequirement;
}

bool IsSkillNode(const ConfigSkillTreeRecord& row) {
    return row.isUpStage != 1;
}

bool IsSkillBought(const KeySkillTree& tree, int id) {
    const auto entry = tree.skillInventory.find(id);
    return entry != tree.skillInventory.end() && entry->second;
}

bool RequirementCountsAsBought(const KeySkillTree& tree, const SkillRows& rows, int required) {
    // Only a row that exists and has an entry saying not bought holds a node back. This differs
    // from IsSkillBought, where a missing entry means not bought.
    const bool named = std::ranges::any_of(
        rows, [&](const ConfigSkillTreeRecord& row) { return row.id == required; });
    const auto entry = tree.skillInventory.find(required);
    return !named || entry == tree.skillInventory.end() || entry->second;
}

bool AlignSkillInventory(KeySkillTree& tree, const SkillRows& rows) {
    auto& owned = tree.skillInventory;
    // An empty map always goes on, so even with an empty table the result is true.
    if (!owned.empty() && owned.size() == rows.size()) return false;
    // `try_emplace` leaves existing entries alone, so purchases survive when the table gains rows.
    for (const ConfigSkillTreeRecord& row : rows) owned.try_emplace(row.id, IsSkillRoot(row));
    return true;
}

std::map<std::string, int, std::less<>> SumSkillPoints(const KeySkillTree& tree,
                                                       const SkillRows& rows) {
    std::map<std::string, int, std::less<>> totals;
    for (const ConfigSkillTreeRecord& row : rows) {
        // A new type starts at 0 before its first points are added.
        if (IsSkillBought(tree, row.id)) totals[row.type] += row.point;
    }
    return totals;
}

bool CanBuySkillNode(const KeySkillTree& tree, const SkillRows& rows,
                     const ConfigSkillTreeRecord& node, int skillPoints) {
    // The test for 0 or more keeps roots out, since a requirement of -1 that names no row would
    // count as bought.
    return !IsSkillBought(tree, node.id) && skillPoints >= node.cost && node.required >= 0 &&
           RequirementCountsAsBought(tree, rows, node.required);
}

std::optional<int> SkillMissingBeforeStage(const KeySkillTree& tree,
                                           const ConfigSkillTreeRecord& stage) {
    for (const auto& [id, bought] : tree.skillInventory) {
        // For a stage with id 10, ids up to 8 are looked at and 9 is exempt. Only rows with an
        // entry are seen, so the map should have been aligned first.
        if (!bought && id < stage.id - 1) return id;
    }
    return std::nullopt;
}

std::optional<std::string_view> RefuseSkillNode(const KeySkillTree& tree, const SkillRows& rows,
                                                const ConfigSkillTreeRecord& node,
                                                int skillPoints) {
    // The order decides the message: a bought node says so even when the points are short as well.
    if (IsSkillBought(tree, node.id)) return "Skill already unlocked";
    if (node.required > 0 && !RequirementCountsAsBought(tree, rows, node.required))
        return "Unlock the previous skill first";
    if (skillPoints < node.cost) return "Not enough Skill Points";
    return std::nullopt;
}

std::optional<std::string_view> RefuseSkillStage(const KeySkillTree& tree,
                                                 const ConfigSkillTreeRecord& stage,
                                                 bool earlierBought, int skillPoints) {
    if (IsSkillBought(tree, stage.id)) return "Stage already unlocked";
    if (!earlierBought) return "Unlock all the previous stage first";
    if (skillPoints < stage.cost) return "Not enough Skill Points";
    return std::nullopt;
}

std::vector<std::string> SkillStageItems(const ConfigSkillTreeRecord& stage) {
    std::vector<std::string> items;
    std::ranges::copy_if(stage.ListItems, std::back_inserter(items),
                         [](const std::string& item) { return !item.empty(); });
    return items;
}

bool BuySkillRow(ClientDataPlayer& player, const ConfigSkillTreeRecord& row) {
    PlayerCurrency& currency = player.Currency;
    currency.SetSkillPoint(currency.SkillPoint() - row.cost);
    KeySkillTree& tree = player.Data.KeySkillTree;
    // Creates the entry if the row had none.
    tree.skillInventory[row.id] = true;
    // Everything but a stage ends here, already paid for and marked.
    if (IsSkillNode(row) || row.type != SkillTypeStage) return false;
    const std::vector<std::string> items = SkillStageItems(row);
    tree.unlockedItems.insert(items.begin(), items.end());
    // The answer depends on the stage's own list, not on whether the insertion added anything new.
    return !items.empty();
}

}  // namespace game
