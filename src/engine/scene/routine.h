#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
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

class Component;

namespace detail {
class RoutineRun;
}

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

/// Work that goes on by itself, such as a web request or a scene load. Awaiting a `shared_ptr` to
/// it waits until it is done, and keeps it alive meanwhile. A null one counts as done.
template <class T>
concept PendingWork = std::convertible_to<decltype(std::declval<const T&>().IsDone()), bool>;

/// Refers to a started routine. Awaiting it waits for that routine to end or be stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Empty in the copy of a scene object: routines are not copied.
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle& operator=(const RoutineHandle&) = default;

    bool IsRunning() const;
    /// A routine that is executing goes on to its next wait. Does nothing when it has ended.
    void Stop();

private:
    friend class RoutineScheduler;
    std::weak_ptr<detail::RoutineRun> run;
};

/// A routine that has not started. Give it to `Component::StartRoutine`, or await it from another
/// routine, which runs it as a part of itself: the two stop together, and what the inner one throws
/// reaches the outer one.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

private:
    friend class detail::RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// The compiler's side of a routine. Its `await_transform`s are all that a routine can wait for.
class Routine::promise_type {
public:
    /// Every wait hands control to the scheduler, even one that is over already.
    class Pause : public std::suspend_always {
    public:
        explicit Pause(detail::RoutineRun& run) : run(&run) {}
        /// Passes on what an awaited routine threw.
        void await_resume() const;

    private:
        detail::RoutineRun* run;
    };

    /// Routines come and go all the time, so their frames are kept for the next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    Pause await_transform(const NextFrame&);
    Pause await_transform(const Seconds& wait);
    Pause await_transform(const RealSeconds& wait);
    Pause await_transform(const Until& wait);
    /// Put the `Until` in a named variable: g++ 12 miscompiles a lambda inside a `co_await`.
    Pause await_transform(const Until&&) = delete;
    Pause await_transform(const RoutineHandle& other);
    Pause await_transform(Routine&& inner);
    template <PendingWork T>
    Pause await_transform(const std::shared_ptr<T>& work) {
        const Until done([work] { return !work || work->IsDone(); });
        return await_transform(done);
    }

private:
    friend class detail::RoutineRun;
    detail::RoutineRun* run = nullptr;
};

/// For the frame loop.
class RoutineScheduler {
public:
    /// Resumes the routines whose wait is over, in the order in which they were started. A wait
    /// that began in this frame is left for the next.
    static void Update();
    static int Count();

private:
    friend class Component;
    friend class detail::RoutineRun;

    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);
    static int& CountOf(Component& owner);
};

}  // namespace engine
