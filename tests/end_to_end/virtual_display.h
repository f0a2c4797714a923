#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "support/process.h"

namespace test {

/// An X server of the test's own, with a mouse and a keyboard for it to work. Positions are pixels
/// from the top left of the game's window. What goes wrong throws `std::runtime_error`.
class VirtualDisplay {
public:
    static constexpr engine::Vec2i Size{1280, 1024};

    VirtualDisplay();

    /// Makes a program show its window here, and keeps it off the sound card.
    Environment ProgramEnvironment() const;

    /// Waits for the window and gives it the focus. The calls below act on it.
    void Attach(const std::string& title);
    engine::Vec2i WindowSize();
    void Resize(engine::Vec2i size);
    /// Asks it to close, as a window manager does.
    void Close();

    void Click(engine::Vec2i at);
    void Drag(engine::Vec2i from, engine::Vec2i to);
    /// Positive notches turn the wheel away from the player.
    void Scroll(engine::Vec2i at, int notches);
    void Type(const std::string& text);
    /// By its X name: "Return", "BackSpace".
    void Press(const std::string& key);

    /// What the window shows now.
    engine::Picture Capture();

private:
    /// Returns what it printed.
    std::string Xdotool(std::vector<std::string> arguments);
    void MoveTo(engine::Vec2i at);

    Process server;
    std::string name;
    std::string window;
};

}  // namespace test
