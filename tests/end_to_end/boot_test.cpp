/*
 * Checks two ways into the game: the plain start, which passes from the logo to the menu, and a
 * start directly in the battle scene. Both step the game by set amounts and look for named widgets
 * in between, so the checks depend on the timing of the animations.
 */
#include <nlohmann/json.hpp>

#include "end_to_end/game_test.h"
#include "engine/core/time.h"

namespace test {
namespace {

class BootTest : public GameTest {
protected:
    // A missing widget or text throws from value(), which fails the test.
    std::string Percent() const { return game->Find("Percent").value().text.value(); }
};

TEST_F(BootTest, TheGameOpensOnTheLogoAndReachesTheMenuBehindTheIris) {
    Start();
    EXPECT_EQ(Scene(), "scene_login");
    EXPECT_EQ(game->Find("Logo/Name").value().text, "BRASSLINE");
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);

    // Lands somewhere within the loading, so the text is only held between its two ends. After
    // 1.25 + 1.1 = 2.35 seconds the bar must be full.
    game->Step(1.25);
    const std::string halfway = Percent();
    EXPECT_NE(halfway, "0%");
    EXPECT_NE(halfway, "100%");
    game->Step(1.1);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(game->Find("Loading/LoadingBar/Fill").value().fill, 1);
    // The iris closes over the finished bar.
    EXPECT_TRUE(game->Find("Iris/Space/Mask"));
    EXPECT_EQ(Scene(), "scene_login");
    // It read no save and wrote none.
    EXPECT_FALSE(std::filesystem::exists(folder / "save.json"));

    EXPECT_TRUE(game->StepUntil([&] { return Scene() == "scene_main_menu"; }, 1.1));
    EXPECT_TRUE(Logged("Analytics initialised"));
    // The menu comes up behind a closed iris.
    EXPECT_TRUE(game->Find("Iris/Space/Border/Top"));
}

TEST_F(BootTest, TheBattleOpensItsCurtainByItselfAndThenTakesPresses) {
    // A new player's tutorial would lock the controls.
    folder.Write("save.json", R"({"PlayerData": {"Data": {"KeyTutorial": )"
                              R"({"tutorialBattle": true, "tutorialLevelUpTurret": true}}}})");
    Start("scene_battle");
    // The curtain still covers the button. It must be there at 0.25 seconds and gone at 1.75, with
    // the button free to press.
    EXPECT_FALSE(game->FindPressable("BtnStart"));
    game->Step(0.25);
    EXPECT_TRUE(game->Find("Curtain/Content/Top/Face/Steel"));
    game->Step(1.5);
    EXPECT_FALSE(game->Find("Curtain/Content/Top/Face/Steel"));
    EXPECT_TRUE(game->FindPressable("BtnStart"));
    EXPECT_TRUE(Played("sfx_open_metal_door"));
    EXPECT_FALSE(game->Find("Iris/Space/Mask"));
}

}  // namespace
}  // namespace test
