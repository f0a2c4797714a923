#pragma once

#include <string_view>

namespace game {

/// Leaves the battle for another scene, the way that its popups and panels do: at once for now,
/// and behind the curtains once the scene has them.
void LeaveForScene(std::string_view sceneName);

}  // namespace game
