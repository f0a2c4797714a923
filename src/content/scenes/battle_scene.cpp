#include "content/scenes/battle_scene.h"

#include "content/scenes/battle_core.h"
#include "content/scenes/battle_hud.h"
#include "content/scenes/board_view.h"
#include "content/scenes/boss_warning_view.h"
#include "content/scenes/kit.h"
#include "content/scenes/transitions.h"
#include "content/services.h"

namespace game {

void BuildBattleScene() {
    AddServices(Player::Real);
    const BattleCore core = AddBattleCore();
    const BoardView board = AddBoardView();
    AddBattleHud(core, board);
    AddBossWarning();
    AddToast();
    AddCurtain();
    AddIris();
}

}  // namespace game
