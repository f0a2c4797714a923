#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

class PipeLine;

/// The tray of a setup phase: three offers with their prices, the reroll button and the start
/// button. It owns an offer until that is bought.
class UISetupPipe : public engine::Component {
public:
    static constexpr int REFRESH_COST = 5;
    static constexpr int SlotCount = 3;

    /// Its first three children are the slots, each with a price label.
    engine::Ref<engine::SceneObject> listPipe;
    engine::Ref<engine::SceneObject> listPipeBg;
    /// Takes the tray's place in a battle phase.
    engine::Ref<engine::SceneObject> ammoContainer;
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnRerollPipe;
    engine::Ref<engine::Label> txtRefreshCost;
    /// Shown when nothing is connected.
    engine::Ref<engine::SceneObject> uiWarning;
    engine::Ref<engine::Button> btnContinueAnyway;

    /// One for each slot; empty once it is bought.
    std::vector<engine::Ref<PipeLine>> pipeLines;

    /// Opens it for a setup phase, with the wave's forced offers first.
    void LoadListPipe();
    void RollPipe();
    /// This and the next two act only in a setup phase.
    void RerollPipe();
    /// Starts the battle, or warns that nothing is connected.
    void StartGame();
    void StartBattle();
    /// Puts the offers into their slots, with their prices.
    void RefreshBottom();
    /// Destroys the offers that are not bought.
    void ClearListPipe();
    /// Takes these as its offers, and lets go of the former ones without destroying them.
    void AddListPipe(std::vector<engine::Ref<PipeLine>> pieces);
    void HideSetup();
    void UpdateRefreshCost();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Bind(engine::Button& button, void (UISetupPipe::*action)());

    /// The next roll is the first of this setup phase.
    bool isFirstLoad = false;
};

}  // namespace game
