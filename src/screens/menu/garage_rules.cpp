/*
 * Decides what the garage lists, how prices, stats and progress read, and what an upgrade takes
 * from the player. The lists and the tiers are built from the config tables, while prices and
 * level thresholds come from `GameFormula`. An upgrade runs its refusal checks before it spends
 * anything, then writes the new numbers to the player's inventory entry.
 */
#include "screens/menu/garage_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_pipe_cost.h"
#include "game_data/config/game_config_manager.h"
#include "game_data/player/client_data_player.h"
#include "game_data/stats/game_formula.h"

namespace game {

namespace {

/// The last tier that steps up to another.
constexpr int LastRisingTier = 2;

/// The first row of each key, in table order.
template <class Rows, class Key>
auto FirstOfEach(const Rows& rows, Key key) {
    // The result points into `rows`, so it is valid only while they stay in place.
    std::vector<const typename Rows::value_type*> firsts;
    for (const auto& row : rows) {
        if (std::ranges::none_of(firsts, [&](const auto* kept) { return key(*kept) == key(row); }))
            firsts.push_back(&row);
    }
    return firsts;
}

// The share is held within 0 to 1: 75 of 300 gives 0.25, and 450 of 300 gives 1, so a bar never
// overflows.
float Share(float value, float whole) {
    return std::clamp(value / whole, 0.0f, 1.0f);
}

// `scale` is the value that fills a bar. Base 100, current 130 and scale 400 give "100" with a
// green "+30" and the fills 0.25 and 0.325. Without growth the text is the base alone.
template <class Value>
StatLine Line(Value base, Value current, float scale, bool showGrowth) {
    std::string text = fmt::format("{0}", base);
    if (showGrowth && current > base) text += fmt::format(" <color=green>+{0}", current - base);
    return {std::move(text), Share(static_cast<float>(base), scale),
            Share(static_cast<float>(current), scale)};
}

// Returns null when no id matches exactly. The pointer leads into the player's own list, so writes
// through it change the inventory.
ItemInventoryData* FindItemEntry(PlayerInventory& inventory, std::string_view itemType) {
    const auto found = std::ranges::find(inventory.listItems, itemType, &ItemInventoryData::itemId);
    return found == inventory.listItems.end() ? nullptr : &*found;
}

// Does not test the balance; callers compare it with the price first.
void SpendGems(ClientDataPlayer& player, int gems) {
    player.Currency.SetGem(player.Currency.Gem() - gems);
}

}  // namespace

std::vector<const ConfigHeroRecord*> GarageTurrets() {
    std::vector<const ConfigHeroRecord*> turrets =
        FirstOfEach(GameConfigManager::ConfigHero().Records(),
                    [](const ConfigHeroRecord& row) { return row.name; });
    // Stable, so turrets of the same chapter keep their table order. Those without a price row
    // count as chapter 0 and come first.
    std::ranges::stable_sort(
        turrets, {}, [](const ConfigHeroRecord* turret) { return TurretUnlockChapter(*turret); });
    return turrets;
}

std::vector<const ConfigBonusItemRecord*> GarageItems(const KeySkillTree& tree) {
    std::vector<const ConfigBonusItemRecord*> items =
        FirstOfEach(GameConfigManager::ConfigBonusItem().Records(),
                    [](const ConfigBonusItemRecord& row) { return row.itemType; });
    // Stable as well: the unlocked and the locked pieces each keep their table order.
    std::ranges::stable_partition(items, [&](const ConfigBonusItemRecord* item) {
        return IsItemUnlocked(tree, item->itemType);
    });
    return items;
}

int TurretUnlockChapter(const ConfigHeroRecord& turret) {
    return GameConfigManager::ConfigPipeCost().GetUnlockChapterByPipeType(turret.prefab);
}

std::string TurretCardName(std::string_view name) {
    constexpr std::string_view Suffix = " Turret";
    std::string shown(name);
    // The search resumes where the text was cut, so the suffix goes wherever it stands: "Ice
    // Turret" becomes "ICE".
    for (size_t at = shown.find(Suffix); at != std::string::npos; at = shown.find(Suffix, at))
        shown.erase(at, Suffix.size());
    return engine::ToUpper(shown);
}

bool IsItemUnlocked(const KeySkillTree& tree, std::string_view itemType) {
    return tree.unlockedItems.contains(itemType);
}

// `level` is the level the turret has, not the one it is to reach: going from 5 to 6 costs the
// price of 5.
TurretPrice TurretLevelPrice(int level) {
    return {GameFormula::GetShardUpgradeHero(level), GameFormula::GetCostUpgradeTurret(level)};
}

ShardProgress TurretShardProgress(const HeroSlotData& owned) {
    // The top level has no next price to measure against, so it is answered first.
    if (owned.level >= MaxTurretLevel) return {"MAX", 1};
    const int needed = TurretLevelPrice(owned.level).shards;
    // 15 shards of 60 give "15/60" and a fill of 0.25; 80 of 60 give "80/60" and a full bar.
    return {fmt::format("{0}/{1}", owned.shards, needed),
            Share(static_cast<float>(owned.shards), static_cast<float>(needed))};
}

bool HasShardsForTurretLevel(const HeroSlotData& owned) {
    return owned.level < MaxTurretLevel && owned.shards >= TurretLevelPrice(owned.level).shards;
}

bool CanAffordTurretLevel(const HeroSlotData& owned, int gems) {
    return HasShardsForTurretLevel(owned) && gems >= TurretLevelPrice(owned.level).gems;
}

bool CanAffordItemLevel(int level, int gems) {
    return gems >= GameFormula::GetCostUpgradeItem(level);
}

TurretStats DescribeTurretStats(const ConfigHeroRecord& turret, int level) {
    // Growth is measured from level 1, so a turret at level 1 shows no green part.
    const BaseAttribute base = GameFormula::GetHeroBaseUpStats(turret, 1);
    const BaseAttribute current = GameFormula::GetHeroBaseUpStats(turret, level);
    return {Line(base.atkDamage, current.atkDamage, FullDamageBar, true),
            Line(base.maxHP, current.maxHP, FullHPBar, true),
            Line(base.atkRadius, current.atkRadius, FullRangeBar, false)};
}

std::vector<TierStep> TurretTiers(const ConfigHeroRecord& turret, int level) {
    std::vector<TierStep> tiers;
    for (const ConfigHeroRecord& row : GameConfigManager::ConfigHero().Records()) {
        if (row.name != turret.name) continue;
        // A tier's threshold is kept under the tier below it: the row of tier 2 asks for
        // `GetTierUpgrade(1)`, which `UpgradeTurret` also tests for a turret of tier 1. The lock
        // follows the level alone.
        const int reachedAt = GameFormula::GetTierUpgrade(row.tier - 1);
        tiers.push_back({row.skill, reachedAt, level < reachedAt});
    }
    return tiers;
}

ItemPower DescribeItemPower(const ConfigBonusItemRecord& item, int level) {
    const int bonus = item.GetBonusDamage(level);
    ItemPower power{"Damage", fmt::format("{0}", item.damage)};
    // Damage 20 with a bonus of 5 reads "20" and a green "+5"; a speed buff then gets its percent
    // sign after both.
    if (bonus > 0) power.value += fmt::format(" <color=green>+{0}</color>", bonus);
    if (item.pipeLineType == PipeLineType::End_buff_speed) {
        power.title = "Buff Speed";
        power.value += "%";
    } else if (item.pipeLineType == PipeLineType::End_wall) {
        power.title = "HP";
    }
    return power;
}

std::string_view RefusalText(UpgradeOutcome outcome, bool item) {
    switch (outcome) {
        case UpgradeOutcome::NoEntry:
            return item ? "ItemSlotData Not Found" : "HeroSlotData Not Found";
        case UpgradeOutcome::NotEnoughGem: return "Not enough gem";
        case UpgradeOutcome::NotEnoughShards: return "Not enough shards";
        case UpgradeOutcome::MaxLevel: return "Hero max level";
        case UpgradeOutcome::Upgraded: break;
    }
    // `Upgraded` is no refusal and gives the empty text.
    return {};
}

bool IsShortOfMoney(UpgradeOutcome outcome) {
    return outcome == UpgradeOutcome::NotEnoughGem || outcome == UpgradeOutcome::NotEnoughShards;
}

// Level, shards and tier are read from `owned`, but the results overwrite those of the inventory
// entry, so the two must agree when this is called.
UpgradeResult UpgradeTurret(ClientDataPlayer& player, const ConfigHeroRecord& turret,
                            const HeroSlotData& owned) {
    ItemInventoryData* entry = player.Inventory.GetItemInstance(turret.prefab);
    if (!entry) return {UpgradeOutcome::NoEntry};
    const TurretPrice price = TurretLevelPrice(owned.level);
    // The order of the tests decides which refusal is reported when several apply. Nothing is
    // spent until all have passed.
    if (player.Currency.Gem() < price.gems) return {UpgradeOutcome::NotEnoughGem};
    if (owned.shards < price.shards) return {UpgradeOutcome::NotEnoughShards};
    if (owned.level >= MaxTurretLevel) return {UpgradeOutcome::MaxLevel};

    SpendGems(player, price.gems);
    int shards = owned.shards - price.shards;
    const int level = owned.level + 1;
    int tier = owned.tier;
    // Testing for at least the threshold, not for equality, lets a tier that could not be paid for
    // be taken at a later level. A turret of tier 3 rises no further.
    if (level >= GameFormula::GetTierUpgrade(tier) && tier <= LastRisingTier) {
        const TurretPrice step = TurretLevelPrice(level);
        // Both purses are tested after the level was paid. If the level costs 30 shards and the
        // tier 40, 100 shards leave 70 and then 30, with the tier gained; 60 leave 30, and only
        // the level rises.
        if (shards >= step.shards && player.Currency.Gem() >= step.gems) {
            SpendGems(player, step.gems);
            shards -= step.shards;
            ItemHero::SetTier(*entry, ++tier);
        }
    }
    // Written once, after the tier is settled, so the stored shards reflect both payments.
    ItemHero::SetLevel(*entry, level);
    ItemHero::SetShards(*entry, shards);
    return {UpgradeOutcome::Upgraded, level, tier};
}

// Only gems are charged, at the price of the present level. The result's `tier` stays 0, as pieces
// have none here.
UpgradeResult UpgradeItem(ClientDataPlayer& player, const ConfigBonusItemRecord& item,
                          const ItemSlotData& owned) {
    ItemInventoryData* entry = FindItemEntry(player.Inventory, item.itemType);
    if (!entry) return {UpgradeOutcome::NoEntry};
    const int gems = GameFormula::GetCostUpgradeItem(owned.level);
    if (player.Currency.Gem() < gems) return {UpgradeOutcome::NotEnoughGem};
    SpendGems(player, gems);
    const int level = owned.level + 1;
    ItemHero::SetLevel(*entry, level);
    return {UpgradeOutcome::Upgraded, level};
}

}  // namespace game
