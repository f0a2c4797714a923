#pragma once

#include "content/scenes/battle_world.h"

namespace game {

class GameBattleManager;
class GamePrefabUtils;

/// What a scene builds the rest of its battle around.
struct BattleCore {
    BattleWorld world;
    GameBattleManager& manager;
    GamePrefabUtils& prefabs;
};

/// Adds all that a fight needs, and no map, board or screen: the stage, the managers with their
/// templates, and the canvases of the bars and floating texts. Call `AddServices` first.
BattleCore AddBattleCore();

}  // namespace game
