#pragma once

#include <string_view>

namespace game {

/// How a screen leaves for another scene, named as in `SceneName`: behind the scene's curtain when
/// it has one, else at once, once this frame's callbacks are done.
void LeaveForScene(std::string_view scene);

}  // namespace game
