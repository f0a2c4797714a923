/*
 * Assembles the battle scene by calling the builders in the order of their needs: services before
 * the core, the core and the board before the HUD that joins them, and the HUD before the wave bar
 * and the buttons that go into its top panel.
 */
#include "content/scenes/battle_scene.h"

#include "content/scenes/battle_core.h"
#include "content/scenes/battle_endings.h"
#include "content/scenes/battle_hud.h"
#include "content/scenes/battle_panels.h"
#include "content/scenes/board_view.h"
#include "content/scenes/boss_warning_view.h"
#include "content/scenes/kit.h"
#include "content/scenes/transitions.h"
#include "content/scenes/wave_bar.h"
#include "content/services.h"
#include "screens/battle/ui_battle.h"

namespace game {

BattleCore AddBattle(Player player) {
    // Only this call receives the kind of player.
    AddServices(player);
    const BattleCore core = AddBattleCore();
    const BoardView board = AddBoardView();
    const BattleHudView hud = AddBattleHud(core, board);
    AddWaveBar(hud.hud.Object(), hud.topPanel);
    AddBattlePanels(hud.topPanel);
    AddNewEnemyNotice();
    AddBossWarning();
    AddBattleEndings();
    AddToast();
    AddCurtain();
    AddIris();
    return core;
}

void BuildBattleScene() {
    AddBattle(Player::Real);
}

}  // namespace game
