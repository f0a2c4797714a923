/*
 * Splits a strike into a pooled widget that crosses the screen and an effect that lands in the
 * world when the widget's tween completes. FireRocket and FireZoneShot go through Shoot, while
 * FlyAirRaid sends a plane whose update callback calls DropBomb for one point after another.
 * ScreenPoint turns world points into places for the flight, and the callbacks keep copies of the
 * world point and the settings, so a strike outlives the call that began it.
 */
#include "pipe_board/specials/air_strikes.h"

#include <cmath>
#include <deque>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/pool/object_pool_manager.h"
#include "foundation/sound/audio_manager.h"
#include "game_data/constants/game_sounds.h"
#include "pipe_board/specials/blast.h"
#include "pipe_board/specials/pipe_fire_ability.h"
#include "pipe_board/specials/pipe_poison_ability.h"
#include "pipe_board/specials/special_targets.h"

namespace game {

using namespace engine;

namespace {

constexpr float ExplosionScale = 2;
constexpr float ShotTurnSeconds = 0.5f;
constexpr float ShotSeconds = 1;
constexpr float BombTurnSeconds = 0.2f;
constexpr float BombSeconds = 0.5f;
constexpr float FlightSeconds = 4;
/// How far before its target the plane's first bomb lands.
constexpr float FirstBombLead = 2;
/// In screen units: the plane lets go of a bomb this far before it is over the point.
constexpr float DropReach = 200;

// Drops the depth that ScreenPoint leaves in z, so that a widget starts at z 0.
Vec3 Flat(Vec3 screenPoint) {
    return {screenPoint.x, screenPoint.y, 0};
}

// Empty without a layer. A pooled copy may still have tweens from an earlier flight, which would
// pull it off course, so they are stopped before the caller adds its own.
Ref<SceneObject> SpawnFlyer(Template original, Ref<SceneObject> layer, Vec3 at,
                            Quat rotation = NoRotation) {
    if (!layer) return {};
    const auto flyer = ObjectPoolManager::Spawn(original, Flat(at), rotation, *layer);
    if (flyer) KillTweensOf(*flyer);
    return flyer;
}

/// Turns the flyer's nose to the way from `aimFrom` to `end` while it moves to `end`. It then
/// returns to the pool.
Tween FlyTo(SceneObject& flyer, Vec2 aimFrom, Vec2 end, float turnSeconds, float seconds,
            std::function<void()> onArrival) {
    const Vec2 way = end - aimFrom;
    // The nose points down at rotation 0, hence the 90: a way to the right has angle 0 and needs a
    // turn of 90, and a way straight down has angle -90 and needs none.
    TweenRotate(flyer, Vec3{0, 0, glm::degrees(std::atan2(way.y, way.x)) + 90}, turnSeconds);
    return TweenMove(flyer, Vec3{end, 0}, seconds)
        .OnComplete([&flyer, onArrival = std::move(onArrival)] {
            onArrival();
            ObjectPoolManager::Unspawn(flyer);
        });
}

// If no widget can be spawned, `onArrival` never runs and the strike has no effect. The delay
// holds back the move alone: at 0.2 the turn still ends after 0.5 seconds, and the shot lands
// after 1.2.
void Shoot(const Launch& launch, Vec3 target, std::function<void()> onArrival) {
    const auto shot = SpawnFlyer(launch.projectile, launch.layer, launch.origin, launch.rotation);
    if (!shot) return;
    PlaySfx(GameSFX::ROCKET_LAUNCH);
    const Vec2 end{ScreenPoint(target)};
    FlyTo(*shot, Vec2{launch.aimFrom}, end, ShotTurnSeconds, ShotSeconds, std::move(onArrival))
        .Delayed(launch.delay)
        .Eased(Ease::InCubic);
}

void Detonate(const Blast& blast, Vec3 point) {
    DamageCreepsWithin(point, blast.radius, blast.damage);
    ShowExplosion(blast.explosion, point, ExplosionScale);
    PlaySfx(GameSFX::ROCKET_EXPLODE);
}

void LayZone(const Zone& zone, Vec3 point) {
    const auto area = ObjectPoolManager::Spawn(zone.area, point);
    if (!area) return;
    if (const auto fire = area->Get<PipeFireAbility>()) fire->Setup(zone.damage, zone.duration);
    if (const auto gas = area->Get<PipePoisonAbility>()) gas->Setup(zone.damage, zone.duration);
}

// Three bombs with a spacing of 3 and a target z of 10 fall at z 8, 11 and 14. A count of 0 gives
// an empty queue.
std::deque<Vec3> BombPoints(const AirRaid& raid, Vec3 target) {
    std::deque<Vec3> points;
    for (int k = 0; k < raid.bombCount; ++k) {
        points.emplace_back(target.x, 0, target.z + raid.spacing * k - FirstBombLead);
    }
    return points;
}

}  // namespace

void DropBomb(const AirRaid& raid, Vec2 from, Vec2 onScreen, Vec3 point) {
    const auto bomb = SpawnFlyer(raid.bomb, raid.layer, Vec3{from, 0});
    if (!bomb) return;
    bomb->SetAsFirstSibling();
    const auto onArrival = [blast = raid.blast, point] { Detonate(blast, point); };
    FlyTo(*bomb, from, onScreen, BombTurnSeconds, BombSeconds, onArrival).Eased(Ease::InQuad);
}

// Without a main camera the result is the origin, not an error.
Vec3 ScreenPoint(Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreen(worldPoint) : Vec3{0};
}

void FireRocket(const Launch& launch, Vec3 target, const Blast& blast) {
    Shoot(launch, target, [blast, target] { Detonate(blast, target); });
}

void FireZoneShot(const Launch& launch, const Zone& zone) {
    const UnitList creeps = LiveCreeps();
    if (creeps.empty()) return;
    // Chosen once, at launch: the zone is laid here even if the creeps have moved by the time the
    // shot lands.
    const Vec3 target = NearestWalk(creeps);
    Shoot(launch, target, [zone, target] { LayZone(zone, target); });
}

void FlyAirRaid(const AirRaid& raid) {
    const UnitList creeps = LiveCreeps();
    if (creeps.empty()) return;
    const Vec3 start = ScreenPoint({0, raid.height, LaneStartZ});
    const auto plane = SpawnFlyer(raid.plane, raid.layer, start);
    if (!plane) return;
    PlaySfx(GameSFX::PLANE_FLY);

    // The queue belongs to the callback and shrinks from update to update, which is why the lambda
    // is mutable. At most one bomb falls in an update.
    auto dropWhenNear = [raid, plane, altitude = start.y,
                         points = BombPoints(raid, NearestWalk(creeps))]() mutable {
        if (points.empty()) return;
        Vec3 overPoint = ScreenPoint(points.front());
        // The ground shows at another height than the plane, so the plane's own starting height is
        // used to keep that gap out of the distance.
        overPoint.y = altitude;
        if (Distance(plane->Position(), overPoint) > DropReach) return;
        // The bomb heads for the true place of the ground point on the screen, not for
        // `overPoint`.
        DropBomb(raid, Vec2{plane->Position()}, Vec2{ScreenPoint(points.front())}, points.front());
        points.pop_front();
    };
    TweenMove(*plane, ScreenPoint({0, raid.height, LaneEndZ}), FlightSeconds)
        .Eased(Ease::Linear)
        .OnUpdate(std::move(dropWhenNear))
        .OnComplete([plane] { ObjectPoolManager::Unspawn(plane); });
}

}  // namespace game
