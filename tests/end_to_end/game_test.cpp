/*
 * Runs the game for the end-to-end tests and gathers what it reports. The constructor fixes
 * folder, seed and clock, Start builds the driver from the options, and Quit takes the last
 * journal, destroys the driver and checks the failure count. Messages and sounds pile up in the
 * fixture, so they can still be asked for after Quit.
 */
#include "end_to_end/game_test.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "game_data/player/player_json.h"
#include "support/process.h"

namespace test {

std::string SaveFileOf(const game::ClientDataPlayer& player) {
    return "{\"PlayerData\": " + game::PlayerToJson(player) + "}";
}

GameTest::GameTest() {
    options.dataFolder = folder.Path();
    options.seed = 1;
    options.clock = engine::DateTime::From(2026, 1, 5, 10);
}

GameTest::~GameTest() {
    // Ends a game that the test left running, so its failures are counted too; after an earlier
    // Quit this does nothing.
    Quit();
}

void GameTest::Start(const std::string& scene) {
    options.scene = scene;
    started = true;
    game.emplace(options);
}

void GameTest::Quit() {
    if (!game) return;
    // The journal goes with the driver, so it is read before the reset.
    ReadJournal();
    game.reset();
    EXPECT_EQ(engine::FailureCount(), 0) << folder.Read("game.log");
}

void GameTest::PlayEarlier(const std::function<void()>& play) {
    ASSERT_FALSE(started) << "The other process would inherit this game's statics";
    // Output still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    const int child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(play());
        Quit();
        std::fflush(nullptr);
        // Leaves without returning into the test runner, which would go on with the remaining
        // tests in the child. The exit code is 0 only when no check failed there.
        _exit(HasFailure());
    }
    EXPECT_EQ(WaitForChild(child), 0) << "The earlier run failed";
}

std::string GameTest::Text(std::string_view widget) const {
    const auto found = game->Find(widget);
    return found ? found->text.value_or("") : "hidden";
}

std::string GameTest::Scene() const {
    return game->State()["scene"];
}

nlohmann::json GameTest::Saved() const {
    return nlohmann::json::parse(folder.Read("save.json"))["PlayerData"];
}

bool GameTest::Logged(std::string_view text) {
    ReadJournal();
    return log.find(text) != std::string::npos;
}

bool GameTest::Played(std::string_view sound) {
    ReadJournal();
    return std::ranges::find(sounds, sound) != sounds.end();
}

int GameTest::TimesPlayed(std::string_view sound) {
    ReadJournal();
    return static_cast<int>(std::ranges::count(sounds, sound));
}

void GameTest::ReadJournal() {
    if (!game) return;
    const playtest::Journal journal = game->TakeJournal();
    for (const playtest::Message& message : journal.messages) log += message.text + '\n';
    sounds.insert(sounds.end(), journal.sounds.begin(), journal.sounds.end());
}

}  // namespace test
