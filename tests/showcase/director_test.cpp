/*
 * Drives the showcase scene through its director, CPIScript, by timeline files, direct calls, keys
 * and clicks on the operator panel, and reads the results from the battle, the scene and the log.
 * The fixture replaces the base runtime with one that has its own data folder and a fixed seed and
 * clock, then loads the scene with its opening script taken out, so a test starts without the
 * script's turrets. Plain timelines go through timeline.json, which is loaded and then played
 * while frames run. Effects are looked for by object name.
 */
#include <filesystem>
#include <limits>
#include <set>

#include "battle/flow/game_battle_manager.h"
#include "battle/flow/spawn_manager.h"
#include "battle/turrets/unit_turret.h"
#include "content/content.h"
#include "content/scenes/showcase_scene.h"
#include "engine/core/input_source.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "showcase/cpi_script.h"
#include "showcase/operator_panel.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// What the director's turrets have as both their current and their maximum hit points.
constexpr std::int64_t Endless = std::numeric_limits<std::int64_t>::max();

/// The showcase scene, with a data folder of its own.
class DirectorTest : public EngineTest {
protected:
    DirectorTest() {
        // The base fixture's runtime has to go first: an assignment alone would build the new one
        // while the old one still lives.
        runtime.reset();
        RuntimeOptions options{.seed = 1};
        // With the seed, a fixed clock keeps random choices and times the same from run to run.
        options.clock = DateTime::From(2026, 1, 5, 10);
        options.input = &input;
        options.dataFolder = folder.Path();
        options.log.listener = [this](LogLevel, std::string_view text) { log.emplace_back(text); };
        runtime = std::make_unique<Runtime>(std::move(options));
        Screen::Resize({1080, 1920});
        RegisterContent();
        // The scene's opening script has a test of its own.
        RegisterScene({"showcase_without_script", [this] {
                           BuildShowcaseScene();
                           CPIScript& director = *FindObject("CPIScript")->Get<CPIScript>();
                           // The exchange empties the list while the scene is being built, before
                           // a frame could run it, and keeps the actions for the tests that play
                           // them.
                           opening = std::exchange(director.scriptedActions, {});
                       }});
        LoadScene("showcase_without_script");
        Frames();
    }

    static CPIScript& Director() { return *CPIScript::Instance(); }
    static GameBattleManager& Battle() { return *GameBattleManager::Instance(); }

    // Down and up get a frame each, so the director sees the key go down before it is released.
    void Tap(Key key) {
        input.Push(KeyEvent{KeyEvent::Kind::Down, key});
        Frames();
        input.Push(KeyEvent{KeyEvent::Kind::Up, key});
        Frames();
    }

    /// Loads `text` as the plain timeline and plays it for that long.
    void Play(std::string_view text, float seconds) {
        folder.Write("timeline.json", text);
        Director().LoadTimelineFromJSON();
        Director().PlayTimeline();
        Run(seconds);
    }

    /// Clicks the panel's button or heading of that label with the pointer, as a quick tap.
    void Click(std::string_view label) {
        // A failed ASSERT returns from this helper, not from the test that called it. A label
        // inside a closed section is not on the panel until its heading has been clicked.
        const auto panels = FindAll<OperatorPanel>();
        ASSERT_EQ(panels.size(), 1u);
        const std::optional<Rect> place = panels.front()->Find(label);
        ASSERT_TRUE(place) << label << " is not on the panel";
        const Vec2 at = place->Center();
        // The pointer arrives in a frame of its own; press and release then come together in the
        // next one, which must still count as a click.
        input.Push(PointerEvent{PointerEvent::Kind::Move, at});
        Frames();
        input.Push(PointerEvent{PointerEvent::Kind::Down, at});
        input.Push(PointerEvent{PointerEvent::Kind::Up, at});
        Frames(2);
    }

    /// Whether an object of that name is in the scene.
    static bool Shown(std::string_view name) { return static_cast<bool>(FindObject(name)); }

    TempFolder folder;
    std::vector<ScriptedAction> opening;
};

TEST_F(DirectorTest, PlaysATimelineOfSpawnsAndStagedKills) {
    Play(R"({"events": [
        {"timeOffset": 0, "eventType": 0, "stringParam": "gatling_turret", "intParam": 3},
        {"timeOffset": 0.5, "eventType": 1, "stringParam": "zombie_walker", "intParam": 1},
        {"timeOffset": 1, "eventType": 11},
        {"timeOffset": 1, "eventType": 12, "intParam": 9, "floatParam1": 2.9},
        {"timeOffset": 1.2, "eventType": 30}
    ]})",
         3.5f);
    EXPECT_TRUE(Logged("Loaded 5 timeline events successfully!"));
    EXPECT_TRUE(Logged("Timeline completed"));
    ASSERT_EQ(Director().listTurrets.size(), 1u);
    // Spawned at level 3, then upgraded: an index past the list takes the first turret.
    const UnitTurret& turret = *Director().listTurrets.front();
    // The upgrade's level comes as a float and is cut to a whole number, so 2.9 gives level 2.
    EXPECT_EQ(turret.Level, 2);
    EXPECT_TRUE(turret.IsCPI);
    EXPECT_EQ(turret.GetHP(), Endless);
    EXPECT_EQ(turret.GetMaxHP(true), Endless);
    // The staged kill is a real hit.
    EXPECT_TRUE(Logged("Spawn 1: zombie_walker"));
    // A killed zombie can still be in the list, as an empty reference or as a destroyed unit, so
    // both count as gone.
    const UnitList& creeps = SpawnManager::GetActiveCreepList();
    EXPECT_TRUE(std::ranges::all_of(
        creeps, [](const Ref<Unit>& creep) { return !creep || creep->IsDestroyed(); }));
    EXPECT_EQ(Battle().totalKillCreeps, 1);
}

TEST_F(DirectorTest, RefusesNamesAndNumbersThatCouldLeaveTheStage) {
    // The numbers lie at the ends of the int range, below zero or far too high, and two names hold
    // path separators. No event gives a time, so they all come due within the half second played.
    // A refused event is passed over and the ones after it still run, which is why the timeline
    // completes.
    Play(R"({"events": [
        {"eventType": 0, "stringParam": "../Zombie/zombie_boss"},
        {"eventType": 1, "stringParam": "Models/Zombie/zombie_walker"},
        {"eventType": 3, "floatParam1": -1, "floatParam2": 1e30},
        {"eventType": 4, "intParam": 2147483647},
        {"eventType": 9, "intParam": -2147483648},
        {"eventType": 14, "intParam": 2147483647},
        {"eventType": 4, "intParam": -1},
        {"eventType": 5, "floatParam1": -3, "intParam": 1},
        {"eventType": 7, "stringParam": "x", "intParam": 2147483647, "floatParam1": -5},
        {"eventType": 8, "floatParam1": 0, "floatParam2": -1},
        {"eventType": 12, "intParam": -7, "floatParam1": 1e30},
        {"eventType": 13, "floatParam1": -1, "floatParam2": 1e30}
    ]})",
         0.5f);
    EXPECT_TRUE(Logged("Timeline completed"));
    EXPECT_TRUE(Director().listTurrets.empty());
    EXPECT_TRUE(SpawnManager::GetActiveCreepList().empty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Logged("\"../Zombie/zombie_boss\" is not a template name"));
    EXPECT_TRUE(Logged("Sound ID -2147483648 not implemented!"));
    EXPECT_TRUE(Logged("field of view 0 is outside 0 to 180"));
    EXPECT_GT(Director().mainCamera->fieldOfView, 0);
    EXPECT_FALSE(Shown("ScreenFade"));
    Run(1);
    EXPECT_FALSE(Shown("FloatingText"));
}

TEST_F(DirectorTest, RefusesABrokenFileAndKeepsTheLoadedList) {
    Play(R"({"events": [{"eventType": 19}]})", 0.1f);
    ASSERT_EQ(Director().timeline.timelineEvents.size(), 1u);
    // One text is cut short, one lacks the events and one has a fraction where an integer belongs.
    // A file is taken whole or not at all, so the one event loaded before stays.
    for (const std::string_view text :
         {"{\"events\": [", "{}", "{\"events\": [{\"intParam\": 1.5}]}"}) {
        folder.Write("timeline.json", text);
        Director().LoadTimelineFromJSON();
        EXPECT_EQ(Director().timeline.timelineEvents.size(), 1u) << text;
    }
    EXPECT_TRUE(Logged("Error parsing timeline JSON: "));
    EXPECT_TRUE(Logged("Failed to parse timeline data!"));

    std::filesystem::remove(folder / "timeline.json");
    Director().LoadTimelineFromJSON();
    EXPECT_TRUE(
        Logged("Timeline file not found! Please place timeline.json in Resources folder or " +
               (folder / "timeline.json").string()));
}

TEST_F(DirectorTest, SavesWhatItRecordedAndLoadsItBack) {
    Director().selectedTurretName = "canon_turret";
    // The recorded number comes back as a level: playing the saved event gives one turret at level
    // 3, not three turrets.
    Director().turretSpawnCount = 3;
    Director().AddCurrentSetupToTimeline();
    Director().SaveTimelineToJSON();
    EXPECT_TRUE(Logged("Timeline saved to " + (folder / "timeline.json").string()));

    // Cleared so that what is found afterwards can only come from the file.
    Director().timeline.timelineEvents.clear();
    Director().LoadTimelineFromJSON();
    ASSERT_EQ(Director().timeline.timelineEvents.size(), 1u);
    EXPECT_EQ(Director().timeline.timelineEvents.front().stringParam, "canon_turret");
    Director().PlayTimeline();
    Run(0.2f);
    ASSERT_EQ(Director().listTurrets.size(), 1u);
    EXPECT_EQ(Director().listTurrets.front()->Level, 3);
}

TEST_F(DirectorTest, AFailedSaveIsAnErrorAndLeavesTheOldFile) {
    folder.Write("timeline.json", "old");
    // A folder under the temporary file's name makes writing there fail. The save goes through
    // that file first, so timeline.json keeps its old text.
    std::filesystem::create_directory(folder / "timeline.json.tmp");
    log.clear();
    Director().AddCurrentSetupToTimeline();
    Director().SaveTimelineToJSON();
    EXPECT_FALSE(Logged("Timeline saved to "));
    EXPECT_TRUE(Logged("Timeline not saved to "));
    EXPECT_EQ(folder.Read("timeline.json"), "old");
}

TEST_F(DirectorTest, PlaysTheShippedTrailerWithEveryKindOfEvent) {
    Director().LoadDetailedTimelineFromJSON();
    // The shipped timeline uses each kind of event at least once; a new kind needs a place in it
    // too, or the two counts differ.
    std::set<int> kinds;
    for (const TimelineEvent& event : Director().timeline.timelineEvents)
        kinds.insert(event.eventType);
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(TimelineEventTypeCount));
    EXPECT_TRUE(Logged("Timeline duration: 30 seconds"));
    Director().PlayDetailedTimeline();

    Run(1);
    EXPECT_TRUE(Shown("ScreenFade"));
    // At 7.5 s the three turrets and the boss are on the stage.
    Run(6.5f);
    EXPECT_EQ(Director().listTurrets.size(), 3u);
    EXPECT_EQ(Director().listTurrets.front()->Level, 3);
    ASSERT_TRUE(FindObject("zombie_boss"));
    // Goes on to 30.5 s, just past the 30 s that the timeline lasts.
    Run(23);
    EXPECT_TRUE(Logged("Timeline completed"));
    EXPECT_TRUE(Logged("[SetupCPI] Spawned turret: flame_turret at level 3"));
    EXPECT_FALSE(Shown("ScreenFade"));
    EXPECT_TRUE(Director().uiVictory->IsActive());
    for (const std::string_view stays : {"RewardUI", "InstallButton"}) EXPECT_TRUE(Shown(stays));
    // The boss was killed for real, as were the zombies that the staged kills picked.
    EXPECT_GE(Battle().totalKillCreeps, 3);

    // A detailed timeline is saved in the plain form.
    Director().SaveTimelineToJSON();
    EXPECT_THAT(folder.Read("timeline.json"), testing::Not(testing::HasSubstr("duration")));
    // The plain form drops the durations but no events, so the number is the same after a reload.
    const std::size_t count = Director().timeline.timelineEvents.size();
    Director().timeline.timelineEvents.clear();
    Director().LoadTimelineFromJSON();
    EXPECT_EQ(Director().timeline.timelineEvents.size(), count);

    // What the director built goes with it.
    engine::DestroyNow(Director().Object());
    // Comes last in the test, because the calls above all need the director.
    Frames();
    for (const std::string_view gone : {"RewardUI", "InstallButton"}) EXPECT_FALSE(Shown(gone));
}

TEST_F(DirectorTest, EffectsBuildTheirOverlaysAndClearThemselvesAway) {
    CPIScript& director = Director();
    director.ApplyScreenFlash();
    director.ApplyScreenFade(1, false);
    director.ShowFloatingText("Wave 2", {0, 2, 0}, 4, 0.5f);
    director.ShowMuzzleFlash({0, 1, 0});
    director.SpawnParticleEffect(0, {0, 0, 0});
    director.ShowBossHealthBar(true);
    Frames();
    for (const std::string_view name : {"ScreenFlash", "ScreenFade", "FloatingText", "MuzzleFlash"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("BossHealthBar")) << "no boss";
    EXPECT_EQ(FindObject("FloatingText")->Get<WorldText>()->Text(), "<b><u>Wave 2</u></b>");
    Run(0.5f);
    EXPECT_FALSE(Shown("ScreenFlash"));
    EXPECT_FALSE(Shown("MuzzleFlash"));
    // A fade out is black at its end, and then goes.
    Run(0.45f);
    // The one-second fade is about 0.95 s old here, so its image is nearly opaque but not yet
    // removed.
    const auto fade = FindObject("ScreenFade");
    ASSERT_TRUE(fade);
    EXPECT_GT(fade->GetInChildren<Image>()->color.a, 0.9f);
    Run(5);
    for (const std::string_view name : {"ScreenFade", "FloatingText"}) EXPECT_FALSE(Shown(name));
    // The references turn empty when their objects are destroyed, so the list itself may keep its
    // entries.
    EXPECT_TRUE(std::ranges::none_of(
        director.tempSpawnedObjects,
        [](const Ref<SceneObject>& object) { return static_cast<bool>(object); }));

    // The boss flashes and falls for real.
    director.SpawnBoss("zombie_boss", 1);
    director.SpawnTurret();
    // With one turret on the list, index 5 falls back to the first, as it does in a timeline.
    director.UpgradeTurret(5, 4);
    EXPECT_EQ(director.listTurrets.front()->Level, 4);
    director.ShowBossTakeDamage({0, 3, 0});
    director.PlaySound("any", 3, 1);
    EXPECT_TRUE(Logged("Sound ID 3 not implemented!"));
    // The explosion is up after 1 s, and the kill is counted by 3 s.
    director.TriggerBossDeath();
    Run(1);
    EXPECT_TRUE(Shown("BossExplosion"));
    Run(2);
    EXPECT_EQ(Battle().totalKillCreeps, 1);
}

TEST_F(DirectorTest, StagingCommandsWorkOnTheDirectorsTurretsAndTheZombies) {
    CPIScript& director = Director();
    EXPECT_FALSE(director.SelectRandomTurret());
    director.SpawnTurret();
    const Ref<UnitTurret> turret = director.listTurrets.front();
    const auto renderers = turret->Object().GetAllInChildren<Renderer>(Search::All);
    ASSERT_FALSE(renderers.empty());
    // Read before the highlight, since this is what the emission has to return to after about 2 s
    // of yellow.
    const Color own = renderers.front()->material.emission;
    EXPECT_EQ(director.SelectRandomTurret(), turret);
    EXPECT_EQ(director.cameraFocusTarget, Ref<SceneObject>(turret->Object()));
    EXPECT_EQ(renderers.front()->material.emission, colors::Yellow);
    Run(2.1f);
    EXPECT_EQ(renderers.front()->material.emission, own);
    director.ApplySpecialMaterialToTurrets(7);
    director.ApplySpecialMaterialToTurrets(0);
    EXPECT_EQ(renderers.front()->material.name, director.specialMaterials.front().name);

    // The explosion's push hurts as any hit does.
    director.SpawnCreeps({{"zombie_walker", 1, 3}});
    // A copy of the list, so the indices below keep naming the same zombies if the battle changes
    // its own.
    const UnitList creeps = SpawnManager::GetActiveCreepList();
    ASSERT_EQ(creeps.size(), 3u);
    Run(0.1f);
    const std::int64_t full = creeps.front()->GetHP();
    director.CreateExplosionEffect(creeps.front()->Object().Position(), 10, 1);
    EXPECT_LT(creeps.front()->GetHP(), full);

    // Three zombies walk the three points one after another, 2 s a point.
    director.SetWaypointsForCreeps();
    // isStopped holds while a zombie is led along the points. At 2 s a point the first is done
    // after 6 s and all three after 3 * 6 = 18 s, which the two runs of 6 and 12 s add up to.
    Frames();
    EXPECT_TRUE(creeps[0]->isStopped);
    EXPECT_FALSE(creeps[1]->isStopped);
    Run(6);
    EXPECT_FALSE(creeps[0]->isStopped);
    EXPECT_TRUE(creeps[1]->isStopped);
    Run(12);
    EXPECT_TRUE(
        std::ranges::none_of(creeps, [](const Ref<Unit>& creep) { return creep->isStopped; }));
}

TEST_F(DirectorTest, RunsItsScriptStepAfterStep) {
    CPIScript& director = Director();
    director.disableEnemySpawn = true;
    // The actions run one after another: the turret at 1 s, the wait until 3 s, the enemy at 3 s
    // and the victory at 3.5 s. The value cast from 40 takes no time and does not end the list.
    // The checks fall at 0.9, 1.1, 3.1 and 3.6 s, each 0.1 s off a change.
    director.scriptedActions = {
        {.timeDelay = 1,
         .actionType = ScriptedActionType::SpawnTurret,
         .stringParam1 = "canon_turret",
         .intParam1 = 2},
        {.actionType = ScriptedActionType::WaitForSeconds, .duration = 2},
        {.actionType = static_cast<ScriptedActionType>(40)},
        {.actionType = ScriptedActionType::SpawnEnemy,
         .stringParam1 = "zombie_walker",
         .intParam1 = 1},
        {.timeDelay = 0.5f, .actionType = ScriptedActionType::ShowVictory},
    };
    director.StartScriptedActions();
    Run(0.9f);
    EXPECT_TRUE(director.listTurrets.empty());
    Run(0.2f);
    ASSERT_EQ(director.listTurrets.size(), 1u);
    EXPECT_EQ(director.listTurrets.front()->Level, 2);
    // Spawned even though the director's own waves may not.
    Run(2);
    EXPECT_EQ(SpawnManager::GetActiveCreepList().size(), 1u);
    EXPECT_FALSE(director.uiVictory->IsActive());
    Run(0.5f);
    EXPECT_TRUE(director.uiVictory->IsActive());
}

TEST_F(DirectorTest, TheSceneOpensWithItsScript) {
    ASSERT_FALSE(opening.empty());
    // The actions that the fixture set aside are put back, and then started by hand.
    Director().scriptedActions = opening;
    Director().StartScriptedActions();
    Run(4);
    EXPECT_EQ(Director().listTurrets.size(), 2u);
    EXPECT_EQ(SpawnManager::GetActiveCreepList().size(), 1u);
    // The badge's object may carry the full template name or its last part.
    EXPECT_TRUE(Shown("Showcase/floating_upgrade") || Shown("floating_upgrade"));
}

TEST_F(DirectorTest, ThePanelsButtonsRunTheDirectorsCommands) {
    CPIScript& director = Director();
    Frames();
    Click("Spawn turrets");
    ASSERT_EQ(director.listTurrets.size(), 1u);
    Click("Hotkeys");

    // A heading opens its section and a second click closes it again, so the section's buttons are
    // clicked in between.
    Click("Staging the turrets and zombies");
    Click("Light a random turret");
    EXPECT_EQ(director.cameraFocusTarget, Ref<SceneObject>(director.listTurrets.front()->Object()));
    Click("Staging the turrets and zombies");

    Click("Effects and overlays");
    Click("Flash");
    EXPECT_TRUE(Shown("ScreenFlash"));
    Click("Effects and overlays");

    Click("Shake, slow motion and recording");
    Click("Show the badge");
    EXPECT_TRUE(Shown("Showcase/floating_upgrade") || Shown("floating_upgrade"));
    Click("Shake, slow motion and recording");

    // The opening script, run again, adds its two turrets.
    director.scriptedActions = opening;
    Click("Scripted actions");
    Click("Run the script");
    Run(2);
    // One turret from the first button and two from the script.
    EXPECT_EQ(director.listTurrets.size(), 3u);
    Click("Scripted actions");

    // The trailer begins on a clear stage and brings its own three turrets; a second press while
    // it plays starts nothing.
    Click("Play the trailer");
    EXPECT_TRUE(director.listTurrets.empty());
    EXPECT_TRUE(director.timeline.timelineIsPlaying);
    Run(1.2f);
    Click("Play the trailer");
    Run(1);
    ASSERT_EQ(director.listTurrets.size(), 3u);
    EXPECT_EQ(director.listTurrets.front()->Properties().PrefabName, "shotgun_turret");
    EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(DirectorTest, TheTrailerPlayedAgainStartsFromTheSceneAndEndsOnOneCard) {
    CPIScript& director = Director();
    Frames();
    const SceneObject& eye = director.mainCamera->Object();
    // Taken before the first run, because the second has to start from this same view.
    const Quat framing = eye.Rotation();
    // Counts the root objects of a name, because Shown cannot tell one card from two.
    const auto count = [](std::string_view name) {
        int found = 0;
        for (const Ref<SceneObject>& root : RootObjects()) found += root->name == name;
        return found;
    };
    Click("Play the trailer");
    Run(31);
    ASSERT_TRUE(Logged("Timeline completed"));
    ASSERT_TRUE(director.uiVictory->IsActive());
    EXPECT_NE(eye.Rotation(), framing) << "the trailer ends on an orbit";

    Click("Play the trailer");
    // The restart puts the camera back, hides the victory screen and removes the end cards within
    // the few frames of the click itself.
    EXPECT_EQ(eye.Rotation(), framing);
    EXPECT_FALSE(director.uiVictory->IsActive());
    for (const std::string_view gone : {"RewardUI", "InstallButton"}) EXPECT_EQ(count(gone), 0);
    Run(0.5f);
    // Zombies left over from the first run would be further down the lane, below z = 10; the new
    // ones have walked for half a second.
    EXPECT_TRUE(std::ranges::none_of(SpawnManager::GetActiveCreepList(), [](const Ref<Unit>& z) {
        return z && z->Position().z < 10;
    })) << "only the new horde, near its spawn point";
    Run(31);
    for (const std::string_view once : {"RewardUI", "InstallButton"}) EXPECT_EQ(count(once), 1);
    EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(DirectorTest, KeysSpawnAndRemoveTurrets) {
    // For the key this is the number of turrets: one press of T spawns two.
    Director().turretSpawnCount = 2;
    Tap(Key::T);
    EXPECT_EQ(Director().selectedTurretName, "gatling_turret");
    ASSERT_EQ(Director().listTurrets.size(), 2u);
    for (const auto& turret : Director().listTurrets) EXPECT_EQ(turret->GetHP(), Endless);
    Tap(Key::Y);
    EXPECT_TRUE(Director().listTurrets.empty());
    EXPECT_TRUE(SpawnManager::GetActiveHeroList().empty());
    // The scene plays a scratch player.
    runtime->Step(FrameLength);
    EXPECT_FALSE(std::filesystem::exists(folder / "save.json"));
}

TEST_F(DirectorTest, DebugAndCameraKeysAllAct) {
    CPIScript& director = Director();
    SceneObject& camera = director.mainCamera->Object();
    const Vec3 rest = camera.Position();
    director.cameraShakeDuration = 0.5f;
    director.cameraShakeAmount = 0.3f;
    Tap(Key::C);
    EXPECT_NE(camera.Position(), rest) << "shaking";
    // The shake lasts 0.5 s and ends on the exact resting position, not on one near it.
    Run(0.6f);
    EXPECT_EQ(camera.Position(), rest);

    Tap(Key::M);
    EXPECT_FLOAT_EQ(Time::Scale(), director.slowMotionTimeScale);
    // Run counts real seconds, and so does the length of the slow motion; counted in slowed time
    // it would not be over yet.
    Run(director.slowMotionDuration + 0.1f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    const size_t before = SpawnManager::GetActiveCreepList().size();
    Tap(Key::B);
    ASSERT_EQ(SpawnManager::GetActiveCreepList().size(), before + 1);
    // The unit spawned last is at the back of the list.
    const Unit& boss = *SpawnManager::GetActiveCreepList().back();
    EXPECT_EQ(boss.Properties().PrefabName, director.bossNameToSpawn);
    Tap(Key::W);
    Run(4);
    int wave = 0;
    for (const CPIEnemyInfo& enemy : director.customEnemyWaves.front().enemies) wave += enemy.count;
    // Leaves room for one zombie that is not on the stage after 4 s; the end of the test asks for
    // the full number.
    EXPECT_GE(SpawnManager::GetActiveCreepList().size(), before + 1 + wave - 1);

    Tap(Key::V);
    Tap(Key::L);
    // Both screens can be up at once; showing one does not hide the other.
    EXPECT_TRUE(director.uiVictory->IsActive());
    EXPECT_TRUE(director.uiDefeat->IsActive());

    // Free flight: E rises, Escape ends it, and R on that frame puts the camera back.
    director.EnableFreeFlyCamera();
    const Vec3 start = camera.Position();
    // Without an Up event the key counts as held, so the flight goes on for the whole half second.
    input.Push(KeyEvent{KeyEvent::Kind::Down, Key::E});
    Run(0.5f);
    input.Push(KeyEvent{KeyEvent::Kind::Up, Key::E});
    Frames();
    EXPECT_GT(camera.Position().y, start.y + 1);
    input.Push(KeyEvent{KeyEvent::Kind::Down, Key::Escape});
    Frames();
    input.Push(KeyEvent{KeyEvent::Kind::Down, Key::R});
    input.Push(KeyEvent{KeyEvent::Kind::Up, Key::Escape});
    Frames(2);
    input.Push(KeyEvent{KeyEvent::Kind::Up, Key::R});
    Frames();
    EXPECT_FALSE(director.enableFreeFlyCamera);
    EXPECT_LT(Distance(camera.Position(), start), 1e-3f);

    director.debugMode = false;
    Tap(Key::V);
    Tap(Key::B);
    // B would add a boss if it still acted, so the count of one boss and one full wave shows that
    // it does not.
    EXPECT_EQ(SpawnManager::GetActiveCreepList().size(), before + 1 + wave)
        << "without debug mode only T and Y act";
    EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(DirectorTest, CameraPathStartsAgainAfterItsEnd) {
    CPIScript& director = Director();
    director.cameraMovementSpeed = 20;
    director.StartCameraMovement();
    Run(3);
    const int waypoints = static_cast<int>(director.cameraWaypoints.size());
    // An index equal to the number of waypoints, one past the last, means that the path is
    // finished.
    EXPECT_EQ(director.currentWaypointIndex, waypoints);
    EXPECT_LT(Distance(director.mainCamera->Object().Position(),
                       director.cameraWaypoints.back()->Position()),
              0.1f);
    director.StartCameraMovement();
    Run(1.5f);
    EXPECT_GE(director.currentWaypointIndex, 1);
}

TEST_F(DirectorTest, OrbitsTheTurretsAndEndsExactly) {
    SceneObject& camera = Director().mainCamera->Object();
    camera.SetPosition({10, 5, 0});
    // A quarter turn in 4 s around the origin, as no turret is on the stage: (10, 5, 0) comes to
    // (0, 5, 10), with the radius and the height kept. Running for 4.5 s shows that the camera
    // stops at the angle and does not swing on.
    Director().OrbitCameraAround(4, 90);
    Run(4.5f);
    EXPECT_NEAR(camera.Position().x, 0, 1e-3);
    EXPECT_NEAR(camera.Position().z, 10, 1e-3);
    EXPECT_NEAR(camera.Position().y, 5, 1e-3);
}

}  // namespace
}  // namespace test
