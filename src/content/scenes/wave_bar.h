#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// Adds the wave bar with its chest markers under the first row of the HUD's top panel, so that it
/// slides in with it. Its manager goes on `hud`, which stays active.
void AddWaveBar(engine::SceneObject& hud, engine::SceneObject& topPanel);

}  // namespace game
