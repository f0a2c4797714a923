#include <nlohmann/json.hpp>

#include "autoplay/battle_player.h"
#include "end_to_end/game_test.h"
#include "support/process.h"

namespace test {
namespace {

using namespace testing;
using nlohmann::json;

class Autoplay : public GameTest {};

TEST_F(Autoplay, BuildsAFedBoardAndWinsTheFirstWaves) {
    Start("scene_battle");
    autoplay::Screen screen(*game, std::nullopt);
    autoplay::BattlePlayer player(screen);
    for (int wave = 1; wave <= 2; ++wave) {
        SCOPED_TRACE(wave);
        player.PlaySetup();
        const json state = game->State();
        ASSERT_EQ(state["battle"]["state"], "Battle");
        int fedEnds = 0;
        for (const json& tile : state["board"]["tiles"]) {
            const json& piece = tile["piece"];
            if (piece.is_null() || !autoplay::IsEnd(piece["type"])) continue;
            fedEnds += piece["paths"].get<int>() > 0 && piece["lit"] == true;
        }
        EXPECT_GE(fedEnds, wave) << "each wave's offers feed one more end";

        const autoplay::WaveReport report = player.PlayWave();
        EXPECT_EQ(report.end, autoplay::WaveEnd::Won);
        EXPECT_EQ(report.wave, wave);
        EXPECT_EQ(report.baseHP, 10) << "no zombie got through";
        EXPECT_EQ(game->State()["player"]["Statistic"]["Wave"], wave + 1);
    }
}

TEST(AutoplayProgram, WinsTheFirstChapterAndSaysSoInItsLastLine) {
    TempFolder folder;
    const Outcome outcome = RunToEnd({AUTOPLAY_PROGRAM, "--data-dir", folder / "player", "--seed",
                                      "1", "--chapters", "1", "--shots", folder / "shots"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output,
                MatchesRegex("battle 1: chapter 1 won in 5 waves[^\n]*\n"
                             R"([{]"chaptersWon": 1, "battles": 1, "failures": 0[}])"
                             "\n"));
    EXPECT_THAT(folder.Read("player/save.json"), HasSubstr(R"("LevelMap":2)"));
    std::vector<std::string> shots;
    for (const auto& shot : std::filesystem::directory_iterator(folder / "shots")) {
        shots.push_back(shot.path().filename().string());
    }
    std::ranges::sort(shots);
    // The battle's end, as far as the menu after it.
    ASSERT_GE(shots.size(), 3u);
    EXPECT_THAT(std::vector(shots.end() - 3, shots.end()),
                ElementsAre(EndsWith("_chapter1_chest.png"), EndsWith("_chapter1_victory.png"),
                            EndsWith("_chapter1_back_in_menu.png")));
}

TEST(AutoplayProgram, ABadOptionGetsOneLineAndStatusTwo) {
    const struct {
        std::string option, value;
    } cases[] = {
        {"--fast", "1"},  {"--chapters", "0"}, {"--chapters", "one"},
        {"--seed", "-1"}, {"--data-dir", ""},  {"--shots", ""},
    };
    for (const auto& [option, value] : cases) {
        const Outcome outcome = RunToEnd({AUTOPLAY_PROGRAM, option, value});
        EXPECT_EQ(outcome.status, 2) << option << ' ' << value;
        EXPECT_THAT(outcome.errors, MatchesRegex("autoplay: [^\n]*" + option + "[^\n]*\n"));
        EXPECT_EQ(outcome.output, "");
    }
}

}  // namespace
}  // namespace test
