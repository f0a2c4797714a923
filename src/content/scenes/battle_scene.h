#pragma once

#include "content/scenes/battle_core.h"
#include "content/services.h"

namespace game {

/// Builds `scene_battle`, in which the player fights the current chapter.
void BuildBattleScene();

/// Adds everything that `scene_battle` holds, for that player, and gives the battle's core.
BattleCore AddBattle(Player player);

}  // namespace game
