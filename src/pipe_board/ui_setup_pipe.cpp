/*
 * Runs the tray of offers in the setup phase and the way from there into battle. `LoadListPipe`
 * makes the first roll, `RollPipe` fills `pipeLines`, and `RefreshBottom` shows that list with its
 * prices. An index in `pipeLines` is also the number of a slot, so an empty slot is kept as a null
 * entry. The tray destroys only offers that are not bought.
 */
#include "pipe_board/ui_setup_pipe.h"

#include "battle/flow/game_battle_manager.h"
#include "engine/core/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "foundation/events/game_event_publisher.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/constants/game_sounds.h"
#include "game_data/player/game_data_manager.h"
#include "pipe_board/board_ports.h"
#include "pipe_board/pipe_line_manager.h"
#include "pipe_board/tray_roll.h"

namespace game {

using namespace engine;

namespace {

constexpr float FadeInSeconds = 0.5f;

ClientDataPlayer& Player() {
    return GameDataManager::PlayerMe();
}

bool InSetup() {
    return GameBattleManager::IsIn(GameBattleManager::BattleState::Setup);
}

bool CanAfford(int price) {
    return Player().Currency.GoldBattle() >= price;
}

std::string_view PriceColor(int price) {
    return CanAfford(price) ? "white" : "red";
}

// Both conditions must hold: the wave is number 5 or 10, and some group has "_boss" in its unit
// name, in upper or lower case.
bool DeservesBossWarning(const ConfigChapterWaveRecord* wave) {
    if (!wave || !wave->Enemies || (wave->wave != 5 && wave->wave != 10)) return false;
    return std::ranges::any_of(*wave->Enemies, [](const ConfigWaveSpawnEnemyRecord& group) {
        return ToLower(group.unit).find("_boss") != std::string::npos;
    });
}

void PutIntoSlot(PipeLine& offer, SceneObject& slot) {
    SceneObject& object = offer.Object();
    // The parent is set first, because the scale, position and rotation below are relative to the
    // slot.
    object.SetParent(slot);
    object.SetLocalScale(PipeLineManager::instance->scaleBottom);
    object.SetLocalPosition({});
    object.SetLocalRotation(NoRotation);
}

}  // namespace

void UISetupPipe::OnEnable() {
    // A change of gold recolours only the reroll price. The offers' own prices keep their colour
    // until the next `RefreshBottom`.
    GameEventPublisher::OnGoldBattleChangedE.Add(this, &UISetupPipe::UpdateRefreshCost);
}

void UISetupPipe::OnDisable() {
    GameEventPublisher::OnGoldBattleChangedE.RemoveAll(this);
}

void UISetupPipe::Bind(Button& button, void (UISetupPipe::*action)()) {
    // `LoadListPipe` can run more than once; without the removal, a single click would then reroll
    // and pay several times.
    button.OnClick.RemoveAll(this);
    button.OnClick.Add(this, action);
}

void UISetupPipe::LoadListPipe() {
    // Has to be set before `RollPipe`, which reads and clears it, so that this roll counts as the
    // first and later ones do not.
    isFirstLoad = true;
    Bind(*btnStart, &UISetupPipe::StartGame);
    Bind(*btnRerollPipe, &UISetupPipe::RerollPipe);
    Bind(*btnContinueAnyway, &UISetupPipe::StartBattle);
    // `RollPipe` appends to the list, so the old offers must be gone before it runs.
    ClearListPipe();
    RollPipe();

    TweenFade(Object().GetOrAdd<CanvasGroup>(), 1, FadeInSeconds);
    Object().SetActive(true);
    listPipe->SetActive(true);
    listPipeBg->SetActive(true);
    ammoContainer->SetActive(false);
}

void UISetupPipe::RollPipe() {
    PriceRows rows = TakeForcedRows(std::exchange(isFirstLoad, false), Player().Statistic.Wave);
    // Brings the list to one entry per slot: surplus rows are cut, and missing ones become null.
    // With three slots and two forced rows, the third slot takes its drawn row.
    rows.resize(SlotCount);
    for (const ConfigPipeCostRecord* forced : rows) {
        // Drawn for a forced slot too, so that a forced offer leaves the later draws as they were.
        const ConfigPipeCostRecord* drawn = DrawUnlockedRow(Player());
        const ConfigPipeCostRecord* row = forced ? forced : drawn;
        // A null is stored when no row was found, so that the offers after it keep their slots.
        pipeLines.push_back(row ? PipeLineManager::instance->CreatePiece(*row) : nullptr);
    }
    RefreshBottom();
}

void UISetupPipe::RerollPipe() {
    if (!InSetup()) return;
    // Checked before anything is destroyed, so a refused reroll leaves the present offers in
    // place.
    if (!CanAfford(REFRESH_COST)) {
        if (Toast* toast = Supplier<Toast>::Instance()) toast->Show("NOT ENOUGH COIN");
        return PlaySfx(GameSFX::NOT_ENOGH_MONEY);
    }
    ClearListPipe();
    // Paid before the roll, so the new prices are coloured by the gold that remains: with 100 gold
    // and a reroll at 30, an offer at 80 shows red.
    Player().DecreaseGoldBattle(REFRESH_COST);
    RollPipe();
}

void UISetupPipe::StartGame() {
    if (!InSetup()) return;
    // When the check refuses, only the warning opens. `btnContinueAnyway` is bound to
    // `StartBattle` directly, so it goes ahead without this check.
    if (GameBattleManager::Instance()->CheckCanStartBattle()) return StartBattle();
    uiWarning->SetActive(true);
}

void UISetupPipe::StartBattle() {
    // Comes before the phase test, so the warning closes even if the setup phase has ended
    // meanwhile.
    uiWarning->SetActive(false);
    if (!InSetup()) return;
    GameBattleManager& battle = *GameBattleManager::Instance();
    if (BoardHud* hud = Supplier<BoardHud>::Instance()) hud->HideBottomPanel();
    if (DeservesBossWarning(battle.CurrentWaveConfig())) {
        if (BossWarning* warning = Supplier<BossWarning>::Instance()) warning->ShowBossWarning();
    }
    battle.ChangeState(GameBattleManager::BattleState::Battle);
    PipeLineManager::instance->SaveData();
}

void UISetupPipe::RefreshBottom() {
    // `AddListPipe` can bring in fewer pieces than there are slots, and the loop reads an entry
    // for each slot.
    if (pipeLines.size() < SlotCount) pipeLines.resize(SlotCount);
    for (int index = 0; index < SlotCount; ++index) {
        SceneObject& slot = listPipe->Child(index);
        Label& price = *slot.GetInChildren<Label>(Search::All);
        Ref<PipeLine>& offer = pipeLines[index];
        // A bought piece lives on outside the tray, so its entry is forgotten and its object left
        // alone.
        if (!offer || offer->isBought) {
            offer = nullptr;
            price.SetText({});
            continue;
        }
        // The refresh that follows a drop can come when the next offer is already in the hand.
        if (offer->status != PipeLine::Status::Dragging) PutIntoSlot(*offer, slot);
        price.SetText(
            fmt::format("<color={}><sprite name=\"GO\"> {}", PriceColor(offer->cost), offer->cost));
    }
    UpdateRefreshCost();
}

void UISetupPipe::ClearListPipe() {
    // The list is emptied before the first object is destroyed, so nothing that runs meanwhile
    // finds a dying offer in `pipeLines`.
    for (const Ref<PipeLine>& offer : std::exchange(pipeLines, {})) {
        if (offer && !offer->isBought) DestroyNow(Ref<SceneObject>(offer->Object()));
    }
}

void UISetupPipe::AddListPipe(std::vector<Ref<PipeLine>> pieces) {
    // The pieces replace the list instead of joining it, each in the slot of its index. The former
    // entries are not destroyed here.
    pipeLines = std::move(pieces);
    RefreshBottom();
}

void UISetupPipe::HideSetup() {
    ammoContainer->SetActive(true);
}

void UISetupPipe::UpdateRefreshCost() {
    txtRefreshCost->SetText(
        fmt::format("<color={}>{} <sprite name=GO>", PriceColor(REFRESH_COST), REFRESH_COST));
}

}  // namespace game
