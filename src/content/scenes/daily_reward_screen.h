#pragma once

#include "engine/scene/scene_object.h"

namespace game {

struct TopBar;

/// Adds the seven days' reward, closed, which the campaign page's daily button opens.
void AddDailyRewardScreen(engine::SceneObject& campaignPage, const TopBar& top);

}  // namespace game
