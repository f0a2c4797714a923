#pragma once

namespace engine {

class InputQueue;
class Runtime;
class Window;

/// Steps and draws the game in real time, at no more than `Time::TargetFrameRate`, until the window
/// is closed or a signal asks to quit. `input` is the runtime's source.
void RunMainLoop(Runtime& runtime, Window& window, InputQueue& input);

}  // namespace engine
