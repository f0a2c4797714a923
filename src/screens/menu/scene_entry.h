#pragma once

#include <string_view>

namespace game {

/// How the menu's screens leave for another scene, the names being those of `SceneName`: behind
/// the scene's curtain when it has one, else at once, once this frame's callbacks are done.
void GoToScene(std::string_view scene);

}  // namespace game
