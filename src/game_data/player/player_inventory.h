#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game_data/player/item_inventory_data.h"

namespace game {

/// A copy of how far the player has brought a turret.
struct HeroSlotData {
    /// The turret row's `name`, not its `prefab`.
    std::string prefabName;
    int level = 0;
    int xp = 0;
    int shards = 0;
    int tier = 0;

    bool operator==(const HeroSlotData&) const = default;
};

/// A copy of how far the player has brought a special piece.
struct ItemSlotData {
    std::string itemId;
    int level = 0;
};

/// The player's turrets and special pieces. A new one has an entry for each kind.
struct PlayerInventory {
    std::vector<ItemInventoryData> listHeroes;
    std::vector<ItemInventoryData> listItems;

    PlayerInventory();

    /// By template name, in any letter case. An unknown turret is at level 1, under the name given.
    HeroSlotData GetHeroData(std::string_view name) const;
    /// By the piece kind's exact name. An unknown piece is at level 1.
    ItemSlotData GetItemData(std::string_view itemType) const;
    /// The turret entry of exactly that id, or null. Not to be kept across a scene change.
    ItemInventoryData* GetItemInstance(std::string_view itemId);
    /// False when there is an entry of that id already.
    bool AddHero(ItemInventoryData hero);

    bool operator==(const PlayerInventory&) const = default;
};

}  // namespace game
