#pragma once

#include "game_data/config/config_unit.h"

namespace game {

/// One tier of one turret.
struct ConfigHeroRecord : ConfigUnitRecord {
    /// The ammunition that an end piece collects for one conversion.
    int bulletRequire = 0;
    /// The turret's ammunition that one conversion gives.
    int bulletConvert = 0;
    int tier = 0;
    /// What the turret's info screen says of this tier.
    std::string skill;

    CONFIG_COLUMNS(id, name, avatar, prefab, rarity, heroClass, maxHP, atkDamage, defense,
                   atkRadius, atkInterval, atkSpeed, atkHitDelay, moveSpeed, bulletRequire,
                   bulletConvert, tier, skill)

    void Parse() { ParseEnums("HeroConfig"); }
    int BulletRequired() const { return bulletRequire; }
    int BulletConvert() const { return bulletConvert; }
    /// The resource of the turret's ultimate skill.
    std::string SkillPath() const { return "Abilities/hero/" + name + "Ultimate"; }
};

/// The player's turrets.
class ConfigHero : public ConfigUnitTable<ConfigHeroRecord> {
public:
    int GetMaxLevelHero(std::string_view name) const { return MaxLevel(name); }
};

}  // namespace game
