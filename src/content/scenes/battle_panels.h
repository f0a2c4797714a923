#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// Adds the pause and the settings buttons to the top left corner of the HUD's top panel, and the
/// two panels that they open.
void AddBattlePanels(engine::SceneObject& topPanel);
/// Adds the banner, the thumbnails and the card that announce a new kind of zombie.
void AddNewEnemyNotice();

}  // namespace game
