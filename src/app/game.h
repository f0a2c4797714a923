#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/core/input_source.h"
#include "engine/runtime.h"

namespace game {

/// Where the game's sound and its log go, besides the log's file.
struct Outputs {
    engine::AudioOptions audio;
    std::function<void(engine::LogLevel, std::string_view)> logListener;
};

/// The game, started: the engine running on the player's folder, with all the content registered.
/// It is the same in a window and under the playtest driver; its owner feeds it input and frames.
class Game {
public:
    /// Throws `UsageError` for a scene that does not exist, `engine::ResourceError` when the
    /// resources are missing, and `engine::DataFolderError`.
    Game(const Options& options, Outputs outputs);
    ~Game();

    /// Call it once the screen has its size.
    void OpenFirstScene();

    engine::InputQueue input;
    engine::Runtime runtime;

private:
    std::string firstScene;
};

}  // namespace game
