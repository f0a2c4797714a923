/*
 * Finds sprites by searching a config table from the top, where the first matching row wins.
 */
#include "game_data/sprites/table_icon_extras.h"

#include "engine/core/text.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_sprite_resource.h"
#include "game_data/config/game_config_manager.h"

namespace game {

const engine::Sprite* GetIconItemId(std::string_view itemId) {
    for (const auto& row : GameConfigManager::ConfigSpriteResource().Records()) {
        if (row.itemId == itemId) return engine::LoadSprite(row.icon);
    }
    // An item without a row is taken as a sprite name itself.
    return engine::LoadSprite(itemId);
}

const engine::Sprite* GetTurretIcon(std::string_view turretName) {
    for (const auto& row : GameConfigManager::ConfigHero().Records()) {
        // The avatar is put in lower case before loading, while the icon above is used as written.
        if (row.prefab == turretName) return engine::LoadSprite(engine::ToLower(row.avatar));
    }
    return nullptr;
}

}  // namespace game
