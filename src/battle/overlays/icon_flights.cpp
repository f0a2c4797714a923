/*
 * Launches icons from a widget and reports their arrival. `FlyMany` staggers calls to `Fly`, each
 * of which runs a burst followed by a flight and ends in `Arrive`, where the callback and the
 * bounce happen.
 */
#include "battle/overlays/icon_flights.h"

#include "battle/flow/game_prefab_utils.h"
#include "engine/tween/tweens.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/pool/object_pool_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float BurstSeconds = 0.5f;
constexpr float SecondsBetweenIcons = 0.05f;

}  // namespace

void IconFlights::Fly(Template icon, Widget start, Widget target, std::function<void()> onArrival,
                      float endScale, float radius) {
    if (!start || !target) return;
    const Widget item = ObjectPoolManager::Spawn(icon, start->Position(), NoRotation,
                                                 *GamePrefabUtils::Instance()->contentCollectItem);
    if (!item) return;
    item->SetLocalScale(0);
    const Vec3 scattered = GameUtils::GetRandomPointOnCircle(start->Position(), radius);
    // The growth and the scatter run together, then the flight follows: 0.5 + 0.5 seconds by
    // default. The target's position is read now, so a target that moves later is not followed.
    Sequence(*this)
        .Append(TweenScale(*item, endScale, BurstSeconds))
        .Join(TweenMove(*item, scattered, BurstSeconds).Eased(Ease::OutBack))
        .Append(TweenMove(*item, target->Position(), timeCollectGold).Eased(Ease::InBack))
        .OnComplete([this, item, target, onArrival] {
            ObjectPoolManager::Unspawn(item);
            Arrive(target, onArrival);
        });
}

void IconFlights::Arrive(Widget target, const std::function<void()>& onArrival) {
    // A bounce cut short leaves its widget at an odd size, so the scale is reset before the next
    // one starts.
    if (bouncing.IsActive()) {
        bouncing.Kill();
        if (bounced) bounced->SetLocalScale(1);
    }
    if (onArrival) onArrival();
    bounced = target;
    if (target) bouncing = TweenPunchScale(*target, bounce, bounceSeconds, vibrato);
}

void IconFlights::FlyMany(Template icon, int value, Widget start, Widget target, int count,
                          std::function<void(int)> onArrival, float radius) {
    const auto reportShare = [=] {
        if (onArrival) onArrival(value / count);
    };
    // With a `count` of 0 nothing launches, so the division above is never reached. Three icons
    // start at 0, 0.05 and 0.1 seconds.
    for (int i = 0; i < count; ++i) {
        DelayedCall(*this, SecondsBetweenIcons * i, [=, this] {
            Fly(icon, start, target, reportShare, 1, radius);
        }).InRealTime();
    }
}

}  // namespace game
