/*
 * Draws the operator's panel for the showcase director with immediate-mode ImGui calls, rebuilt on
 * each frame. Settings are edited straight in the director's own fields, while arguments for
 * single commands live in a struct that the panel's callback keeps from frame to frame. Each
 * section draws nothing when it is closed; otherwise its buttons call the director's public
 * commands at the moment they are pressed. The first camera pose seen is kept as well, and the
 * trailer button uses it to put the stage back before it loads and plays the detailed timeline.
 */
#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "battle/flow/game_battle_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "screens/battle/ui_battle.h"
#include "showcase/cpi_script.h"
#include "showcase/operator_panel.h"
#include "showcase/operator_panel_widgets.h"

// The director's panel: a section for each group of its commands and settings.
namespace game {

using namespace engine;
using namespace panel;

namespace {

/// What the camera tools read while they run. The widest name is the third.
constexpr std::pair<const char*, const char*> CameraKeys[] = {
    {"Escape", "Ends free flight, the focus and the orbit"},
    {"R", "With the Escape that ends free flight: back where it began"},
    {"WASD, arrows", "Free flight: ahead, back and sideways"},
    {"E, Q", "Free flight: up and down"},
};

/// Where the camera stands and what it sees.
struct CameraPose {
    // The position and rotation belong to the camera's scene object, and the field of view to the
    // camera itself, so restoring a pose has to write to both.
    Vec3 position{0};
    Quat rotation = NoRotation;
    // The 0 never reaches a camera: the one place that builds a pose fills in all three values.
    float fieldOfView = 0;
};

/// What the operator types in for the commands that take arguments.
struct DirectorArguments {
    /// The scene's own framing, which the trailer starts from.
    std::optional<CameraPose> stageCamera;
    // Filled by `Read` in the spawning section, so nothing is read while that section stays
    // closed.
    Names names;
    // Name, level and count, in that order. The single spawn button uses just the name and level.
    SpawnEntry turret{"gatling_turret", 1, 1};
    SpawnEntry creep{"zombie_walker", 1, 3};
    // Counts from 0. It can point past the end when the list of waves is empty, so the send button
    // compares it with the size first.
    int waveIndex = 0;
    int boosterIndex = 0;
    Vec3 upgradePosition{0, 2, -10};
    std::string upgradeText = "LEVEL UP!";
    int soundId = 0;
    float orbitDuration = 4;
    float orbitAngle = 90;
    int montageType = 0;
    Vec3 shotPosition{0};
    // Effects
    int effectIndex = 0;
    Vec3 effectPosition{0};
    std::string floatingText = "HOLD THE LINE!";
    int textSize = 3;
    float textSeconds = 1;
    Vec3 textPosition{0, 4, -6};
    Vec3 flashPosition{0, 1.6f, -9.2f};
    // An index into the listed turrets. Where no turret has that index, `UpgradeTurret` falls back
    // to the first: with two turrets, index 3 upgrades turret 0.
    int upgradeIndex = 0;
    int upgradeLevel = 2;
    Vec3 bossHitPosition{0};
    float fadeSeconds = 1;
    // Staging
    float turretScale = 1.5f;
    int materialIndex = 0;
    Vec3 blastPosition{0, 0, 2};
    float blastForce = 500;
    float blastRadius = 4;
};

/// What each kind of scripted step is called on the panel, in the order of the kinds.
constexpr const char* ScriptedActionNames[] = {
    "Wait",           "Start the camera path", "Stop the camera path", "Spawn a turret",
    "Spawn a zombie", "Spawn a boss",          "Press a booster",      "Shake the camera",
    "Slow motion",    "Show victory",          "Show defeat",          "Finishing shot",
    "Upgrade badge",
};
// Taken from the table, so it follows when a name is added. The 13 names cover kinds 0 to 12, and
// a new kind needs its name at the position equal to its enum value.
constexpr int ScriptedActionKinds = static_cast<int>(std::size(ScriptedActionNames));

// Lists the keys from the same table that the director reads each frame, so a key added there
// shows up here by itself. A press on a row calls the `run` function of that key directly, which
// lets the operator give a command without the keyboard.
void DirectorHotkeyList(CPIScript& director) {
    if (!Section("Hotkeys", true)) return;
    // `EndTable` may only be called when `BeginTable` returned true, so it stays inside this
    // block.
    if (ImGui::BeginTable("DirectorKeys", 2, ImGuiTableFlags_RowBg)) {
        // The key column is as wide as the third camera entry. If another name becomes the
        // longest, the index has to change with it, or that name is cut off.
        ImGui::TableSetupColumn("Key", ImGuiTableColumnFlags_WidthFixed,
                                ImGui::CalcTextSize(CameraKeys[2].first).x);
        ImGui::TableSetupColumn("Command");
        for (const CPIScript::Hotkey& hotkey : CPIScript::Hotkeys()) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(std::string(NameOf(hotkey.key)).c_str());
            ImGui::TableNextColumn();
            // Rows that need debug mode are greyed out and take no press while it is off.
            // `EndDisabled` must follow in either case, because ImGui pushes an entry even when
            // the condition is false.
            ImGui::BeginDisabled(hotkey.needsDebugMode && !director.debugMode);
            // A `string_view` need not end in a null character, so the label is copied into a
            // string. That temporary lives until the whole condition has been evaluated, which is
            // long enough for the call.
            if (Press(std::string(hotkey.label).c_str())) hotkey.run(director);
            ImGui::EndDisabled();
        }
        for (const auto& [keys, meaning] : CameraKeys) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(keys);
            ImGui::TableNextColumn();
            ImGui::TextWrapped("%s", meaning);
        }
        ImGui::EndTable();
    }
    // Writes the director's flag itself. The rows above have already been drawn, so they follow
    // the change on the next frame.
    ImGui::Checkbox("Debug mode: every key but T and Y", &director.debugMode);
}

// Mixes two kinds of input: the pickers for the usual turret and the boss change the director's
// own settings, while the "One kind" and zombie fields fill `args` and leave those settings alone.
void DirectorSpawning(CPIScript& director, DirectorArguments& args) {
    if (!Section("Turrets, bosses and zombies")) return;
    // Comes before the pickers, which choose from the lists that it fills.
    args.names.Read();
    const Names& names = args.names;
    const auto& turrets = names.turrets;
    const auto& creeps = names.creeps;
    const auto& bosses = names.bosses;

    NamePicker("Turret", director.selectedTurretName, turrets, "gatling_turret");
    ImGui::SliderInt("Turrets a press", &director.turretSpawnCount, 1, 5);
    ButtonRow row;
    if (row("Spawn turrets")) director.SpawnTurret();
    if (row("Remove the turrets")) director.DeSpawnTurret();
    Count("Turrets spawned", director.listTurrets.size());

    Heading("One kind, at a level");
    // `EntryFields` is drawn twice in this section. ImGui tells widgets apart by label and ID
    // stack, so each use gets its own ID scope; without it the turret and zombie fields would
    // clash.
    ImGui::PushID("Turret");
    EntryFields(args.turret, turrets, "(none)");
    ButtonRow turretRow;
    // Leaves the count out: with a count of 4 this still spawns one turret, while the next button
    // passes the whole entry as a list of one.
    if (turretRow("Spawn one")) director.SpawnSpecificTurret(args.turret.name, args.turret.level);
    if (turretRow("Spawn the count")) director.SpawnMultipleTurrets({args.turret});
    ImGui::PopID();

    Heading("Boss");
    NamePicker("Boss", director.bossNameToSpawn, bosses, "zombie_boss");
    NumberIn("Boss level", director.bossLevel, 1, MostLevels);
    NonNegative("Boss speed", director.speedBoss, 0.5f);
    Hint("0 keeps its own");
    StartOption("Boss at the start", director.spawnBossAtStart);
    // Uses the director's settings as they stand, including edits made just above in this same
    // frame.
    if (Press("Spawn the boss")) director.SpawnBoss(director.bossNameToSpawn, director.bossLevel);

    Heading("Zombies near their spawn point");
    ImGui::PushID("Creep");
    EntryFields(args.creep, creeps, "(none)");
    if (Press("Spawn zombies")) director.SpawnCreeps({args.creep});
    ImGui::PopID();
    // Also silences the "Spawn zombies" button above, since `SpawnCreeps` does nothing while this
    // is set.
    ImGui::Checkbox("No zombies from waves and lists", &director.disableEnemySpawn);
    if (Press("Kill a random zombie")) director.KillRandomEnemy();

    Heading("Custom waves");
    const int waves = static_cast<int>(director.customEnemyWaves.size());
    // Three waves give the range 0 to 2. With none, the upper bound would be -1, so `max` holds it
    // at 0.
    ImGui::SliderInt("Wave", &args.waveIndex, 0, std::max(waves - 1, 0));
    NonNegative("Wave pause, s", director.timeBetweenWaves, 1);
    StartOption("Waves at the start", director.autoStartWaves);
    ButtonRow waveRow;
    // The button call must stand first: it draws the button, and with the test in front,
    // short-circuiting would make the button vanish. With no waves the index is 0, and 0 < 0 stops
    // the access to the empty list.
    if (waveRow("Send the wave") && args.waveIndex < waves) {
        // The wave is passed by value, so a run holds its own copy and later changes to the list
        // don't reach it.
        director.SpawnCustomWave(director.customEnemyWaves[static_cast<size_t>(args.waveIndex)]);
    }
    if (waveRow("Send every wave")) director.StartEnemyWaves();
    ImGui::TextDisabled("%d waves; running wave %d", waves, director.currentWaveIndex);
}

// Each number here is a stored setting; changing one starts nothing until the matching button is
// pressed.
void DirectorBattle(CPIScript& director, DirectorArguments& args) {
    if (!Section("Battle")) return;
    // Typing alone leaves the battle's gold as it is. The field changes the stored amount, and the
    // button below hands that amount to `SetInitialGold`.
    NumberIn("Battle gold", director.initialGold, 0, std::numeric_limits<int>::max(), 100);
    if (Press("Set the gold")) director.SetInitialGold(director.initialGold);

    Heading("Boosters");
    const int boosters = static_cast<int>(director.allBoosterButtons.size());
    // Same bounds as for the waves: one button or none leaves 0 as the only choice.
    ImGui::SliderInt("Booster", &args.boosterIndex, 0, std::max(boosters - 1, 0));
    NonNegative("Booster pause, s", director.timeBetweenBoosters, 1);
    StartOption("Boosters at the start", director.autoActivateBoostersInSequence);
    ButtonRow boosterRow;
    if (boosterRow("Press the booster")) director.ActivateBooster(args.boosterIndex);
    if (boosterRow("Press every booster")) director.StartBoosterSequence();
    Count("Booster buttons", director.allBoosterButtons.size());

    Heading("End of the wave and of the battle");
    NonNegative("Wave ends after, s", director.autoAdvanceLevelTime, 5, "%.0f");
    StartOption("Timed end at the start", director.autoAdvanceLevel);
    if (Press("Start the timed end")) director.StartAutoAdvanceLevel();
    ButtonRow endRow;
    if (endRow("Won")) director.DoEndGame(true);
    if (endRow("Lost")) director.DoEndGame(false);
    ButtonRow panelRow;
    if (panelRow("Show victory")) director.ShowVictoryUI(true);
    if (panelRow("Hide victory")) director.ShowVictoryUI(false);
    if (panelRow("Show defeat")) director.ShowDefeatUI(true);
    if (panelRow("Hide defeat")) director.ShowDefeatUI(false);
}

void DirectorStaging(CPIScript& director, DirectorArguments& args) {
    if (!Section("Shake, slow motion and recording")) return;
    NonNegative("Shake, s", director.cameraShakeDuration, 0.1f, "%.2f");
    NonNegative("Shake strength", director.cameraShakeAmount, 0.05f, "%.2f");
    if (Press("Shake the camera")) {
        director.ShakeCamera(director.cameraShakeDuration, director.cameraShakeAmount);
    }
    // Dragging goes from a twentieth of normal speed up to normal speed, so it can't bring time to
    // a halt.
    ImGui::SliderFloat("Slow time scale", &director.slowMotionTimeScale, 0.05f, 1, "%.2f");
    // Counted in real time, not game time: at a scale of 0.5, 2 real seconds let about 1 game
    // second pass.
    NonNegative("Slow real seconds", director.slowMotionDuration, 0.5f);
    if (Press("Slow motion")) {
        director.ActivateSlowMotion(director.slowMotionTimeScale, director.slowMotionDuration);
    }

    Heading("Floating upgrade badge");
    ImGui::Checkbox("Badges shown", &director.showFloatingUpgrades);
    Position("Badge at", args.upgradePosition);
    ImGui::InputText("Badge text", &args.upgradeText);
    if (Press("Show the badge")) {
        director.ShowFloatingUpgrade(args.upgradePosition, args.upgradeText);
    }

    Heading("Recording window");
    NonNegative("Recording, s", director.recordingDuration, 5, "%.0f");
    StartOption("Recording at the start", director.enableAutoRecording);
    ButtonRow recordRow;
    if (recordRow("Start recording")) director.StartRecording();
    if (recordRow("Stop recording")) director.StopRecording();
    ImGui::TextDisabled("%s; %d s since the start",
                        director.isRecording ? "Recording" : "Not recording", director.timeCountUp);
}

// The path, free flight, focus, orbits and shots are all started from here. None of these commands
// reports a missing camera or target, so the status lines are where the operator sees why a press
// had no effect.
void DirectorCamera(CPIScript& director, DirectorArguments& args) {
    if (!Section("Camera")) return;
    Heading("Path");
    NonNegative("Path speed", director.cameraMovementSpeed, 0.5f);
    ImGui::Checkbox("Path loops", &director.loopCameraPath);
    StartOption("Path at the start", director.enableCustomCameraMovement);
    ButtonRow pathRow;
    if (pathRow("Start the path")) director.StartCameraPath();
    if (pathRow("Stop the path")) director.StopCameraPath();
    ImGui::TextDisabled("%zu waypoints; heading for %d", director.cameraWaypoints.size(),
                        director.currentWaypointIndex);

    Heading("Free flight, focus and orbits");
    NonNegative("Flight speed", director.freeFlySpeed, 1);
    ButtonRow toolRow;
    if (toolRow("Free flight")) director.EnableFreeFlyCamera();
    if (toolRow("Focus on a turret")) director.FocusCameraOnSelectedTurret();
    if (toolRow("Orbit the focus")) director.OrbitCameraAroundTarget();
    // Shows whether there is a focus target. "Light a random turret" in the staging section also
    // sets one.
    ImGui::TextDisabled("Free flight %s; focus %s", director.enableFreeFlyCamera ? "on" : "off",
                        director.cameraFocusTarget ? "set" : "none");
    NonNegative("Orbit, s", args.orbitDuration, 1);
    // `InputFloat` sets no limits, so the angle may be negative or more than a full turn. The
    // small step is 15 degrees and the large one 90.
    ImGui::InputFloat("Orbit degrees", &args.orbitAngle, 15, 90, "%.0f");
    if (Press("Orbit the turrets")) director.OrbitCameraAround(args.orbitDuration, args.orbitAngle);

    Heading("Montage and finishing shot");
    ImGui::SliderInt("Montage", &args.montageType, 0, 1);
    Hint("0: close-ups of the turrets; 1: cuts over the field");
    if (Press("Play the montage")) director.PlayQuickCutMontage(args.montageType);
    ImGui::Checkbox("Finishing shot allowed", &director.dramaticFinishingShot);
    Position("Shot at", args.shotPosition);
    if (Press("Finishing shot")) director.TriggerDramaticFinishingShot(args.shotPosition);
    Count("Effects of the shot", director.vfxToTriggerOnDeath.size());
}

// These commands take their arguments from `args`, so trying out effects here doesn't change the
// director's settings.
void DirectorEffects(CPIScript& director, DirectorArguments& args) {
    if (!Section("Effects and overlays")) return;
    Heading("Particle effects");
    const int effects = static_cast<int>(director.particleEffects.size());
    ImGui::SliderInt("Effect", &args.effectIndex, 0, std::max(effects - 1, 0));
    Position("Effect at", args.effectPosition);
    Hint("The zero point: at the focus target, or else ahead of the camera");
    ButtonRow effectRow;
    if (effectRow("Spawn the effect"))
        director.SpawnParticleEffect(args.effectIndex, args.effectPosition);
    if (effectRow("Muzzle flash")) director.ShowMuzzleFlash(args.flashPosition);
    Position("Flash at", args.flashPosition);
    Count("Particle effects", director.particleEffects.size());

    Heading("Floating text");
    ImGui::InputText("Text", &args.floatingText);
    ImGui::SliderInt("Size", &args.textSize, 0, 4);
    NonNegative("Held, s", args.textSeconds, 0.5f);
    Position("Text at", args.textPosition);
    if (Press("Show the text")) {
        director.ShowFloatingText(args.floatingText, args.textPosition, args.textSize,
                                  args.textSeconds);
    }

    Heading("Sound");
    ImGui::SliderInt("Sound", &args.soundId, 0, 2);
    Hint("0 a coin, 1 a shot, 2 a zombie's hit");
    // Only the id counts: `PlaySound` reads neither the name nor the volume.
    if (Press("Play the sound")) director.PlaySound("", args.soundId, 1);

    Heading("Turrets and the boss");
    NumberIn("Turret", args.upgradeIndex, 0, 4);
    NumberIn("New level", args.upgradeLevel, 1, MostLevels);
    ButtonRow turretRow;
    if (turretRow("Upgrade the turret"))
        director.UpgradeTurret(args.upgradeIndex, args.upgradeLevel);
    // `ActivatePowerUp` reads neither argument; it makes all listed turrets glow whatever is
    // passed.
    if (turretRow("Power up the turrets")) director.ActivatePowerUp("", 0);
    Position("Boss hit at", args.bossHitPosition);
    ButtonRow bossRow;
    // There is no button to hide the bar. Clearing the stage for the trailer hides the one that
    // belongs to the HUD.
    if (bossRow("Boss bar")) director.ShowBossHealthBar(true);
    if (bossRow("Boss hit")) director.ShowBossTakeDamage(args.bossHitPosition);
    if (bossRow("Boss death")) director.TriggerBossDeath();

    Heading("The screen");
    NonNegative("Fade, s", args.fadeSeconds, 0.5f);
    ButtonRow screenRow;
    if (screenRow("Flash")) director.ApplyScreenFlash();
    // True fades from black to the picture, false from the picture to black.
    if (screenRow("Fade in")) director.ApplyScreenFade(args.fadeSeconds, true);
    if (screenRow("Fade out")) director.ApplyScreenFade(args.fadeSeconds, false);
    if (screenRow("Rewards")) director.ShowRewards();
    if (screenRow("Install button")) director.ShowInstallButton();
}

// Lets the operator choose a material by name while the caller keeps only its index. The index is
// corrected on each call, before it is used to look up a name.
void MaterialPicker(CPIScript& director, int& index) {
    const auto& materials = director.specialMaterials;
    // Keeps the index valid if the list has become shorter: with two materials, 5 becomes 1. An
    // empty list gives 0, which is still no valid element, hence the `empty` test that follows.
    index = std::clamp(index, 0, std::max(static_cast<int>(materials.size()) - 1, 0));
    const char* shown =
        materials.empty() ? "(none)" : materials[static_cast<size_t>(index)].name.c_str();
    // `EndCombo` belongs only to a `BeginCombo` that returned true, so a closed list leaves here.
    if (!ImGui::BeginCombo("Material", shown)) return;
    for (size_t i = 0; i < materials.size(); ++i) {
        if (ImGui::Selectable(materials[i].name.c_str(), static_cast<int>(i) == index))
            index = static_cast<int>(i);
    }
    ImGui::EndCombo();
}

void DirectorStagingCommands(CPIScript& director, DirectorArguments& args) {
    if (!Section("Staging the turrets and zombies")) return;
    ButtonRow row;
    // The returned turret is dropped. What counts is the side effect: the turret lights up and
    // becomes the focus target, which "Orbit the focus" can then use.
    if (row("Light a random turret")) director.SelectRandomTurret();
    if (row("Move a random turret")) director.RelocateSelectedTurret();
    ImGui::SliderFloat("Scale", &args.turretScale, 0.25f, 3, "%.2f");
    if (Press("Scale a random turret")) director.ScaleSelectedTurret(args.turretScale);
    MaterialPicker(director, args.materialIndex);
    if (Press("Dress the turrets")) director.ApplySpecialMaterialToTurrets(args.materialIndex);
    Count("Special materials", director.specialMaterials.size());

    Heading("Explosion");
    Position("Blast at", args.blastPosition);
    NonNegative("Force", args.blastForce, 50, "%.0f");
    NonNegative("Radius", args.blastRadius, 0.5f);
    ButtonRow blastRow;
    if (blastRow("Explosion"))
        director.CreateExplosionEffect(args.blastPosition, args.blastForce, args.blastRadius);
    if (blastRow("Walk the zombies")) director.SetWaypointsForCreeps();
    Hint("One after another along three random points");
}

// Draws the same set of fields for each kind of step, as a step stores generic parameters. Edits
// go straight into the action in the director's list.
void ScriptedActionFields(ScriptedAction& action) {
    int kind = static_cast<int>(action.actionType);
    // A kind outside the table, say 13 or -1, shows as "?" and is not used as an index.
    const char* name = kind >= 0 && kind < ScriptedActionKinds ? ScriptedActionNames[kind] : "?";
    if (ImGui::BeginCombo("Kind", name)) {
        for (int i = 0; i < ScriptedActionKinds; ++i) {
            if (ImGui::Selectable(ScriptedActionNames[i], i == kind)) kind = i;
        }
        ImGui::EndCombo();
        // Written back while the list is open, picked or not. Without a pick `kind` still holds
        // the old value, so even a kind without a name is kept.
        action.actionType = static_cast<ScriptedActionType>(kind);
    }
    NonNegative("After, s", action.timeDelay, 0.5f, "%.2f");
    ImGui::InputText("Name", &action.stringParam1);
    ImGui::InputInt("Number", &action.intParam1);
    ImGui::InputFloat("First value", &action.floatParam1, 0.1f, 1, "%.2f");
    ImGui::InputFloat("Second value", &action.floatParam2, 0.1f, 1, "%.2f");
    Position("Point", action.vector3Param);
    NonNegative("Wait, s", action.duration, 0.5f, "%.2f");
}

// Edits the director's list of steps in place. A step is removed only after the loop, so the
// references and indexes used while drawing stay valid.
void DirectorScript(CPIScript& director) {
    if (!Section("Scripted actions")) return;
    auto& actions = director.scriptedActions;
    // Remembers the step to remove. Erasing inside the loop would shift the later steps while the
    // current one still has its tree node and ID scope open.
    std::optional<size_t> removed;
    for (size_t i = 0; i < actions.size(); ++i) {
        // The tree nodes all share the ID "Step", so the index is what keeps them and their fields
        // apart.
        ImGui::PushID(static_cast<int>(i));
        const int kind = static_cast<int>(actions[i].actionType);
        const char* name =
            kind >= 0 && kind < ScriptedActionKinds ? ScriptedActionNames[kind] : "?";
        // The fixed ID is separate from the visible text, so a node stays open while its kind or
        // delay is being edited. The text counts from 1: index 0 with a delay of 0.5 reads "1:
        // Wait after 0.50 s" for a wait.
        const bool open =
            ImGui::TreeNode("Step", "%zu: %s after %.2f s", i + 1, name, actions[i].timeDelay);
        if (open) {
            ScriptedActionFields(actions[i]);
            if (Press("Remove the step")) removed = i;
            // Only an open node has pushed itself, so the pop depends on `open`, while `PopID`
            // below runs for each step.
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
    if (removed) actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(*removed));
    ButtonRow row;
    if (row("Add a step")) actions.emplace_back();
    if (row("Run the script")) director.StartScriptedActions();
    Hint("Runs side by side with any run under way");
    Count("Steps", actions.size());
}

/// The trailer brings its own turrets, zombies and end card, and only moves the camera: what an
/// earlier run or the operator left goes first, and the camera gets the scene's framing back.
void ClearStage(CPIScript& director, const std::optional<CameraPose>& stageCamera) {
    director.DeSpawnTurret();
    GameBattleManager::ClearCreeps();
    // Without a HUD there is no bar of its own to hide, so the instance is checked before it is
    // used.
    if (UIBattle::IsInstanceValid()) UIBattle::Instance()->HideBossHP();
    director.ShowVictoryUI(false);
    director.ShowDefeatUI(false);
    director.CleanupTempObjects();
    // The pose is missing until the panel has been drawn once with a main camera; until then the
    // camera is left where it is.
    if (stageCamera && director.mainCamera) {
        SceneObject& eye = director.mainCamera->Object();
        // Running tweens go before the pose is set, or they would move the camera away again. Both
        // the object and the camera are covered, as the pose spans the two.
        KillTweensOf(eye);
        KillTweensOf(*director.mainCamera);
        eye.SetPosition(stageCamera->position);
        eye.SetRotation(stageCamera->rotation);
        director.mainCamera->fieldOfView = stageCamera->fieldOfView;
    }
}

// Offers the trailer as a single press, and below it the separate steps of loading, saving,
// playing and pausing. Those separate buttons leave the stage as it is.
void DirectorTimeline(CPIScript& director, const DirectorArguments& args) {
    if (!Section("Timeline", true)) return;
    // A second press during playback would clear the stage under the running timeline, so the
    // button is off until playback ends.
    ImGui::BeginDisabled(director.timeline.timelineIsPlaying);
    if (Press("Play the trailer")) {
        // The order matters: clearing after the start could remove what the timeline has just
        // spawned, and loading has to come before playing.
        ClearStage(director, args.stageCamera);
        director.LoadDetailedTimelineFromJSON();
        director.PlayDetailedTimeline();
    }
    // Called without a condition. The press above may have changed `timelineIsPlaying` since
    // `BeginDisabled` read it, so testing the flag again here could leave the pair unbalanced.
    ImGui::EndDisabled();
    Hint("Clears the stage, then loads the detailed timeline and plays it");
    ButtonRow fileRow;
    if (fileRow("Load")) director.LoadTimelineFromJSON();
    if (fileRow("Load the detailed one")) director.LoadDetailedTimelineFromJSON();
    if (fileRow("Save")) director.SaveTimelineToJSON();
    if (fileRow("Add the turret setup")) director.AddCurrentSetupToTimeline();
    ButtonRow playRow;
    if (playRow("Play")) director.PlayTimeline();
    if (playRow("Play the detailed one")) director.PlayDetailedTimeline();
    if (playRow("Stop")) director.StopTimeline();
    if (playRow("Pause or resume")) director.ToggleTimelinePause();
    const ShowcaseTimeline& timeline = director.timeline;
    // A paused timeline still counts as playing, so the line can read "12 events; 3.5 s; playing,
    // paused".
    ImGui::TextDisabled("%zu events; %.1f s; %s%s", timeline.timelineEvents.size(),
                        timeline.timelineCurrentTime,
                        timeline.timelineIsPlaying ? "playing" : "stopped",
                        timeline.timelinePaused ? ", paused" : "");
}

// Mostly options that matter at the director's start, so changing them in the middle of a battle
// need not show any effect. The lists and templates can't be edited here; they appear as counts or
// as "set" and "none".
void DirectorUnits(CPIScript& director) {
    if (!Section("Units that spawn, and the screen")) return;
    ImGui::Checkbox("No health bars", &director.hideUIHPBar);
    ImGui::Checkbox("Endless turrets", &director.infiniteHero);
    ImGui::Checkbox("Endless ammunition too", &director.infiniteEnergy);
    ImGui::TextDisabled("These three act when they were set at the start.");
    StartOption("Turrets at the start", director.autoSpawnHeroesAtStart);
    StartOption("Grey map", director.mapGreyscale);
    StartOption("Every screen hidden", director.hideAllUI);
    StartOption("Only the essential screens", director.showOnlyEssentialUI);
    Count("Objects hidden in battle", director.listObjectDeactiveOnBattle.size());
    Count("Grey screen images", director.listUIToGreyScale.size());
    Count("Non-essential screens", director.nonEssentialUI.size());
    ImGui::TextDisabled("Victory panel %s, defeat panel %s, badge template %s, seconds label %s",
                        director.uiVictory ? "set" : "none", director.uiDefeat ? "set" : "none",
                        director.floatingUpgradePrefab ? "set" : "none",
                        director.txtTime ? "set" : "none");
    // Tells the operator which of the two places is in use: the chosen object, or the fixed point
    // that stands in when there is none.
    ImGui::TextDisabled("Bosses appear at %s",
                        director.bossSpawnPosContent ? "the chosen point" : "(10, 0, 0)");
    Count("Temporary objects", director.tempSpawnedObjects.size());
}

}  // namespace

// Registers a callback that draws the whole panel. The callback owns the typed arguments and must
// be `mutable`, because they change from frame to frame and have to last as long as the panel.
OperatorPanel& AddOperatorPanel(CPIScript& director, int sortOrder) {
    const Ref<CPIScript> target = director;
    return AddPanel(sortOrder, [target, args = DirectorArguments{}]() mutable {
        // Leaves before `BeginPanel` when the director is gone, so no panel is opened without its
        // `EndPanel` and no section gets a null director.
        if (!target) return;
        // On the first frame, before anything has moved the camera.
        if (const Ref<Camera> camera = target->mainCamera; camera && !args.stageCamera) {
            const SceneObject& eye = camera->Object();
            // Taken once and then kept. If there is no main camera yet, the next frame tries
            // again. It has to come before the sections, whose buttons can move the camera.
            args.stageCamera = CameraPose{eye.Position(), eye.Rotation(), camera->fieldOfView};
        }
        BeginPanel("Showcase director");
        // The order of these calls is the order of the sections on the panel. Sections that take
        // `args` share one set of arguments.
        DirectorHotkeyList(*target);
        DirectorSpawning(*target, args);
        DirectorBattle(*target, args);
        DirectorStaging(*target, args);
        DirectorCamera(*target, args);
        DirectorEffects(*target, args);
        DirectorStagingCommands(*target, args);
        DirectorScript(*target);
        DirectorTimeline(*target, args);
        DirectorUnits(*target);
        EndPanel();
    });
}

}  // namespace game
