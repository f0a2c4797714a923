#include <sstream>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "autoplay/bot.h"
#include "end_to_end/game_test.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game_data/player/client_data_player.h"
#include "game_data/player/player_json.h"

namespace test {
namespace {

/// What the game holds while it rests in the main menu.
struct Counts {
    int objects = 0;
    int tweens = 0;
    int routines = 0;
    std::size_t heapBytes = 0;
};

class SteadyCounts : public GameTest {};

TEST_F(SteadyCounts, EachReturnToTheMainMenuFindsWhatTheFirstFound) {
    constexpr int Chapters = 3;
    /// The campaign's page shows the zombies and turrets of the chapter to come.
    constexpr int ObjectMargin = 50;
    /// The heap grows a little as each chapter's new zombies are loaded.
    constexpr std::size_t HeapMargin = 4 << 20;
    game::ClientDataPlayer player;
    player.Data.KeyTutorial = {.tutorialLevelUpTurret = true, .tutorialBattle = true};
    folder.Write("save.json", "{\"PlayerData\": " + game::PlayerToJson(player) + "}");
    Start("scene_main_menu");

    autoplay::Screen screen(*game, std::nullopt);
    std::vector<Counts> seen;
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        std::ostringstream lines;
        autoplay::Bot bot(screen, {.chapter = chapter}, lines);
        bot.Run();
        ASSERT_TRUE(bot.Reached()) << *bot.Shortfall();
        game->Step(5);
        game->TakeJournal();
        seen.push_back({engine::ObjectCount(), engine::TweenScheduler::Count(),
                        engine::RoutineScheduler::Count(), mallinfo2().uordblks});
        const Counts& now = seen.back();
        std::cout << "after chapter " << chapter << ": " << now.objects << " objects, "
                  << now.tweens << " tweens, " << now.routines << " routines, "
                  << now.heapBytes / 1024 << " KiB in use\n";
    }
    // The first return is the yardstick: the first battle loads what later ones reuse.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(seen[i].objects, seen[0].objects, ObjectMargin);
        EXPECT_EQ(seen[i].tweens, seen[0].tweens);
        EXPECT_EQ(seen[i].routines, seen[0].routines);
        EXPECT_LT(seen[i].heapBytes, seen[0].heapBytes + HeapMargin);
    }
}

}  // namespace
}  // namespace test
