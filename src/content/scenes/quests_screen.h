#pragma once

#include "engine/scene/scene_object.h"

namespace game {

struct TopBar;
class UISpawnCollectItem;

/// Adds the quest screen, closed, which the campaign page's quest button opens. The week's stars
/// fly to its weekly tab.
void AddQuestsScreen(engine::SceneObject& campaignPage, const TopBar& top,
                     UISpawnCollectItem& flyIns);

}  // namespace game
