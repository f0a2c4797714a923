#pragma once

#include <optional>

#include "engine/core/input_source.h"

union SDL_Event;

namespace engine {

/// What an event of SDL means to the game, if anything. SDL reports the first finger as the mouse,
/// which makes the two one pointer.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 pixelsPerPoint);

}  // namespace engine
