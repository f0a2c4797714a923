#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// The wave on which a staged defeat ends, of all the chapter's waves.
inline constexpr int StagedLostWave = 3;
inline constexpr int StagedWaves = 10;

/// The end of a battle, won or lost, as the battle's own popup shows it when its animation is done:
/// the header, the trophy or the skull, the wave reached with its bar, the rewards and the claim
/// button, which does nothing. It lies over the HUD, and is returned hidden.
engine::SceneObject& AddStagedEndPopup(bool victory, int wave, int waves);

/// A victory told by its header, trophy and stars alone, over the top of the screen: the middle and
/// the bottom stay free for what a showcase shows there. Returned hidden.
engine::SceneObject& AddStagedVictoryBanner();

}  // namespace game
