#include "engine/scene/routine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/memory.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace engine {
namespace detail {

/// The routines of a run, outermost first. Nearly every run holds just one, which is kept in place.
class RoutineStack {
public:
    RoutineStack() = default;
    RoutineStack(RoutineStack&& other) noexcept
        : first(std::exchange(other.first, std::nullopt)), more(std::exchange(other.more, {})) {}
    RoutineStack& operator=(RoutineStack&&) = delete;

    bool empty() const { return !first; }
    Routine& back() { return more.empty() ? *first : more.back(); }

    void push_back(Routine routine) {
        if (first) {
            more.push_back(std::move(routine));
        } else {
            first.emplace(std::move(routine));
        }
    }

    void pop_back() {
        if (more.empty()) {
            first.reset();
        } else {
            more.pop_back();
        }
    }

private:
    std::optional<Routine> first;
    std::vector<Routine> more;
};

/// One started routine with the routines that it is awaiting, innermost last. They are all resumed
/// from one loop, so the call stack does not grow with their number.
class RoutineRun {
public:
    /// The end of a timed wait. Most routines are in one, and it is checked without entering them.
    struct Alarm {
        double (*clock)() = nullptr;
        double time = 0;

        bool Rang() const { return !clock || clock() >= time; }
        /// The same, with the clocks read beforehand: they stand still while the routines run.
        bool Rang(double now, double realNow) const {
            if (clock == Time::Now) return now >= time;
            if (clock == Time::RealNow) return realNow >= time;
            return Rang();
        }
    };

    explicit RoutineRun(Component& owner) : owner(&owner), ownerId(owner.Id()) {
        ++RoutineScheduler::CountOf(owner);
    }

    bool IsRunning() const { return !stopped; }
    bool BelongsTo(const Component& component) const { return ownerId == component.Id(); }

    void Enter(Routine routine) {
        if (!routine.frame) return;
        routine.frame.promise().run = this;
        stack.push_back(std::move(routine));
    }

    void WaitUntil(std::function<bool()> condition) { waitIsOver = std::move(condition); }

    /// Always at least a frame.
    void WaitFor(double (*clock)(), float seconds) {
        // Fifty frames of 0.02f fall just short of a second, and must not cost another frame.
        constexpr double Tolerance = 1e-5;
        alarm = {clock, clock() + seconds - Tolerance};
        SkipThisFrame();
    }

    /// None while it waits for a condition.
    const Alarm& NextAlarm() const { return alarm; }

    void KeepException() { thrown = std::current_exception(); }
    void RethrowKept() {
        if (thrown) std::rethrow_exception(std::exchange(thrown, nullptr));
    }

    /// Runs it until it has to wait.
    void Advance() {
        if (stopped || executing || pausedInFrame == Time::Frame()) return;
        if (!Resolve(ownerId)) return Stop();
        if (!alarm.Rang()) return;
        alarm = {};
        executing = true;
        const bool sound = Guarded(owner, "a routine", [this] { Execute(); });
        executing = false;
        SkipThisFrame();
        if (!sound || stopped || stack.empty()) Stop();
    }

    void Stop() {
        if (!std::exchange(stopped, true) && Resolve(ownerId)) --RoutineScheduler::CountOf(*owner);
        if (!executing) Unwind();
    }

private:
    void SkipThisFrame() { pausedInFrame = Time::Frame(); }

    void Execute() {
        while (!stack.empty() && MayGoOn()) {
            waitIsOver = nullptr;
            const auto frame = stack.back().frame;
            frame.resume();
            if (frame.done()) stack.pop_back();
        }
        RethrowKept();
    }

    bool MayGoOn() const {
        if (stopped || pausedInFrame == Time::Frame()) return false;
        // The condition is the game's code, and may stop the routine too.
        return (!waitIsOver || waitIsOver()) && !stopped;
    }

    /// The destructors of the routines' variables may come back here, so they find nothing left.
    void Unwind() {
        RoutineStack frames = std::move(stack);
        waitIsOver = nullptr;
        while (!frames.empty()) frames.pop_back();
    }

    Component* owner;
    Handle ownerId;
    Alarm alarm;
    std::int64_t pausedInFrame = -1;
    bool executing = false;
    bool stopped = false;
    RoutineStack stack;
    std::function<bool()> waitIsOver;
    std::exception_ptr thrown;
};

}  // namespace detail

namespace {

/// A started routine as the frame loop sees it. Its alarm is copied here, so that a turn passes
/// the thousands that sleep without a look at them.
struct Slot {
    std::shared_ptr<detail::RoutineRun> run;
    detail::RoutineRun::Alarm alarm;
    bool ended = false;
};

/// Oldest first. It may grow under any call into a routine, so it is walked by index; only
/// `Update` shortens it. Slots that ended stay as gaps until they are a good part of the list:
/// most routines end near its front, and closing each turn's gaps at once would move all of it.
std::vector<Slot> runs;
/// By the index in `runs`: the game time at which a routine that waits for game time wakes, for
/// a gap none, and for any other the lowest time, so that it is looked at more closely. A turn
/// goes through these alone to pass the sleepers, as the slots would take five times the memory.
std::vector<double> gameAlarms;
/// The first gap, or none.
std::size_t firstEnded = SIZE_MAX;
std::size_t gaps = 0;
/// Whether a routine was stopped from outside since the last turn, maybe while it slept.
bool stoppedFromOutside = false;

/// After each time the routine at `index` ran.
void Note(std::size_t index) {
    Slot& slot = runs[index];
    slot.alarm = slot.run->NextAlarm();
    slot.ended = !slot.run->IsRunning();
    gameAlarms[index] = slot.alarm.clock == Time::Now ? slot.alarm.time : -HUGE_VAL;
    if (!slot.ended) return;
    gameAlarms[index] = HUGE_VAL;
    firstEnded = std::min(firstEnded, index);
    ++gaps;
}

/// Drops the slots from `from` on that `ends` picks, keeping the order of the rest.
template <class Ends>
void DropFrom(std::size_t from, Ends&& ends) {
    std::size_t kept = from;
    for (std::size_t i = from, count = runs.size(); i < count; ++i) {
        if (ends(runs[i])) continue;
        if (kept != i) {
            runs[kept] = std::move(runs[i]);
            gameAlarms[kept] = gameAlarms[i];
        }
        ++kept;
    }
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(kept), runs.end());
    gameAlarms.resize(kept);
    firstEnded = SIZE_MAX;
    gaps = 0;
}

}  // namespace

RoutineHandle::RoutineHandle(const RoutineHandle& other) {
    if (!detail::copyingEntities) run = other.run;
}

bool RoutineHandle::IsRunning() const {
    const auto target = run.lock();
    return target && target->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto target = run.lock()) {
        stoppedFromOutside = true;
        target->Stop();
    }
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

using Promise = Routine::promise_type;

void* Promise::operator new(std::size_t size) {
    return TakeBlock(size);
}

void Promise::operator delete(void* frame, std::size_t size) noexcept {
    GiveBackBlock(frame, size);
}

void Promise::Pause::await_resume() const {
    run->RethrowKept();
}

Routine Promise::get_return_object() {
    return Routine(std::coroutine_handle<Promise>::from_promise(*this));
}

void Promise::unhandled_exception() {
    run->KeepException();
}

Promise::Pause Promise::await_transform(const NextFrame&) {
    return await_transform(RealSeconds(0));
}

Promise::Pause Promise::await_transform(const Seconds& wait) {
    run->WaitFor(Time::Now, wait.length);
    return Pause(*run);
}

Promise::Pause Promise::await_transform(const RealSeconds& wait) {
    run->WaitFor(Time::RealNow, wait.length);
    return Pause(*run);
}

Promise::Pause Promise::await_transform(const Until& wait) {
    run->WaitUntil(wait.condition);
    return Pause(*run);
}

Promise::Pause Promise::await_transform(const RoutineHandle& other) {
    run->WaitUntil([other] { return !other.IsRunning(); });
    return Pause(*run);
}

Promise::Pause Promise::await_transform(Routine&& inner) {
    run->Enter(std::move(inner));
    return Pause(*run);
}

void RoutineScheduler::Update() {
    const double now = Time::Now();
    const double realNow = Time::RealNow();
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (!(now >= gameAlarms[i]) || !runs[i].alarm.Rang(now, realNow)) continue;
        detail::RoutineRun& run = *runs[i].run;  // The list may move while it runs.
        run.Advance();
        Note(i);
    }
    if (std::exchange(stoppedFromOutside, false)) {
        DropFrom(0, [](const Slot& slot) { return slot.ended || !slot.run->IsRunning(); });
    } else if (gaps > 0 && gaps * 4 >= runs.size()) {
        DropFrom(firstEnded, [](const Slot& slot) { return slot.ended; });
    }
}

int RoutineScheduler::Count() {
    return static_cast<int>(
        std::ranges::count_if(runs, [](const Slot& slot) { return slot.run->IsRunning(); }));
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const auto run =
        std::allocate_shared<detail::RoutineRun>(BlockAllocator<detail::RoutineRun>{}, owner);
    const std::size_t index = runs.size();
    runs.push_back({.run = run});
    gameAlarms.push_back(-HUGE_VAL);
    run->Enter(std::move(routine));
    run->Advance();
    Note(index);
    RoutineHandle handle;
    handle.run = run;
    return handle;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (std::size_t i = 0, count = runs.size(); i < count && owner.routineCount > 0; ++i) {
        if (!runs[i].ended && runs[i].run->BelongsTo(owner)) {
            stoppedFromOutside = true;
            runs[i].run->Stop();
        }
    }
}

int& RoutineScheduler::CountOf(Component& owner) {
    return owner.routineCount;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Exists() || !object->IsActive()) return {};
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAllOf(*this);
}

}  // namespace engine
