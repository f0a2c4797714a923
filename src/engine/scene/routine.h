#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

/// Behaviour that takes time, written top to bottom:
///
///     engine::Routine Spawner::Spawn(int count) {
///         for (int i = 0; i < count; ++i) {
///             SpawnOne();
///             co_await engine::Seconds(interval);
///         }
///     }
///     spawning = StartRoutine(Spawn(5));
///
/// Give a routine by-value parameters, and never make a capturing lambda one. g++ 12 miscompiles
/// aggregate temporaries, lambdas and `?:` inside a `co_await` expression, and `co_await` in a
/// condition: put such things in a named variable first.
namespace engine {

/// Waits for the routines' turn of the next frame.
class NextFrame {
public:
    NextFrame() {}
};

/// Waits that much game time, so it stands still while paused. Always waits at least a frame.
class Seconds {
public:
    explicit Seconds(float length) : length(length) {}
    float length;
};

/// Waits that much real time. Always waits at least a frame.
class RealSeconds {
public:
    explicit RealSeconds(float length) : length(length) {}
    float length;
};

/// Waits until the condition holds, testing it now and then once a frame. It can only be awaited
/// from a named variable.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

/// Refers to a started routine. Awaiting it waits for that routine to end or be stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that is executing goes on to its next wait. Does nothing when it has ended.
    void Stop();
};

/// A routine that has not started. Give it to `Component::StartRoutine`, or await it from another
/// routine, which runs it as a part of itself.
class [[nodiscard]] Routine {};

/// For the frame loop.
class RoutineScheduler {
public:
    /// Resumes the routines whose wait is over, in the order in which they were started.
    static void Update();
    static int Count();
};

}  // namespace engine
