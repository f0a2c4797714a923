#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"

namespace game {

/// The stage of a battle: the lane runs along z, from the spawn point to the base.
struct BattleWorld {
    /// The part of the screen that shows it.
    engine::RectTransform& viewport;
    engine::SceneObject& base;
    /// In the order in which they are filled.
    std::vector<engine::Ref<engine::SceneObject>> turretSlots;
    engine::SceneObject& spawnPoint;
    /// Empty, for the chapter's map.
    engine::SceneObject& mapContainer;
};

inline constexpr float BattleViewHeight = 810;
inline constexpr float RoadHalfWidth = 6.4f;
/// Where the row of turret pads crosses the lane.
inline constexpr float PadZ = -10;

/// Adds the camera, the base with its pads and the ground that zombies may walk on.
BattleWorld AddBattleWorld();

}  // namespace game
