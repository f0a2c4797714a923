#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/input_source.h"
#include "engine/runtime.h"

namespace test {

inline constexpr float FrameLength = 1.0f / 60;

/// A test inside a running engine with an empty scene. It fails when the engine counted a failure
/// that the test did not take with `TakeFailures`. The wall clock starts on Monday 2026-01-05 at
/// 10:00.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    /// Runs frames for that much real time.
    void Run(float seconds);
    /// The failures since the last call.
    int TakeFailures();
    bool Logged(std::string_view text) const;

    std::vector<std::string> log;
    /// Every clip that was started, in order.
    std::vector<std::string> sounds;
    engine::InputQueue input;
    std::unique_ptr<engine::Runtime> runtime;

private:
    int failuresTaken = 0;
};

}  // namespace test
