#pragma once

#include "content/scenes/battle_world.h"

namespace game {

class GameBattleManager;
class GamePrefabUtils;

/// The sort orders of the canvases of a scene with a battle. The field's camera lies at 0.
namespace BattleOrder {
inline constexpr int Bars = 0;
inline constexpr int Workshop = 5;
inline constexpr int Board = 10;
inline constexpr int Hud = 20;
inline constexpr int Texts = 30;
inline constexpr int Popups = 40;
inline constexpr int FlyIns = 50;
}  // namespace BattleOrder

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
