/*
 * Runs scenes through the game harness to check two things: which of them hold an operator panel,
 * and that playing in the showcase scenes leaves the player's files as they were. For the second,
 * a main-menu session first makes a real save, the fixture keeps the text of both files, and after
 * the play each test quits the game and compares them.
 */
#include <string>

#include "battle/turrets/unit_turret.h"
#include "end_to_end/game_test.h"
#include "engine/scene/world.h"
#include "showcase/cpi_script.h"
#include "showcase/operator_panel.h"
#include "showcase/setup_cpi.h"

namespace test {
namespace {

using namespace game;
using engine::Key;

class PanelScenes : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(PanelScenes, ThePanelStandsInTheShowcaseScenesAlone) {
    Start(GetParam());
    game->Frames(2);
    const bool showcase = GetParam() == "scene_bench" || GetParam() == "scene_showcase";
    const auto panels = engine::FindAll<OperatorPanel>();
    // An ASSERT, because front() below must not run on an empty list.
    ASSERT_EQ(panels.size(), showcase ? 1u : 0u);
    if (showcase) {
        EXPECT_TRUE(panels.front()->IsShown());
    }
}

INSTANTIATE_TEST_SUITE_P(, PanelScenes,
                         testing::Values("scene_login", "scene_main_menu", "scene_battle",
                                         "scene_edit_ui", "scene_bench", "scene_showcase"));

/// The real player's progress, made in the main menu before the showcase scene opens.
class ShowcaseOnScratch : public GameTest {
protected:
    void SetUp() override {
        PlayEarlier([this] {
            Start("scene_main_menu");
            game->Step(1);
        });
        save = folder.Read("save.json");
        preferences = folder.Read("preferences.json");
        // Without this, comparing one empty text with another would prove nothing.
        ASSERT_FALSE(save.empty());
    }

    void ExpectTheSaveUntouched() {
        // Quitting comes first, so that whatever the game writes as it closes is compared too.
        Quit();
        EXPECT_EQ(folder.Read("save.json"), save);
        EXPECT_EQ(folder.Read("preferences.json"), preferences);
    }

    std::string save;
    std::string preferences;
};

TEST_F(ShowcaseOnScratch, TheBenchHidesItsPanelAndLeavesTheSaveAlone) {
    Start("scene_bench");
    game->Frames(2);
    const auto panels = engine::FindAll<OperatorPanel>();
    ASSERT_EQ(panels.size(), 1u);
    const auto panel = panels.front();
    game->Press(Key::Tab);
    EXPECT_FALSE(panel->IsShown());
    // The panel is hidden by now, so the keys are tried without it. Taking them from the table
    // covers a new hotkey with no change here.
    for (const SetupCPI::Hotkey& hotkey : SetupCPI::Hotkeys()) {
        game->Press(hotkey.key);
        game->Step(0.5);
    }
    EXPECT_FALSE(SetupCPI::Instance()->listTurret.empty());
    game->Press(Key::Tab);
    EXPECT_TRUE(panel->IsShown());
    // Kills count towards the quests, and battle gold is spent, as a real player's would be.
    SetupCPI::Instance()->creepSpawnCount = 10;
    SetupCPI::Instance()->SpawnCreepButton();
    game->Frames();
    SetupCPI::Instance()->KillAllCreeps();
    game->Step(10);
    ExpectTheSaveUntouched();
}

TEST_F(ShowcaseOnScratch, TheDirectorsBattleLeavesTheSaveAlone) {
    Start("scene_showcase");
    game->Step(2);
    for (const Key key : {Key::T, Key::B, Key::W, Key::V}) game->Press(key);
    game->Step(8);
    // An untouched save means little if no battle took place, so turrets must be standing.
    EXPECT_FALSE(CPIScript::Instance()->listTurrets.empty());
    ExpectTheSaveUntouched();
}

}  // namespace
}  // namespace test
