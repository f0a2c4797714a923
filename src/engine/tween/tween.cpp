/*
 * Turns each call on a tween handle into a lookup of its player and, when one is found, a field
 * write or an end. The setters return a handle on the same player, so calls chain, and a later one
 * overwrites what an earlier one stored in the same field. They play nothing themselves: the
 * scheduler's turn reads the fields later. A delayed call is a bare player whose completion is the
 * call.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tween_player.h"

namespace engine {
namespace {

using detail::TweenPlayer;

template <class Field, class Value>
Tween Set(Handle handle, Field TweenPlayer::*field, Value&& value) {
    if (TweenPlayer* player = TweenPlayer::Find(handle))
        player->*field = std::forward<Value>(value);
    return Tween(handle);
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    return Set(player, &TweenPlayer::ease, ease);
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    return Set(player, &TweenPlayer::overshoot, overshoot).Eased(ease);
}

Tween Tween::Delayed(float seconds) const {
    // A negative or NaN delay fails the comparison and becomes 0.
    return Set(player, &TweenPlayer::delay, seconds > 0 ? seconds : 0);
}

Tween Tween::Looped(int passes, Loop loop) const {
    Set(player, &TweenPlayer::loop, loop);
    // Looped(0) plays once and Looped(-3) for ever.
    return Set(player, &TweenPlayer::passes, passes < 0 ? Forever : std::max(passes, 1));
}

Tween Tween::InRealTime(bool real) const {
    return Set(player, &TweenPlayer::realTime, real);
}

Tween Tween::Relative() const {
    return Set(player, &TweenPlayer::relative, true);
}

Tween Tween::WithId(std::string_view id) const {
    // The player's string copies the text, so `id` need not outlive the call.
    return Set(player, &TweenPlayer::id, id);
}

Tween Tween::OwnedBy(const Entity& owner) const {
    return Set(player, &TweenPlayer::owner, owner.Id());
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return Set(player, &TweenPlayer::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Set(player, &TweenPlayer::onUpdate, std::move(callback));
}

Tween Tween::OnPassComplete(std::function<void()> callback) const {
    return Set(player, &TweenPlayer::onPassComplete, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Set(player, &TweenPlayer::onComplete, std::move(callback));
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return Set(player, &TweenPlayer::onKill, std::move(callback));
}

bool Tween::IsActive() const {
    return TweenPlayer::Find(player) != nullptr;
}

void Tween::Kill() const {
    if (TweenPlayer* found = TweenPlayer::Find(player)) found->Kill();
}

void Tween::Complete() const {
    if (TweenPlayer* found = TweenPlayer::Find(player)) found->Complete();
}

Tween DelayedCall(const Entity& owner, float seconds, std::function<void()> callback) {
    // Another OnComplete on the result replaces the call.
    return detail::Schedule(std::make_unique<TweenPlayer>(owner, seconds))
        .OnComplete(std::move(callback));
}

TweenList::TweenList(const TweenList& other) {
    // A list copied along with its entity starts empty, so the copy cannot kill the first one's
    // tweens.
    if (!detail::copyingEntities) tweens = other.tweens;
}

Tween TweenList::Add(Tween tween) {
    // Ended tweens are swept out only when the vector is full, before it would grow: with 4 places
    // and 3 ended, 1 stays and no memory is taken.
    if (tweens.size() == tweens.capacity()) {
        std::erase_if(tweens, [](const Tween& listed) { return !listed.IsActive(); });
    }
    tweens.push_back(tween);
    return tween;
}

void TweenList::KillAll() {
    // A kill step may add to the list.
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

}  // namespace engine
