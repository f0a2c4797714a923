#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/tween/ease.h"

namespace engine {

enum class Loop {
    Restart,
    /// Back and forth.
    Yoyo,
    /// Each pass goes on from where the last one ended. A sequence restarts instead.
    Continue,
};

inline constexpr int Forever = -1;

/// A weak handle on a change over time; tweens.h makes them. A tween plays from the next turn of
/// the tweens, on game time and with the ease out-quad unless it is told otherwise, and reads its
/// start value when it begins to play. It ends silently when its target or its owner is destroyed.
/// Every operation on a tween that has ended does nothing. The copy of a scene object gets empty
/// handles.
///
///     TweenScale(*trophy, 1.2f, 0.4f).Eased(Ease::OutBack).OnComplete([this] { Wobble(); });
class Tween {
public:
    Tween() = default;
    /// For the makers.
    explicit Tween(Handle player) : player(player) {}
    Tween(const Tween& other) : player(detail::copyingEntities ? Handle{} : other.player) {}
    Tween& operator=(const Tween&) = default;

    Tween Eased(Ease ease) const;
    /// `overshoot` is that of the back eases, or the amplitude of the elastic ones.
    Tween Eased(Ease ease, float overshoot) const;
    Tween Delayed(float seconds) const;
    /// `passes` in all, or `Forever`.
    Tween Looped(int passes, Loop loop = Loop::Restart) const;
    /// It goes on while the game is paused.
    Tween InRealTime(bool real = true) const;
    /// Its end value is an offset from its start value.
    Tween Relative() const;
    Tween WithId(std::string_view id) const;
    /// It also ends with `owner`. For callbacks that use something that the target may outlive.
    Tween OwnedBy(const Entity& owner) const;

    /// When it begins to play, after its delay.
    Tween OnStart(std::function<void()> callback) const;
    /// After each change of its value.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnPassComplete(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// When it is killed, and after `OnComplete`.
    Tween OnKill(std::function<void()> callback) const;

    /// True until it has completed or been killed. In a sequence, it lasts as long as that does.
    bool IsActive() const;
    /// Ends it where it is: `OnKill` runs inside the call, `OnComplete` does not run.
    void Kill() const;
    /// Jumps to its end and runs `OnComplete`. One that loops for ever is only killed.
    void Complete() const;

private:
    friend class Sequence;

    Handle player;
};

/// Tweens, pauses and calls on one timeline. What it takes in plays on the sequence's clock and
/// ends with it. Its own ease is linear.
///
/// A tween that it takes in keeps its ease, callbacks, delay and loops; set the last two first. It
/// reads its start value when its turn first comes. Killing by target or by id does not reach it.
/// Calls and completion steps run on each forward pass, and not on the way back of a yoyo.
class Sequence : public Tween {
public:
    /// Refers to no sequence.
    Sequence() = default;
    /// A new, empty sequence that ends with `owner`.
    explicit Sequence(const Entity& owner);

    /// After all that it holds so far.
    Sequence Append(Tween tween) const;
    /// At the time at which the last appended tween, pause or call begins.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> callback) const;
    Sequence CallAt(float time, std::function<void()> callback) const;
};

/// Calls back after `seconds` of game time (or `InRealTime`), unless `owner` is destroyed first.
Tween DelayedCall(const Entity& owner, float seconds, std::function<void()> callback);

/// Kills the tweens that change `target`, but not the sequences and calls that it merely owns.
void KillTweensOf(const Entity& target);
void KillTweensWithId(std::string_view id);
/// Those that their `OnKill` steps start live on.
void KillAllTweens();

/// The tweens that a screen or a unit has started, to be killed together. It forgets those that
/// have ended.
class TweenList {
public:
    TweenList() = default;
    TweenList(const TweenList& other);
    TweenList& operator=(const TweenList&) = default;

    Tween Add(Tween tween);
    void KillAll();

private:
    std::vector<Tween> tweens;
};

/// For the frame loop.
class TweenScheduler {
public:
    /// Advances the tweens in the order in which they were made. Those on game time have no turn
    /// while the game is paused.
    static void Update();
    /// Drops every tween without running any callback.
    static void Reset();
    /// The live tweens, delayed calls and sequences. A sequence counts as one.
    static int Count();
};

}  // namespace engine
