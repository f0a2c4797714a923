#pragma once

#include <string_view>

namespace engine {
struct Sprite;
}

/// The scene's sprites by name, for the widgets that show them; none when the scene has no sprite
/// service.
namespace game {

/// An icon of the common atlas. A scene without the service also gets a warning in the log.
const engine::Sprite* CommonIcon(std::string_view name);
/// The icon of a reward's item id.
const engine::Sprite* RewardIcon(std::string_view itemId);

}  // namespace game
