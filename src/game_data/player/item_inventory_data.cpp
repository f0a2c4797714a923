/*
 * Keeps an entry's numbers as decimal texts in its `customData` map. The hero and gear getters run
 * through GetInt, which looks the text up with GetString and parses it. Their setters run through
 * a sign check, then SetInt and SetString. Nothing is cached, so a getter parses the text anew on
 * each call, and a property that was never set has no key in the map.
 */
#include "game_data/player/item_inventory_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace game {
namespace {

void SetUnlessNegative(ItemInventoryData& item, std::string_view key, int value,
                       std::string_view logName) {
    // Returning here leaves the old text in place: a hero at level 3 that is set to -1 stays at 3,
    // and the log gets "SET HERO LEVEL < 0, -1". Zero is let through.
    if (value < 0) return engine::LogError("SET {} < 0, {}", logName, value);
    ItemInstanceExtend::SetInt(item, key, value);
}

}  // namespace

int ItemInstanceExtend::GetInt(const ItemInventoryData* item, std::string_view key,
                               int defaultValue) {
    // A null entry and a missing key both arrive here as an empty text, so they end in the same
    // default as a text that is not a number.
    return engine::ParseInt(GetString(item, key)).value_or(defaultValue);
}

void ItemInstanceExtend::SetInt(ItemInventoryData& item, std::string_view key, int value) {
    SetString(item, key, std::to_string(value));
}

std::string ItemInstanceExtend::GetString(const ItemInventoryData* item, std::string_view key,
                                          std::string_view defaultValue) {
    if (!item) return std::string(defaultValue);
    // The map compares with `std::less<>`, so it can search by a string_view without building a
    // string first.
    const auto found = item->customData.find(key);
    return found == item->customData.end() ? std::string(defaultValue) : found->second;
}

void ItemInstanceExtend::SetString(ItemInventoryData& item, std::string_view key,
                                   std::string_view value) {
    // Because an empty value is dropped, this cannot clear a key. SetInt is not affected, as
    // `std::to_string` gives at least one digit.
    if (!value.empty()) item.customData[std::string(key)] = value;
}

int ItemInstanceExtend::FindRemainQuantity(const ItemInventoryData* item) {
    return item ? item->remainingUses : 0;
}

int ItemHero::GetLevel(const ItemInventoryData* item) {
    return ItemInstanceExtend::GetInt(item, KEY_LEVEL, 1);
}

void ItemHero::SetLevel(ItemInventoryData& item, int value) {
    SetUnlessNegative(item, KEY_LEVEL, value, "HERO LEVEL");
}

int ItemHero::GetShards(const ItemInventoryData* item) {
    return ItemInstanceExtend::GetInt(item, KEY_SHARDS, 0);
}

void ItemHero::SetShards(ItemInventoryData& item, int value) {
    SetUnlessNegative(item, KEY_SHARDS, value, "SHARDS HERO");
}

int ItemHero::GetTier(const ItemInventoryData* item) {
    return ItemInstanceExtend::GetInt(item, KEY_TIER, 1);
}

void ItemHero::SetTier(ItemInventoryData& item, int value) {
    SetUnlessNegative(item, KEY_TIER, value, "TIER HERO");
}

int ItemHero::GetEvolve(const ItemInventoryData* item) {
    return ItemInstanceExtend::GetInt(item, KEY_EVOLVE, 1);
}

void ItemHero::SetEvolve(ItemInventoryData& item, int value) {
    SetUnlessNegative(item, KEY_EVOLVE, value, "HERO EVOLVE");
}

int ItemHero::GetLevelUnit(const ItemInventoryData* item) {
    return ItemInstanceExtend::GetInt(item, KEY_LEVEL_UNIT, 1);
}

void ItemHero::SetLevelUnit(ItemInventoryData& item, int value) {
    SetUnlessNegative(item, KEY_LEVEL_UNIT, value, "HERO LEVEL UNIT");
}

int ItemHero::GetLevelCooldown(const ItemInventoryData* item) {
    return ItemInstanceExtend::GetInt(item, KEY_LEVEL_COOLDOWN, 1);
}

void ItemHero::SetLevelCooldown(ItemInventoryData& item, int value) {
    SetUnlessNegative(item, KEY_LEVEL_COOLDOWN, value, "HERO LEVEL COOLDOWN");
}

int ItemGear::GetLevel(const ItemInventoryData* item) {
    // Gear keeps its level under the hero's key, so both level getters read the same number from
    // an entry.
    return ItemInstanceExtend::GetInt(item, ItemHero::KEY_LEVEL, 1);
}

void ItemGear::SetLevel(ItemInventoryData& item, int value) {
    SetUnlessNegative(item, ItemHero::KEY_LEVEL, value, "GEAR LEVEL");
}

}  // namespace game
