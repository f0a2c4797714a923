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

/// In the order in which they are read each frame; all that are pressed act.
constexpr std::pair<Key, void (SetupCPI::*)()> Hotkeys[] = {
    {Key::Digit1, &SetupCPI::SpawnTurret},
    {Key::Digit2, &SetupCPI::SpawnCreepButton},
    {Key::Digit3, &SetupCPI::SpawnRandomCreeps},
    {Key::Digit4, &SetupCPI::SpawnRandomTurret},
    {Key::Digit5, &SetupCPI::NextTurret},
    {Key::Digit6, &SetupCPI::ExplodeAllTurrets},
    {Key::Digit7, &SetupCPI::PopInLose},
    {Key::Digit8, &SetupCPI::PopOutLose},
    {Key::Digit9, &SetupCPI::PopInWin},
    {Key::Digit0, &SetupCPI::PopOutWin},
    {Key::Keypad0, &SetupCPI::SpawnBossHorizontal},
    {Key::Keypad1, &SetupCPI::SpawnArmy},
    {Key::Keypad2, &SetupCPI::NextBackground},
    {Key::Keypad3, &SetupCPI::DemoHoldButtonAndFinger},
    {Key::Keypad4, &SetupCPI::SpawnAllTurrets},
    {Key::Keypad5, &SetupCPI::UpgradeAllTurretsTier},
    {Key::Keypad6, &SetupCPI::ActivateSelectedItem},
    {Key::Keypad7, &SetupCPI::DemoFreeFire},
    {Key::Keypad8, &SetupCPI::DemoFreeFireNew},
};

}  // namespace

void MakeEndless(Unit& unit) {
    constexpr std::int64_t Endless = std::numeric_limits<std::int64_t>::max();
    unit.SetMaxHP(Endless);
    unit.SetHP(Endless);
}

void SetupCPI::RegisterInstance() {
    ManualSingletonMono::RegisterInstance();
    Supplier<StagingBench>::Register(*this);
}

void SetupCPI::OnStart() {
    counting = StartRoutine(CountUp());
    listTurret = TurretNames();
}

void SetupCPI::OnUpdate() {
    for (const auto& [key, operation] : Hotkeys) {
        if (Input::KeyDown(key)) (this->*operation)();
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
        popup->ShowPopup(victory, currentWave, maxWave, rewards, std::move(onClaimed));
    }
}

void SetupCPI::NextBackground() {
    if (listSpriteBG.empty()) return;
    currentBGIndex = (currentBGIndex + 1) % static_cast<int>(listSpriteBG.size());
    if (bg) bg->sprite = listSpriteBG[currentBGIndex];
}

void SetupCPI::ActivateSelectedItem() {
    const std::string_view kind = NameOf(selectedItemType);
    LogInfo("Selected item: {0}", kind);
    bool found = false;
    for (const Ref<CPIItemBase>& item : listCPIItems) {
        if (!item || item->ItemType != selectedItemType) continue;
        found = true;
        item->Activate();
        LogInfo("Activated item: {0}", kind);
    }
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
