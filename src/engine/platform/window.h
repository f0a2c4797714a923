#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/input_source.h"

namespace engine {

/// There is nowhere to show a window. The message is one line, written for the player.
struct NoDisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What happened to the window itself.
struct WindowNews {
    bool closed = false;
    bool wentToBackground = false;
};

/// The game's resizable window, with a current OpenGL ES 3.0 context. It keeps `Screen` at its own
/// size in pixels. There is one at a time, on the main thread.
class Window {
public:
    /// Without `pixels`, the largest 9:16 window that fits the display. Throws `NoDisplayError`, or
    /// `std::runtime_error` when the display cannot give such a window.
    Window(const std::string& title, std::optional<Vec2i> pixels);
    ~Window();

    /// Hands `input` what the player did since the last call.
    WindowNews Poll(InputQueue& input);
    /// False while it is minimised or hidden.
    bool IsVisible() const;
    /// Shows what has been drawn.
    void Present();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
