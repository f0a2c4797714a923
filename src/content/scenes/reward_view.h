#pragma once

namespace game {

class UIReward;

/// Adds the level-up reward panel, hidden, with a way home and a way back to the scene.
UIReward& AddLevelUpReward();

}  // namespace game
