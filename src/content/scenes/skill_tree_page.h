#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// Adds the main menu's skill-tree tab: a full-screen page, switched off, that carries the
/// `UISkillTree`. The tree runs down a brass pipe from the top of its list, between the bonuses
/// bought so far and the tab bar.
engine::SceneObject& AddSkillTreePage();

}  // namespace game
