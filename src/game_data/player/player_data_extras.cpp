// The operations of the records that the game saves but does not use.

#include <algorithm>

#include "engine/core/text.h"
#include "foundation/helpers/saturating.h"
#include "game_data/config/config_hero.h"
#include "game_data/player/player_data.h"

namespace game {

bool KeyFormation::HasEmptySlot() const {
    // The projection passes each slot's name to `empty`, so a slot without a name is an empty one.
    // A list without slots gives false.
    return std::ranges::any_of(listSlots, &std::string::empty, &HeroSlotData::prefabName);
}

void KeyFormation::IncreaseExp(std::string_view heroName, int amount) {
    // The name must match exactly, and only the first such slot gains. An unknown name changes
    // nothing.
    const auto slot = std::ranges::find(listSlots, heroName, &HeroSlotData::prefabName);
    if (slot != listSlots.end()) slot->xp = SaturatingAdd(slot->xp, amount);
}

void KeyFormation::EquipSlot(const ConfigHeroRecord& hero) {
    // Appends a slot even when the hero has one already or a nameless slot exists; xp, shards and
    // tier start at 0.
    listSlots.push_back({.prefabName = hero.prefab, .level = hero.level});
}

void KeyFormation::RemoveEquipSlot(const ConfigHeroRecord& hero) {
    // Drops every slot of that prefab, in any letter case.
    std::erase_if(listSlots, [&](const HeroSlotData& slot) {
        return engine::EqualsIgnoreCase(slot.prefabName, hero.prefab);
    });
}

const std::vector<CardUpgradeData>* KeyHeroUpgrade::GetListCardSkill(
    std::string_view heroName) const {
    const auto found = listUpgrades.find(engine::ToLower(heroName));
    return found == listUpgrades.end() ? nullptr : &found->second;
}

bool KeyHeroUpgrade::UpdateCardUpgrade(std::string_view heroName, const CardUpgradeData& card) {
    if (heroName.empty() || card.name.empty()) return false;
    // A new hero gets an empty list here, and the card then goes into it, so no empty list is left
    // behind.
    std::vector<CardUpgradeData>& cards = listUpgrades[engine::ToLower(heroName)];
    if (std::ranges::find(cards, card) != cards.end()) return false;
    // With level 1 held, a level 2 card of the same name raises it to 2.
    const auto lower = std::ranges::find_if(cards, [&](const CardUpgradeData& held) {
        return held.name == card.name && held.level < card.level;
    });
    if (lower != cards.end()) {
        lower->level = card.level;
    } else {
        cards.push_back(card);
    }
    return true;
}

}  // namespace game
