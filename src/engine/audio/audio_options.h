#pragma once

#include <functional>
#include <string_view>

namespace engine {

struct AudioOptions {
    /// Plays through the sound device, or in silence when there is none. Without it nothing is
    /// decoded or mixed, and the game runs just the same.
    bool output = false;
    /// Hears the name of every clip that is started, with or without output.
    std::function<void(std::string_view)> listener;
};

}  // namespace engine
