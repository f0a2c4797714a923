/*
 * Works straight on the unfinished board in the player record and keeps no copy of its own: the
 * start decides whether the offer shows, and each button then reads or clears that same board.
 */
#include "screens/menu/ui_continue_battle.h"

#include "battle/flow/tutorial_hooks.h"
#include "foundation/scenes/scene_name.h"
#include "game_data/player/game_data_manager.h"
#include "screens/boot/leave_for_scene.h"
#include "screens/kit/optional_widgets.h"

namespace game {

using optional_widgets::Show;

namespace {

DataPipeBattle& SavedBoard() {
    return GameDataManager::PlayerMe().Data.KeyBattle.lastbattleData;
}

bool TutorialPending() {
    const TutorialHooks* tutorial = TutorialHooks::Find();
    return tutorial && tutorial->isTut;
}

}  // namespace

void UIContinueBattle::OnStart() {
    const bool offered = !SavedBoard().IsNullOrEmpty() && !TutorialPending();
    Show(UIContent, offered);
    // Forgotten in memory only: the next save of the record stores the empty board.
    if (!offered) SavedBoard() = {};
}

void UIContinueBattle::OnClickContinueBattle() {
    // With an empty board there is nothing to restore, so the tap leaves the menu as it is.
    if (SavedBoard().IsNullOrEmpty()) return;
    LeaveForScene(SceneName::Battle);
}

void UIContinueBattle::OnClickClose() {
    Show(UIContent, false);
    // Cleared before the save, which would otherwise store the old board again.
    SavedBoard() = {};
    GameDataManager::PlayerMe().SaveData();
}

}  // namespace game
