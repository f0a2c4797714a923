#pragma once

namespace engine {

/// A crowd of tweens of one kind that their owner keeps in one list of plain values and plays in
/// one loop, where a player for each would cost a trip through memory and a few calls every frame.
/// A batch lives as long as the program: it joins the tweens' turn when it is made and plays
/// before the players, on game time, so that what their callbacks start waits for the next turn.
/// `KillAllTweens` and `TweenScheduler::Reset` reach it; `KillTweensOf` does not, so its owner
/// kills its own.
class TweenBatch {
public:
    TweenBatch(const TweenBatch&) = delete;
    TweenBatch& operator=(const TweenBatch&) = delete;

protected:
    TweenBatch();
    virtual ~TweenBatch() = default;

private:
    friend class TweenScheduler;
    friend void KillAllTweens();

    /// Gives every tween `seconds` more; never while the game is paused.
    virtual void Play(float seconds) = 0;
    /// Ends them all, silently.
    virtual void Clear() = 0;
    /// Those still playing or waiting out their delay.
    virtual int Count() const = 0;
};

}  // namespace engine
