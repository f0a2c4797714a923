#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/time.h"
#include "engine/platform/signals.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/runtime.h"

namespace engine {
namespace {

/// Spaces the frames evenly, asleep in between.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last one began.
    float WaitForFrame() {
        const int rate = std::max(Time::TargetFrameRate(), 1);
        const auto period = Clock::duration(std::chrono::seconds(1)) / rate;
        // Counting from when the last frame was due keeps a late wake-up from lowering the rate.
        // A slow frame is not made up for.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(began, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point began = Clock::now();
    Clock::time_point due = began;
};

}  // namespace

void RunMainLoop(Runtime& runtime, Window& window, InputQueue& input) {
    Graphics graphics;
    FramePacer pacer;
    while (!QuitRequested()) {
        const float seconds = pacer.WaitForFrame();
        const WindowNews news = window.Poll(input);
        if (news.closed) return;
        runtime.Step(seconds);
        if (news.wentToBackground) runtime.Flush();
        if (!window.IsVisible()) continue;
        graphics.Draw();
        window.Present();
    }
}

}  // namespace engine
