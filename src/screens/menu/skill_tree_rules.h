#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/config/config_skill_tree.h"

namespace game {

struct ClientDataPlayer;
struct KeySkillTree;

/// The skill tree's rules, over the table's rows in their order and the player's `KeySkillTree`.
/// A root (`required` -1) is owned from the start; a node (`isUpStage` not 1) adds its `point` to
/// the total of its `type`; a stage ("unlock_stage") unlocks special pieces; a "coming_soon" row is
/// never for sale.
using SkillRows = std::deque<ConfigSkillTreeRecord>;

inline constexpr int SkillRootRequirement = -1;
inline constexpr std::string_view SkillTypeStage = "unlock_stage";
inline constexpr std::string_view SkillTypeComingSoon = "coming_soon";

bool IsSkillRoot(const ConfigSkillTreeRecord& row);
/// A node, rather than a stage or a coming-soon row.
bool IsSkillNode(const ConfigSkillTreeRecord& row);

/// Its entry says bought. No entry is not bought.
bool IsSkillBought(const KeySkillTree& tree, int id);
/// What a node waits for: an id that names no row, or a row without an entry, counts as bought.
bool RequirementCountsAsBought(const KeySkillTree& tree, const SkillRows& rows, int required);

/// Gives every row without an entry one, in table order: bought for a root, else not. Entries that
/// are there keep their value. False, and nothing done, when the map already holds at least one
/// entry and as many as the table has rows.
bool AlignSkillInventory(KeySkillTree& tree, const SkillRows& rows);
/// The `point`s of the bought rows, summed by `type`. A type with no bought row has no entry.
std::map<std::string, int, std::less<>> SumSkillPoints(const KeySkillTree& tree,
                                                       const SkillRows& rows);

/// Whether a node shows as for sale now: not bought, a requirement of 0 or more that counts as
/// bought, and the points to pay for it.
bool CanBuySkillNode(const KeySkillTree& tree, const SkillRows& rows,
                     const ConfigSkillTreeRecord& node, int skillPoints);
/// What keeps a stage from sale: the first row, in the map's order, that is not bought and whose id
/// is below the stage's id less one. The row just before a stage need not be bought.
std::optional<int> SkillMissingBeforeStage(const KeySkillTree& tree,
                                           const ConfigSkillTreeRecord& stage);

/// Why a node cannot be bought, as the toast says it, checked in this order: it is bought; its
/// requirement above 0 is a row that is not bought; the points are short. None when it can.
std::optional<std::string_view> RefuseSkillNode(const KeySkillTree& tree, const SkillRows& rows,
                                                const ConfigSkillTreeRecord& node, int skillPoints);
/// The same for a stage, given whether every earlier row that it waits for is bought.
std::optional<std::string_view> RefuseSkillStage(const KeySkillTree& tree,
                                                 const ConfigSkillTreeRecord& stage,
                                                 bool earlierBought, int skillPoints);

/// The piece kinds of a stage. An empty cell names none.
std::vector<std::string> SkillStageItems(const ConfigSkillTreeRecord& stage);

/// Pays for the row through `PlayerCurrency::SkillPoint` and marks it bought; a stage also unlocks
/// its pieces. True when it is a stage with pieces, bought before or not. The caller has checked
/// the refusals, and saves.
bool BuySkillRow(ClientDataPlayer& player, const ConfigSkillTreeRecord& row);

}  // namespace game
