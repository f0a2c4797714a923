#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game_data/player/player_inventory.h"

namespace game {

struct ClientDataPlayer;
struct ConfigBonusItemRecord;
struct ConfigHeroRecord;
struct KeySkillTree;

/// A turret is not upgraded from this level on.
inline constexpr int MaxTurretLevel = 25;

/// The garage's turrets: the first row of each turret name, in table order, then those that unlock
/// earlier first. Further rows of a name are that turret's higher tiers.
std::vector<const ConfigHeroRecord*> GarageTurrets();
/// The garage's special pieces: the first row of each kind, in table order, those that the skill
/// tree has unlocked first.
std::vector<const ConfigBonusItemRecord*> GarageItems(const KeySkillTree& tree);

/// The chapter from which the turret is on offer; 0 when no price row names it.
int TurretUnlockChapter(const ConfigHeroRecord& turret);
/// The name without " Turret", in capitals.
std::string TurretCardName(std::string_view name);
bool IsItemUnlocked(const KeySkillTree& tree, std::string_view itemType);

/// What the next level of a turret costs.
struct TurretPrice {
    int shards = 0;
    int gems = 0;
};
TurretPrice TurretLevelPrice(int level);

/// The shard bar of a turret: "{shards}/{needed}", or "MAX" and full at the top level.
struct ShardProgress {
    std::string text;
    float fill = 0;
};
ShardProgress TurretShardProgress(const HeroSlotData& owned);
/// Whether the shards, with or without the gems, pay for the next level, which there is.
bool HasShardsForTurretLevel(const HeroSlotData& owned);
bool CanAffordTurretLevel(const HeroSlotData& owned, int gems);
bool CanAffordItemLevel(int level, int gems);

/// The full scales of the info popup's stat bars.
inline constexpr int FullDamageBar = 300;
inline constexpr int FullHPBar = 4000;
inline constexpr int FullRangeBar = 50;

/// One stat of a turret: its value at level 1, green with what its level adds, and the fills of
/// its two bars, at level 1 and now, as shares of the stat's full scale.
struct StatLine {
    std::string text;
    float baseFill = 0;
    float currentFill = 0;
};
struct TurretStats {
    StatLine damage;
    StatLine maxHP;
    /// Gets no green part: the range does not grow.
    StatLine range;
};
TurretStats DescribeTurretStats(const ConfigHeroRecord& turret, int level);

/// One tier of a turret, and the level that reaches it.
struct TierStep {
    std::string skill;
    int level = 0;
    bool locked = false;
};
/// Every row of the turret's name, in table order.
std::vector<TierStep> TurretTiers(const ConfigHeroRecord& turret, int level);

/// The title and the value of a special piece's main number at a level.
struct ItemPower {
    std::string title;
    std::string value;
};
ItemPower DescribeItemPower(const ConfigBonusItemRecord& item, int level);

enum class UpgradeOutcome {
    /// The player has no inventory entry of that exact id.
    NoEntry,
    NotEnoughGem,
    NotEnoughShards,
    MaxLevel,
    Upgraded,
};

/// The line that the log and the toast get for a refusal.
std::string_view RefusalText(UpgradeOutcome outcome, bool item = false);
/// Whether the refusal is for want of money, which the player hears.
bool IsShortOfMoney(UpgradeOutcome outcome);

struct UpgradeResult {
    UpgradeOutcome outcome = UpgradeOutcome::NoEntry;
    /// After the upgrade.
    int level = 0;
    int tier = 0;
};

/// Buys the next level of a turret from `owned`, the copy that the player was shown, and stores
/// the level, the shards and the tier in the inventory. Gems and shards are tested against the
/// level's price, gems first. When the new level reaches the next tier, the tier costs that level's
/// price again; when what is left cannot pay for it, the tier waits for a later upgrade that can.
/// Nothing is saved.
UpgradeResult UpgradeTurret(ClientDataPlayer& player, const ConfigHeroRecord& turret,
                            const HeroSlotData& owned);
/// Buys the next level of a special piece for gems, without a top level, and stores it. Nothing is
/// saved.
UpgradeResult UpgradeItem(ClientDataPlayer& player, const ConfigBonusItemRecord& item,
                          const ItemSlotData& owned);

}  // namespace game
