/*
 * Creates a new player's turret and piece entries and finds them again by id. GetHeroData and
 * GetItemData combine an entry with its config row into a copy, and manage without either: the
 * name given stands in for the row's, and the ItemHero getters take a null entry. GetItemInstance
 * gives a pointer into `listHeroes` instead, so changes made through it reach the record.
 */
#include "game_data/player/player_inventory.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game_data/config/config_bonus_item.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"

namespace game {
namespace {

// For a const list `auto*` becomes a pointer to const, so const and mutable callers share this
// search. The first entry of an id wins.
template <class Entries>
auto* FindEntry(Entries& entries, std::string_view itemId) {
    const auto found = std::ranges::find(entries, itemId, &ItemInventoryData::itemId);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

PlayerInventory::PlayerInventory() {
    for (const char* id : {"gatling_turret", "canon_turret", "laser_turret", "flame_turret",
                           "tesla_turret", "missile_turret", "sniper_turret", "shotgun_turret"}) {
        // Only the id is set. Without custom data the entry reads as level 1 with 0 shards.
        listHeroes.emplace_back().itemId = id;
    }
    for (const char* id :
         {"End_rocket", "End_mine", "End_freeze", "End_plane", "End_car", "End_poison", "End_fire",
          "End_wall", "End_buff_speed", "Straight_Income", "Straight_X2"}) {
        listItems.emplace_back().itemId = id;
    }
}

HeroSlotData PlayerInventory::GetHeroData(std::string_view name) const {
    const std::string itemId = engine::ToLower(name);
    const ConfigHeroRecord* row = GameConfigManager::ConfigHero().GetConfigRecordByPrefab(itemId);
    const ItemInventoryData* entry = FindEntry(listHeroes, itemId);
    // `xp` is not filled in and stays 0.
    return {.prefabName = row ? row->name : std::string(name),
            .level = ItemHero::GetLevel(entry),
            .shards = ItemHero::GetShards(entry),
            .tier = ItemHero::GetTier(entry)};
}

ItemSlotData PlayerInventory::GetItemData(std::string_view itemType) const {
    const auto* row = GameConfigManager::ConfigBonusItem().GetConfigRecordsByItemType(itemType);
    return {.itemId = row ? row->itemType : std::string(itemType),
            .level = ItemHero::GetLevel(FindEntry(listItems, itemType))};
}

ItemInventoryData* PlayerInventory::GetItemInstance(std::string_view itemId) {
    return FindEntry(listHeroes, itemId);
}

bool PlayerInventory::AddHero(ItemInventoryData hero) {
    if (GetItemInstance(hero.itemId)) return false;
    // Growing the vector may move its entries, which ends pointers that GetItemInstance gave out
    // earlier.
    listHeroes.push_back(std::move(hero));
    return true;
}

}  // namespace game
