#pragma once

namespace game {

/// Builds `scene_battle`, in which the player fights the current chapter.
void BuildBattleScene();

}  // namespace game
