#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace game {
struct ClientDataPlayer;
}

namespace test {

/// Once the main menu has been open this long, its entrance and the tab bar's first calm are over.
inline constexpr double SettleSeconds = 1.5;
/// The curtain closes in a second; the next scene loads behind it.
inline constexpr double CurtainSeconds = 1.2;

/// The text of a save.json that holds `player` and nothing else.
std::string SaveFileOf(const game::ClientDataPlayer& player);

/// A test that plays the real game through the driver, on a data folder of its own. It fails when
/// the engine counted a failure. The seed is 1, and the clock starts on Monday 2026-01-05 at 10:00.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts `game`, in the login scene unless another is named. Prepare `folder` and `options`
    /// first.
    void Start(const std::string& scene = {});
    /// Shuts the game down, after which its files are complete.
    void Quit();
    /// Runs `play`, which calls `Start`, in another process on the same folder, and quits there: a
    /// later `Start` is a true restart. Only files and the test's verdict come back. Call it as
    /// often as needed, but before this process's own `Start`.
    void PlayEarlier(const std::function<void()>& play);

    /// Whether a widget of that name is on the screen: see `playtest::Driver::Find`.
    bool Shows(std::string_view widget) const { return game->Find(widget).has_value(); }
    /// What that widget reads: "" when it has no text, and "hidden" when it is not on the screen.
    std::string Text(std::string_view widget) const;
    /// The name of the scene that is open.
    std::string Scene() const;
    /// The player's record as save.json holds it now.
    nlohmann::json Saved() const;
    /// Both cover the whole run.
    bool Logged(std::string_view text);
    bool Played(std::string_view sound);
    int TimesPlayed(std::string_view sound);

    TempFolder folder;
    game::Options options;
    std::optional<playtest::Driver> game;

private:
    void ReadJournal();

    bool started = false;
    std::string log;
    std::vector<std::string> sounds;
};

}  // namespace test
