/*
 * Starts a runtime with a fixed seed and clock, steps it by hand in frames of equal length, and
 * collects its log lines and sounds.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace test {

EngineTest::EngineTest() {
    engine::RuntimeOptions options{.seed = 1};
    options.clock = engine::DateTime::From(2026, 1, 5, 10);
    options.input = &input;
    options.log.listener = [this](engine::LogLevel, std::string_view text) {
        log.emplace_back(text);
    };
    options.audio.listener = [this](std::string_view clip) { sounds.emplace_back(clip); };
    runtime = std::make_unique<engine::Runtime>(std::move(options));
}

EngineTest::~EngineTest() {
    // Shutting down first lets failures during shutdown count too, while `log` and `input` still
    // exist.
    runtime.reset();
    EXPECT_EQ(TakeFailures(), 0) << testing::PrintToString(log);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Step(FrameLength);
}

void EngineTest::Run(float seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame.
    Frames(static_cast<int>(std::lround(seconds / FrameLength)));
}

int EngineTest::TakeFailures() {
    // The engine's count only needs comparing with the last one seen: 5 now after 3 before returns
    // 2.
    return engine::FailureCount() - std::exchange(failuresTaken, engine::FailureCount());
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(
        log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace test
