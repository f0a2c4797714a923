#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "autoplay/board_plan.h"
#include "engine/core/math.h"
#include "playtest/driver.h"

namespace autoplay {

/// The bot cannot go on: a control it needs did not come, or the game did not do what a gesture
/// asked. The message says which, in a sentence.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The board and the tray as the state describes them, with where each tile and offer is.
struct BoardView {
    Board board;
    /// In the order of `board.Tiles()`.
    std::vector<engine::Vec2> tileCentres;
    /// One entry per slot; empty slots have no offer and no centre.
    std::vector<std::optional<Offer>> offers;
    std::vector<std::optional<engine::Vec2>> offerCentres;

    engine::Vec2 CentreOf(Tile tile) const;
};

/// Reads the `board` member of the state. Throws `Stuck` when it is null.
BoardView ReadBoard(const nlohmann::json& board);

/// A point of the state, written as [x, y].
engine::Vec2 PointOf(const nlohmann::json& pair);
/// What the state says of the scene, of the battle's state (empty outside a battle) and of the
/// chapter that the player is on.
std::string SceneOf(const nlohmann::json& state);
std::string BattleStateOf(const nlohmann::json& state);
int ChapterOf(const nlohmann::json& state);

/// What the bot sees and does, by pointer alone. Every wait is bounded by game time and ends in
/// `Stuck` with a message that names what was awaited.
class Screen {
public:
    /// With a folder, `Shot` writes pictures there, numbered in the order taken.
    Screen(playtest::Driver& driver, std::optional<std::filesystem::path> shots);

    playtest::Driver& Driver() { return driver; }
    nlohmann::json State() const;

    /// The control when a press at its centre would operate it.
    std::optional<engine::Vec2> Pressable(std::string_view control) const;
    bool Shows(std::string_view control) const { return driver.Find(control).has_value(); }
    /// Taps the control once it can be pressed.
    void Press(std::string_view control, double seconds);
    /// False, having tapped nothing, when it cannot be pressed now.
    bool PressIfPressable(std::string_view control);
    /// Runs frames until `done` holds, or throws `Stuck` saying `what` did not happen.
    void WaitFor(const std::function<bool()>& done, double seconds, std::string_view what);

    void Tap(engine::Vec2 at);
    /// Drags, rests on the target a few frames as a hand would, and lets go.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Presses a tutorial bubble or does what the tutorial's hand shows. False when no tutorial
    /// asks for anything.
    bool FollowTutorial(const nlohmann::json& state);

    /// Nothing without a folder. `name` becomes part of the file's name.
    void Shot(std::string_view name);

private:
    playtest::Driver& driver;
    std::optional<std::filesystem::path> shots;
    int shotsTaken = 0;
};

}  // namespace autoplay
