#include "end_to_end/game_test.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"

namespace test {
namespace {

/// Every scene that the game registers.
const std::vector<std::string> Scenes{"scene_login",  "scene_edit_ui", "scene_main_menu",
                                      "scene_battle", "scene_bench",   "scene_showcase"};

/// Long enough for the boot screen to hand over to the menu, and the menu to a new player's battle.
constexpr int Seconds = 10;

/// Each scene opens on a new player's folder and runs, drawn every second, with nothing failing.
class EveryScene : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, OpensAndRunsWithNothingFailing) {
    options.size = engine::Vec2i{270, 480};
    Start(GetParam());
    ASSERT_THAT(engine::SceneNames(), testing::UnorderedElementsAreArray(Scenes))
        << "A scene has come or gone: list it here";
    EXPECT_EQ(engine::ActiveSceneName(), GetParam());

    for (int second = 0; second < Seconds; ++second) {
        game->Step(1);
        game->Shot(folder / "screen.png");
        ASSERT_EQ(engine::FailureCount(), 0)
            << "After " << second + 1 << " s in " << engine::ActiveSceneName() << "\n"
            << folder.Read("game.log");
    }
    const engine::Picture screen = engine::ReadPng(folder / "screen.png");
    EXPECT_TRUE(std::ranges::any_of(screen.pixels, [&](const auto& pixel) {
        return pixel != screen.pixels.front();
    })) << "The screen is blank";
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(Scenes),
                         [](const testing::TestParamInfo<std::string>& scene) {
                             return scene.param;
                         });

}  // namespace
}  // namespace test
