#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/tween/tween_player.h"

namespace engine {
namespace {

using detail::TweenPlayer;

/// Drives other players from its own timeline.
class SequencePlayer final : public TweenPlayer {
public:
    explicit SequencePlayer(const Entity& owner) : TweenPlayer(owner, 0) { ease = Ease::Linear; }

    static SequencePlayer* Find(Handle handle) {
        return static_cast<SequencePlayer*>(TweenPlayer::Find(handle));
    }

    double LastAppendTime() const { return lastAppendTime; }

    /// Adds `seconds` to the end, and returns the time at which they begin.
    double Extend(double seconds) {
        lastAppendTime = length;
        if (seconds > 0) length += seconds;
        return lastAppendTime;
    }

    void Insert(double time, TweenPlayer& part) {
        if (part.nested || &part == this) return;
        part.nested = true;
        time = time > 0 ? time : 0;
        const Step step{time, time + part.delay, part.Id()};
        steps.insert(std::ranges::upper_bound(steps, step.playsFrom, {}, &Step::playsFrom), step);
        length = std::max(length, time + part.Total());
    }

private:
    struct Step {
        double time;
        /// After its delay.
        double playsFrom;
        Handle part;
    };

    void Show(double time, int /*pass*/) override {
        if (ease != Ease::Linear && length > 0 && std::isfinite(length)) {
            const float eased = EaseValue(ease, static_cast<float>(time / length), overshoot);
            time = length * std::max(eased, 0.0f);
        }
        MovePlayhead(time);
    }

    void Rewind() override { MovePlayhead(BeforeStart); }

    /// Steps play in the order in which the playhead meets them, so that each finds the values that
    /// its neighbour left, however long the frame.
    void MovePlayhead(double time) {
        const bool forward = time >= std::exchange(playhead, time);
        for (std::size_t i = 0; i < steps.size() && Alive(); ++i) {
            const Step step = steps[forward ? i : steps.size() - 1 - i];
            if (TweenPlayer* part = TweenPlayer::Find(step.part)) part->Seek(time - step.time);
        }
    }

    void KillParts() override {
        for (const Step& step : steps) {
            auto* part = static_cast<TweenPlayer*>(detail::Resolve(step.part));
            if (!part) continue;
            // The parts' callbacks belong to the sequence's owner too: without it they are silent.
            if (!SubjectsExist()) part->owner = Handle{};
            part->Kill();
        }
    }

    static constexpr double BeforeStart = -1;

    std::vector<Step> steps;
    double lastAppendTime = 0;
    double playhead = BeforeStart;
};

/// Lays `part` on the timeline at `timeIn(sequence)`. Offered to a sequence that has ended, it
/// ends.
template <class TimeIn>
void Place(Handle sequenceHandle, Handle partHandle, TimeIn timeIn) {
    TweenPlayer* part = TweenPlayer::Find(partHandle);
    if (!part) return;
    SequencePlayer* sequence = SequencePlayer::Find(sequenceHandle);
    if (!sequence) return part->Kill();
    sequence->Insert(timeIn(*sequence), *part);
}

Tween CallIn(Handle sequenceHandle, std::function<void()> callback) {
    const SequencePlayer* sequence = SequencePlayer::Find(sequenceHandle);
    if (!sequence) return {};
    return DelayedCall(*detail::Resolve(sequence->Subject()), 0, std::move(callback));
}

}  // namespace

Sequence::Sequence(const Entity& owner)
    : Tween(detail::Schedule(std::make_unique<SequencePlayer>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
    Place(player, tween.player, [](SequencePlayer& sequence) { return sequence.Extend(0); });
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    Place(player, tween.player, [](SequencePlayer& sequence) { return sequence.LastAppendTime(); });
    return *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    Place(player, tween.player, [time](SequencePlayer&) { return time; });
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (SequencePlayer* sequence = SequencePlayer::Find(player)) sequence->Extend(seconds);
    return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
    return Append(CallIn(player, std::move(callback)));
}

Sequence Sequence::CallAt(float time, std::function<void()> callback) const {
    return Insert(time, CallIn(player, std::move(callback)));
}

}  // namespace engine
