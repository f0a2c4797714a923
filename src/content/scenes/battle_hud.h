#pragma once

#include "engine/scene/scene_object.h"

namespace game {

class UIBattle;
struct BattleCore;
struct BoardView;

struct BattleHudView {
    UIBattle& hud;
    /// As large as the screen. It slides in with the board, and leaves room for the pause and
    /// settings buttons in its top left corner and for the wave bar under its first row.
    engine::SceneObject& topPanel;
};

/// Adds the counters, the boss's bar and the hold-to-fire button. The HUD then places the map.
BattleHudView AddBattleHud(const BattleCore& core, const BoardView& board);

}  // namespace game
