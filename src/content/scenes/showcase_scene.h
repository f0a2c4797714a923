#pragma once

namespace game {

/// Builds `scene_showcase`: the battle with the showcase director, for a scratch player.
void BuildShowcaseScene();

}  // namespace game
