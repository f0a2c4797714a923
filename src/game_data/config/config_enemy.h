#pragma once

#include "game_data/config/config_unit.h"

namespace game {

/// One kind of zombie.
struct ConfigEnemyRecord : ConfigUnitRecord {
    /// Shown on the card that introduces it.
    std::string description;

    CONFIG_COLUMNS(id, name, avatar, prefab, rarity, heroClass, maxHP, atkDamage, defense,
                   atkRadius, atkInterval, atkSpeed, atkHitDelay, moveSpeed, description)

    void Parse() { ParseEnums("EnemyConfig"); }
    /// The resource of the zombie's ultimate skill.
    std::string SkillPath() const { return "Abilities/enemy/" + name + "Ultimate"; }
};

/// The zombies.
class ConfigEnemy : public ConfigUnitTable<ConfigEnemyRecord> {
public:
    int GetMaxLevelEnemy(std::string_view name) const { return MaxLevel(name); }
};

}  // namespace game
