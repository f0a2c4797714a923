#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/options.h"
#include "engine/core/key.h"
#include "engine/core/log.h"
#include "playtest/widgets.h"

namespace playtest {

inline constexpr int FramesPerSecond = 60;

struct Message {
    engine::LogLevel level = engine::LogLevel::Info;
    std::string text;
};

/// What the game said and played.
struct Journal {
    std::vector<Message> messages;
    std::vector<std::string> sounds;
};

/// Plays the real game with no window, no sound card and a stepped clock. Input takes the same path
/// as a player's; positions are screen units. One seed, one clock and the same calls always give
/// the same game. The game keeps statics, so a process starts one driver only.
class Driver {
public:
    /// Opens the first scene; throws what `game::Game` throws. Without a size, a pixel is a screen
    /// unit. Without a clock, it starts at the present time.
    explicit Driver(game::Options options);
    /// Shuts down as the game does.
    ~Driver();

    /// Both end early once a signal has asked to quit.
    void Frames(int count = 1);
    void Step(double seconds);
    /// Runs frames until `done`, for at most that long. False when the time ran out.
    bool StepUntil(const std::function<bool()>& done, double seconds);

    // Each of these runs one frame.
    void Down(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Up();
    void Press(engine::Key key);
    /// Presses them all in the same frame.
    void PressTogether(const std::vector<engine::Key>& keys);
    void Type(std::string text);

    void Tap(engine::Vec2 position);
    /// Taps the centre of what `FindPressable` finds. Throws `std::runtime_error` when it is empty.
    void Tap(std::string_view control);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

    std::vector<Widget> Widgets() const;
    /// The first widget with that name, or whose path ends in it: "Row2/BtnClaim".
    std::optional<Widget> Find(std::string_view name) const;
    std::optional<Widget> FindPressable(std::string_view name) const;
    nlohmann::json State() const;
    /// Since the last call.
    Journal TakeJournal();
    /// Writes a PNG of the screen, or throws `std::runtime_error`. Nothing else needs OpenGL.
    void Shot(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace playtest
