#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

/// A turret or a special piece that the player owns. Its level and the like are decimal texts in
/// `customData`: see `ItemHero`.
struct ItemInventoryData {
    std::string itemId;
    std::string itemClass;
    std::string itemInstanceId;
    int remainingUses = 0;
    std::map<std::string, std::string, std::less<>> customData;

    bool operator==(const ItemInventoryData&) const = default;
};

/// An entry's `customData` by key. The getters give the default for a null entry, a missing key and
/// a text that does not parse.
namespace ItemInstanceExtend {
int GetInt(const ItemInventoryData* item, std::string_view key, int defaultValue);
void SetInt(ItemInventoryData& item, std::string_view key, int value);

// Nothing calls the rest.
std::string GetString(const ItemInventoryData* item, std::string_view key,
                      std::string_view defaultValue = {});
/// Ignores an empty value.
void SetString(ItemInventoryData& item, std::string_view key, std::string_view value);
int FindRemainQuantity(const ItemInventoryData* item);
}  // namespace ItemInstanceExtend

/// An entry's properties. Shards start at 0 and the others at 1, which a null entry reads as too. A
/// setter refuses a negative value with an error in the log, and does not save.
namespace ItemHero {
inline constexpr std::string_view KEY_LEVEL = "lv";
inline constexpr std::string_view KEY_SHARDS = "shards";
inline constexpr std::string_view KEY_TIER = "tier";
inline constexpr std::string_view KEY_EVOLVE = "evl";
inline constexpr std::string_view KEY_LEVEL_UNIT = "lv_unit";
inline constexpr std::string_view KEY_LEVEL_COOLDOWN = "lv_cooldown";

int GetLevel(const ItemInventoryData* item);
void SetLevel(ItemInventoryData& item, int value);
int GetShards(const ItemInventoryData* item);
void SetShards(ItemInventoryData& item, int value);
int GetTier(const ItemInventoryData* item);
void SetTier(ItemInventoryData& item, int value);
int GetEvolve(const ItemInventoryData* item);
void SetEvolve(ItemInventoryData& item, int value);
int GetLevelUnit(const ItemInventoryData* item);
void SetLevelUnit(ItemInventoryData& item, int value);
int GetLevelCooldown(const ItemInventoryData* item);
void SetLevelCooldown(ItemInventoryData& item, int value);
}  // namespace ItemHero

/// The same for gear, of which the game has none.
namespace ItemGear {
int GetLevel(const ItemInventoryData* item);
void SetLevel(ItemInventoryData& item, int value);
}  // namespace ItemGear

}  // namespace game
