#pragma once

#include <string_view>

#include "engine/render/sprite.h"

/// Sprites that are found through a table, which the game does not use at present.
namespace game {

/// The icon that the sprite table gives the item, or else the sprite named like it.
const engine::Sprite* GetIconItemId(std::string_view itemId);
/// The portrait of the turret with exactly that template name; null when there is no such turret.
const engine::Sprite* GetTurretIcon(std::string_view turretName);

}  // namespace game
