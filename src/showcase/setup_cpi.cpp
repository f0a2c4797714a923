/*
 * Holds the staging bench's hotkey table and its simpler operations: popups, backgrounds, showcase
 * items and the name lists for pickers. OnUpdate walks the table each frame and calls the member
 * function of each key that went down. The operations take no arguments and work from the bench's
 * public fields, so whoever sets those fields decides what the next key press does.
 */
#include "showcase/setup_cpi.h"

#include <limits>

#include "battle/turrets/unit_turret.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "foundation/singletons/supplier.h"
#include "screens/battle/ui_end_game.h"
#include "showcase/bench_patterns.h"

namespace game {

using namespace engine;

namespace {

// Both OnUpdate and Hotkeys() read this table, so a row added here gains its key and its place in
// the operator's list together. Row order is also the order of action when several keys go down in
// one frame.
constexpr SetupCPI::Hotkey BenchHotkeys[] = {
    {Key::Digit1, "Spawn turrets", &SetupCPI::SpawnTurret},
    {Key::Digit2, "Spawn zombies", &SetupCPI::SpawnCreepButton},
    {Key::Digit3, "Spawn random zombies", &SetupCPI::SpawnRandomCreeps},
    {Key::Digit4, "Spawn random turrets", &SetupCPI::SpawnRandomTurret},
    {Key::Digit5, "Next turret kind", &SetupCPI::NextTurret},
    {Key::Digit6, "Explode the turrets", &SetupCPI::ExplodeAllTurrets},
    {Key::Digit7, "Defeat popup in", &SetupCPI::PopInLose},
    {Key::Digit8, "Defeat popup out", &SetupCPI::PopOutLose},
    {Key::Digit9, "Victory popup in", &SetupCPI::PopInWin},
    {Key::Digit0, "Victory popup out", &SetupCPI::PopOutWin},
    {Key::Keypad0, "Line of bosses", &SetupCPI::SpawnBossHorizontal},
    {Key::Keypad1, "Army of bosses", &SetupCPI::SpawnArmy},
    {Key::Keypad2, "Next background", &SetupCPI::NextBackground},
    {Key::Keypad3, "Finger holds the button", &SetupCPI::DemoHoldButtonAndFinger},
    {Key::Keypad4, "One turret of each kind", &SetupCPI::SpawnAllTurrets},
    {Key::Keypad5, "Next tier", &SetupCPI::UpgradeAllTurretsTier},
    {Key::Keypad6, "Fire the selected items", &SetupCPI::ActivateSelectedItem},
    {Key::Keypad7, "Free fire for 8 s", &SetupCPI::DemoFreeFire},
    {Key::Keypad8, "Finger presses fire", &SetupCPI::DemoFreeFireNew},
};

}  // namespace

void MakeEndless(Unit& unit) {
    constexpr std::int64_t Endless = std::numeric_limits<std::int64_t>::max();
    // The maximum goes up first, so the current hit points are not set above it in between.
    unit.SetMaxHP(Endless);
    unit.SetHP(Endless);
}

void SetupCPI::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    // The same object is registered a second time under its StagingBench interface, so code that
    // asks Supplier for that type needs no knowledge of SetupCPI.
    Supplier<StagingBench>::Register(*this);
}

void SetupCPI::OnStart() {
    counting = StartRoutine(CountUp());
    listTurret = TurretNames();
}

std::span<const SetupCPI::Hotkey> SetupCPI::Hotkeys() {
    // The table has static storage, so the returned span stays valid for the whole run.
    return BenchHotkeys;
}

void SetupCPI::OnUpdate() {
    for (const Hotkey& hotkey : BenchHotkeys) {
        if (Input::KeyDown(hotkey.key)) (this->*hotkey.operation)();
    }
}

Routine SetupCPI::CountUp() {
    while (true) {
        ++timeCountUp;
        co_await Seconds(1);
    }
}

void SetupCPI::PopInLose() {
    if (losePopup) losePopup->SetActive(true);
}

void SetupCPI::PopOutLose() {
    if (losePopup) losePopup->SetActive(false);
}

void SetupCPI::PopInWin() {
    if (const auto popup = UIEndGame::Instance()) popup->ShowVictoryPopupCPI();
}

void SetupCPI::PopOutWin() {
    if (winPopup) winPopup->SetActive(false);
}

void SetupCPI::ShowEndGamePopup(bool victory, int currentWave, int maxWave,
                                const std::vector<CustomItemReward>& rewards,
                                std::function<void()> onClaimed) {
    if (const auto popup = UIEndGame::Instance()) {
        // The callback is moved into the popup. Without a UIEndGame instance nothing is shown and
        // onClaimed is not called, so a caller must not count on it.
        popup->ShowPopup(victory, currentWave, maxWave, rewards, std::move(onClaimed));
    }
}

void SetupCPI::NextBackground() {
    // An empty list would make the modulo below divide by zero.
    if (listSpriteBG.empty()) return;
    // Wraps round at the end: with three sprites, index 2 goes to 0. The index advances even when
    // there is no background renderer to show it.
    currentBGIndex = (currentBGIndex + 1) % static_cast<int>(listSpriteBG.size());
    if (bg) bg->sprite = listSpriteBG[currentBGIndex];
}

void SetupCPI::ActivateSelectedItem() {
    const std::string_view kind = NameOf(selectedItemType);
    LogInfo("Selected item: {0}", kind);
    bool found = false;
    for (const Ref<CPIItemBase>& item : listCPIItems) {
        // Empty references are passed over, and the loop goes on after a match so that every item
        // of the kind fires.
        if (!item || item->ItemType != selectedItemType) continue;
        found = true;
        item->Activate();
        LogInfo("Activated item: {0}", kind);
    }
    // Reached with nothing found both when the list is empty and when it holds other kinds only.
    if (!found) LogWarning("No CPI item of type {0} found in listCPIItems!", kind);
}

std::vector<std::string> SetupCPI::TurretNamesDropdown() {
    return TurretNames();
}

std::vector<std::string> SetupCPI::CreepNamesDropdown() {
    return CreepNames(false);
}

std::vector<std::string> SetupCPI::BossNamesDropdown() {
    return CreepNames(true);
}

}  // namespace game
