/*
 * Finds a unit's table rows by its `PrefabName` when they are first asked for, and keeps the
 * pointers for later calls.
 */
#include "battle/units/unit_properties.h"

#include "foundation/sprites/sprite_resource_manager.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/game_config_manager.h"

namespace game {

const ConfigHeroRecord* UnitProperties::ConfigUnit() {
    if (!configUnit) {
        configUnit = GameConfigManager::ConfigHero().GetConfigRecordByPrefab(PrefabName);
    }
    return configUnit;
}

const ConfigEnemyRecord* UnitProperties::ConfigCreep() {
    // A miss is not remembered, so the table is searched again next time. A row once found stays,
    // even if `PrefabName` changes afterwards.
    if (!configCreep) {
        configCreep = GameConfigManager::ConfigEnemy().GetConfigRecordByPrefab(PrefabName);
    }
    return configCreep;
}

const engine::Sprite* UnitProperties::Icon() {
    const auto sprites = SpriteResourceManager::Instance();
    return sprites ? sprites->GetHeroSprite(ConfigUnit()) : nullptr;
}

}  // namespace game
