/*
 * Moves one tween along its timeline. A time from the scheduler or a sequence has the delay taken
 * off, is snapped to the ends and is split into whole passes and a rest, which subclasses show.
 * Advance ends the player at its span, while a nested one runs its completion in Seek and stays
 * for its sequence to end. Callbacks may end the player midway, so `Alive` is asked again between
 * steps.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/guard.h"

namespace engine::detail {
namespace {

/// Sums of frame times and of step lengths miss their mark by a rounding error.
constexpr double Tolerance = 1e-6;
/// Further passes are skipped, so that a tiny loop cannot stall a frame.
constexpr int MaxPassesAtOnce = 1000;

}  // namespace

TweenPlayer::TweenPlayer(const Entity& subject, float seconds)
    : subject(subject.Id()), length(seconds > 0 ? seconds : 0) {}

TweenPlayer* TweenPlayer::Find(Handle handle) {
    auto* player = static_cast<TweenPlayer*>(Resolve(handle));
    return player && player->SubjectsExist() ? player : nullptr;
}

template <class Work>
void TweenPlayer::Attempt(Work work) {
    if (Alive() && !Guarded(Resolve(subject), "a tween", work)) Kill();
}

void TweenPlayer::Advance(float seconds) {
    elapsed += seconds;
    Seek(elapsed);
    // The exact comparison works because Seek snaps to the span; an endless span is never reached.
    if (position == Span()) End(true);
}

void TweenPlayer::Seek(double time) {
    time -= delay;
    if (time < -Tolerance) {
        if (position == NotPlaying) return;
        // `started` stays set, so playing again runs neither Begin nor onStart a second time.
        position = NotPlaying;
        passesDone = 0;
        completionRan = false;
        Attempt([this] { Rewind(); });
        return;
    }

    time = time >= Span() - Tolerance ? Span() : std::max(time, 0.0);
    if (time == position) return;
    position = time;
    completionRan = false;
    if (!started) Start();
    PlayTo(time);
    if (nested && time == Span() && Alive()) {
        completionRan = true;
        Run(onComplete, "a tween's completion");
    }
}

void TweenPlayer::Complete() {
    if (std::isinf(Total())) return Kill();
    Seek(Total());
    End(true);
}

double TweenPlayer::Span() const {
    return passes == Forever ? std::numeric_limits<double>::infinity() : length * passes;
}

int TweenPlayer::PassesDoneAt(double time) const {
    if (time == Span()) return passes;
    if (length <= Tolerance) return passesDone + 1;
    // Short of the span, rounding must not count the last pass as done.
    const int most = passes == Forever ? std::numeric_limits<int>::max() - 1 : passes - 1;
    return static_cast<int>(std::min<double>(time / length, most));
}

void TweenPlayer::Start() {
    started = true;
    Attempt([this] { Begin(); });
    if (Alive()) Run(onStart, "a tween's start");
}

void TweenPlayer::PlayTo(double time) {
    const int due = PassesDoneAt(time);
    // Going back lowers the count without onPassComplete; a jump from 10 to 5000 resumes at 4000.
    passesDone = std::clamp(passesDone, due - MaxPassesAtOnce, due);
    while (passesDone < due && Alive()) {
        ShowPass(passesDone++, length);
        if (Alive()) Run(onPassComplete, "a tween's pass");
        if (passesDone != passes && loop != Loop::Yoyo) Attempt([this] { Rewind(); });
    }
    // With length 0.5 and time 1.2, two passes end above and pass 2 is shown at 0.2.
    if (due != passes && length > Tolerance) ShowPass(due, due > 0 ? time - due * length : time);
}

void TweenPlayer::ShowPass(int pass, double time) {
    // With length 0.5, time 0.1 of pass 1 shows 0.4.
    if (loop == Loop::Yoyo && pass % 2 == 1) time = length - time;
    Attempt([&] { Show(time, pass); });
    if (Alive()) Run(onUpdate, "a tween's update");
}

void TweenPlayer::End(bool completing) {
    if (ended) return;
    // Set before any callback runs, so that a Kill from inside one returns at once.
    ended = true;
    Retire();
    if (completing && !completionRan) Run(onComplete, "a tween's completion");
    KillParts();
    Run(onKill, "a tween's kill step");
}

void TweenPlayer::Run(Callback& callback, const char* step) {
    if (!callback || !SubjectsExist()) return;
    // Taken out while it runs, since it may replace itself.
    Callback running = std::exchange(callback, nullptr);
    // The result is ignored: unlike in Attempt, a failure here does not kill the tween.
    Guarded(Resolve(owner.value_or(subject)), step, running);
    if (!callback) callback = std::move(running);
}

}  // namespace engine::detail
