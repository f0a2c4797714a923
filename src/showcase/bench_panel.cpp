/*
 * Draws the staging bench's operator panel. AddOperatorPanel registers a callback that goes
 * through the sections in order, and a closed section returns at once. Sliders and pickers write
 * into the fields of SetupCPI, so a button pressed later uses the values as they stand. Values
 * that belong to a single command, such as the waves of the end popup, live in BenchArguments,
 * which the callback keeps between frames. A button's command runs at the point where the button
 * is drawn, so it can change what the rest of that frame shows.
 */
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "showcase/operator_panel.h"
#include "showcase/operator_panel_widgets.h"
#include "showcase/setup_cpi.h"

// The staging bench's panel: a section for each group of its commands and settings.
namespace game {

using namespace engine;
using namespace panel;

namespace {

void ItemTypePicker(const char* label, CPIItemType& value) {
    // ImGui wants EndCombo only after a BeginCombo that returned true, so a closed list leaves
    // before it. The temporary std::string gives `c_str` a terminated text that lives until the
    // call is over.
    if (!ImGui::BeginCombo(label, std::string(NameOf(value)).c_str())) return;
    // Walks the enum by number, so the values must run from 0 without gaps and BuffSpeed must stay
    // the last; a kind added after it would not be offered.
    for (int i = 0; i <= static_cast<int>(CPIItemType::BuffSpeed); ++i) {
        const auto type = static_cast<CPIItemType>(i);
        if (ImGui::Selectable(std::string(NameOf(type)).c_str(), type == value)) value = type;
    }
    ImGui::EndCombo();
}

// Arguments that the panel supplies itself. The callback owns them for as long as it lives, so
// what the operator entered is still there in the next frame.
struct BenchArguments {
    Names names;
    SetupCPI::CreepGroup group{"zombie_walker", 1, 5};
    bool victory = true;
    int wave = 3;
    int waves = 10;
    Vec3 fingerTarget{150, 500, 0};
    float fingerSeconds = 1;
};

void BenchHotkeyList(SetupCPI& bench) {
    if (!Section("Hotkeys", true)) return;
    // EndTable may be called only when BeginTable returned true.
    if (!ImGui::BeginTable("BenchKeys", 2, ImGuiTableFlags_RowBg)) return;
    ImGui::TableSetupColumn("Key", ImGuiTableColumnFlags_WidthFixed,
                            ImGui::CalcTextSize("Keypad 0").x);
    ImGui::TableSetupColumn("Command");
    for (const SetupCPI::Hotkey& hotkey : SetupCPI::Hotkeys()) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(std::string(NameOf(hotkey.key)).c_str());
        ImGui::TableNextColumn();
        // The table holds pointers to member functions, so a new entry in Hotkeys gets its row and
        // button here with no further code.
        if (Press(std::string(hotkey.label).c_str())) (bench.*hotkey.operation)();
    }
    ImGui::EndTable();
}

void BenchTurrets(SetupCPI& bench, BenchArguments& args) {
    if (!Section("Turrets")) return;
    // The names are read only while the section is open; the zombie section does the same with the
    // same object.
    args.names.Read();
    NamePicker("Turret", bench.selectedTurretName, args.names.turrets, "gatling_turret");
    ImGui::SliderInt("Turrets a press", &bench.turretSpawnCount, 1, 5);
    ImGui::SliderInt("Tier", &bench.turretTier, 1, 3);
    ButtonRow row;
    if (row("Spawn")) bench.SpawnTurret();
    if (row("Random kind")) bench.SpawnRandomTurret();
    if (row("One of each")) bench.SpawnAllTurrets();
    if (row("Next kind")) bench.NextTurret();
    if (row("Replace them all")) bench.ReplaceAllTurrets();
    if (row("Next tier")) bench.UpgradeAllTurretsTier();
    if (row("Remove")) bench.DeSpawnTurret();
    if (row("Remove all")) bench.DeSpawnAllTurrets();
    ImGui::TextDisabled("%zu spawned; kind %d of %zu", bench.listTurrets.size(), bench.index,
                        bench.listTurret.size());
}

void BenchZombies(SetupCPI& bench, BenchArguments& args) {
    if (!Section("Zombies and bosses")) return;
    args.names.Read();
    NamePicker("Zombie", bench.selectedCreepName, args.names.benchCreeps, "zombie_rat");
    ImGui::SliderInt("Level", &bench.creepLevel, 1, 10);
    ImGui::SliderInt("Zombies a press", &bench.creepSpawnCount, 1, 50);
    ImGui::SliderFloat("Spawn radius", &bench.spawnRadius, 0, 20, "%.1f");
    ImGui::SliderFloat("Zombie scale", &bench.scaleAllZombie, 1, 5, "%.1f");
    ButtonRow row;
    if (row("Spawn")) bench.SpawnCreepButton();
    if (row("Random kinds")) bench.SpawnRandomCreeps();
    if (row("One random kind")) bench.SpawnRandomCreep();
    if (row("One of each")) bench.SpawnAllCreeps();
    if (row("Remove all")) bench.DeSpawnAllCreeps();
    Count("Zombies listed", bench.listCreeps.size());

    Heading("One group, at a level");
    // ImGui tells widgets apart by their labels, so the group's fields get a scope of their own; a
    // `Level` among them would otherwise share the identity of the slider above.
    ImGui::PushID("Group");
    EntryFields(args.group, args.names.creeps, "(none)");
    if (Press("Spawn the group")) bench.SpawnCreeps({args.group});
    ImGui::PopID();

    Heading("Bosses that nothing kills");
    NamePicker("Boss", bench.selectedBossName, args.names.bosses, "zombie_fat_boss");
    ImGui::SliderInt("Bosses in the line", &bench.bossSpawnCount, 1, 10);
    ImGui::SliderInt("Army rows", &bench.row, 1, 10);
    ImGui::SliderInt("Army columns", &bench.col, 1, 10);
    ImGui::SliderFloat("Big boss's pace", &bench.moveSpeed, 1, 10, "%.1f");
    ButtonRow bossRow;
    if (bossRow("Line of bosses")) bench.SpawnBossHorizontal();
    if (bossRow("Army")) bench.SpawnArmy();
    if (bossRow("Big boss")) bench.SpawnBigBoss();
}

void BenchUnits(SetupCPI& bench) {
    if (!Section("Every unit at once")) return;
    ButtonRow row;
    if (row("Explode the turrets")) bench.ExplodeAllTurrets();
    if (row("Kill the zombies")) bench.KillAllCreeps();
    if (row("Heal the turrets")) bench.HealAllTurrets();
    if (row("Zombies to 1 HP")) bench.SetAllCreepsTo1HP();
    if (row("Turrets to 1000 damage")) bench.SetAllTurretTo1000Damage();
    if (row("Freeze the zombies")) bench.FreezeAllCreeps();
    if (row("Unfreeze them")) bench.UnfreezeAllCreeps();
    if (row("Add ammunition")) bench.AddTurretAmmo();
    if (row("Empty the ammunition")) bench.ResetTurretAmmo();
    if (row("Reset the scene")) bench.ResetScene();
    // The arguments are variadic, so `%d` relies on `timeCountUp` being an int; another type there
    // needs another format.
    ImGui::TextDisabled("%d s since the start or the reset; booster %s", bench.timeCountUp,
                        bench.usedBooster ? "used" : "not used");
}

void BenchPopups(SetupCPI& bench, BenchArguments& args) {
    if (!Section("Popups and background")) return;
    ButtonRow row;
    if (row("Defeat in")) bench.PopInLose();
    if (row("Defeat out")) bench.PopOutLose();
    if (row("Victory in")) bench.PopInWin();
    if (row("Victory out")) bench.PopOutWin();
    if (row("Victory with no numbers")) bench.ShowVictoryPopupWithFakeReward();

    Heading("End popup with numbers");
    ImGui::Checkbox("Won", &args.victory);
    NumberIn("Waves", args.waves, 1, MostLevels);
    // Drawn after `Waves` because that value is its upper limit: 10 waves let the reached wave be
    // 0 to 10.
    NumberIn("Wave reached", args.wave, 0, args.waves);
    ButtonRow endRow;
    // The last two arguments go in empty, as the panel has no fields for them.
    if (endRow("Show the end popup"))
        bench.ShowEndGamePopup(args.victory, args.wave, args.waves, {}, {});
    if (endRow("End the game")) bench.DoEndGame(args.victory);
    Hint("Does nothing on the bench");

    Heading("Background");
    if (Press("Next background")) bench.NextBackground();
    ImGui::SameLine();
    // The index counts from 0 and the label from 1, so index 0 among 4 backgrounds reads `1 of 4`.
    ImGui::TextDisabled("%d of %zu", bench.currentBGIndex + 1, bench.listSpriteBG.size());
}

void BenchItems(SetupCPI& bench) {
    if (!Section("Showcase items")) return;
    ItemTypePicker("Item", bench.selectedItemType);
    if (Press("Fire the items of that kind")) bench.ActivateSelectedItem();
    Count("Items in the scene", bench.listCPIItems.size());
}

void BenchFlashes(SetupCPI& bench) {
    if (!Section("Turret flashes")) return;
    // A reference, not a copy, so the controls below edit the bench's own flash.
    TurretFlash& flash = bench.Flash();
    ImGui::SliderFloat("Half a flash, s", &flash.flashDuration, 0.05f, 1, "%.2f");
    // ImGui reads and writes four floats from this address, so `r` and the three members after it
    // must lie next to each other as floats.
    ImGui::ColorEdit4("Upgrade colour", &flash.upgradeColor.r);
    ButtonRow row;
    if (row("Upgrade flash")) bench.StartFlashLoop();
    if (row("Out-of-ammo flash")) bench.StartOutOfAmmoLoop();
    if (row("Stop")) bench.StopFlashLoop();
    if (row("Toggle the flash")) bench.ToggleFlash();
    if (row("Toggle the red flash")) bench.ToggleOutOfAmmoFlash();
    ImGui::TextDisabled("%s", bench.IsFlashing() ? "Flashing" : "Not flashing");
}

void BenchFinger(SetupCPI& bench, BenchArguments& args) {
    if (!Section("Free fire and the finger")) return;
    // Whole seconds. A demonstration reads the value when its hold starts, so moving the slider
    // later affects only the next one.
    ImGui::SliderInt("Seconds held", &bench.holdTime, 0, 10);
    ImGui::InputText("Press animation", &bench.clickAnimName);
    ButtonRow holdRow;
    if (holdRow("Hold fire")) bench.OnHoldDown();
    if (holdRow("Release fire")) bench.OnHoldUp();
    if (holdRow("Finger holds")) bench.OnFingerHoldButton();
    ButtonRow demoRow;
    if (demoRow("Finger demonstration")) bench.DemoHoldButtonAndFinger();
    // The 8 in the label is written out by hand; the time itself is FreeFireDemoSeconds in
    // bench_fingers.cpp, and the two must change together.
    if (demoRow("Free fire for 8 s")) bench.DemoFreeFire();
    if (demoRow("Finger presses fire")) bench.DemoFreeFireNew();
    Position("Finger goes to", args.fingerTarget);
    NonNegative("In seconds", args.fingerSeconds, 0.5f);
    if (Press("Move the finger and press")) {
        bench.MoveFingerAndClick(args.fingerTarget, args.fingerSeconds);
    }
    ImGui::TextDisabled("%s", bench.isHolding ? "The bench holds fire" : "Fire is not held");
}

}  // namespace

OperatorPanel& AddOperatorPanel(SetupCPI& bench, int sortOrder) {
    // The callback holds a Ref and leaves when it is empty. It does so before BeginPanel, so that
    // BeginPanel and EndPanel stay paired.
    const Ref<SetupCPI> target = bench;
    return AddPanel(sortOrder, [target, args = BenchArguments{}]() mutable {
        if (!target) return;
        BeginPanel("Staging bench");
        BenchHotkeyList(*target);
        BenchTurrets(*target, args);
        BenchZombies(*target, args);
        BenchUnits(*target);
        BenchPopups(*target, args);
        BenchItems(*target);
        BenchFlashes(*target);
        BenchFinger(*target, args);
        EndPanel();
    });
}

}  // namespace game
