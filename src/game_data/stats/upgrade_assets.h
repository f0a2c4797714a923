#pragma once

#include <string>

#include "foundation/singletons/a_scriptable_object.h"
#include "game_data/config/config_enums.h"

namespace game {

class Unit;

/// A card that offers an upgrade. The game ships none.
class CardUpgrade : public Asset<CardUpgrade> {
public:
    /// A sprite's name.
    std::string icon;
    std::string title;
    std::string description;
    ItemRarity rarity = ItemRarity::Common;
    int weightRandom = 0;
    bool isInitInBattle = false;

    /// Where a kind of card takes effect.
    virtual void Init() {}
};

/// An upgrade of one unit's skill. The game ships none.
class HeroSkillUpgrade : public Asset<HeroSkillUpgrade> {
public:
    /// A sprite's name.
    std::string icon;
    std::string description;
    ItemRarity rarity = ItemRarity::Common;
    int Level = 0;

    /// Where a kind of upgrade takes effect on its unit.
    virtual void Init(Unit&) {}
};

}  // namespace game
