#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/memory.h"
#include "engine/tween/tween.h"

namespace engine::detail {

/// What a `Tween` refers to: the delay, passes and callbacks of one tween, and where it stands. On
/// its own it only lets time pass; subclasses show something. Any callback may end it, so it checks
/// `Alive` after each. Its memory lasts to the end of the tweens' turn.
class TweenPlayer : public Entity {
    // What the scheduler reads of every player in every turn comes first, in the cache line that
    // it shares with the entity's own fields, and what a playing tween reads next follows in the
    // second: a turn visits thousands of players that lie all over memory. Callbacks other than
    // `onUpdate`, and the id, are read far less often.

    Handle subject;
    bool ended = false;
    bool started = false;
    bool completionRan = false;

public:
    using Callback = std::function<void()>;

    bool realTime = false;
    bool relative = false;
    /// A sequence drives it, and not the scheduler.
    bool nested = false;
    /// `KillTweensOf` finds it by its subject.
    bool listed = false;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    float overshoot = DefaultOvershoot;
    std::optional<Handle> owner;

private:
    int passesDone = 0;
    double elapsed = 0;
    /// Counted from after its delay.
    double position = NotPlaying;

protected:
    /// Of one pass.
    double length;

public:
    double delay = 0;
    Callback onUpdate;
    std::string id;
    Callback onStart, onPassComplete, onComplete, onKill;

    /// It ends with `subject`.
    TweenPlayer(const Entity& subject, float seconds);

    // Thousands are made and freed a second; their blocks are kept for the next ones.
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        GiveBackBlock(block, size);
    }

    /// Null when the tween has ended.
    static TweenPlayer* Find(Handle handle);

    Handle Subject() const { return subject; }
    /// Once it has ended it no longer `Exists`; this knows it without a look at the entities.
    bool Ended() const { return ended; }
    bool Alive() const { return !ended && SubjectsExist(); }
    /// Its delay and all its passes; infinite when it loops for ever.
    double Total() const { return delay + Span(); }

    /// Plays on its own clock, and ends when it is through.
    void Advance(float seconds);
    /// Goes to `time`, counted from before its delay. Going back completes nothing.
    void Seek(double time);
    void Complete();
    /// Silent when its subject or owner is gone.
    void Kill() { End(false); }

protected:
    /// Once, when it first plays.
    virtual void Begin() {}
    /// Shows the moment `time` of a pass.
    virtual void Show(double /*time*/, int /*pass*/) {}
    /// Puts things back as they were before it played: for another pass, its own or its sequence's.
    virtual void Rewind() {}
    virtual void KillParts() {}

    bool SubjectsExist() const { return Resolve(subject) && (!owner || Resolve(*owner)); }

private:
    static constexpr double NotPlaying = -1;

    double Span() const;
    int PassesDoneAt(double time) const;
    /// Work that throws kills the tween, or it would fail again in every frame.
    template <class Work>
    void Attempt(Work work);
    void Start();
    void PlayTo(double time);
    void ShowPass(int pass, double time);
    void End(bool completing);
    void Run(Callback& callback, const char* step);
};

/// Hands a new player to the scheduler. `KillTweensOf` finds it when it `changesSubject`.
Tween Schedule(std::unique_ptr<TweenPlayer> player, bool changesSubject = false);

}  // namespace engine::detail
