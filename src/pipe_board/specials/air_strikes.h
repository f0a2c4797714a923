#pragma once

#include "engine/scene/scene_object.h"

/// The specials that fly across the screen and strike in the world. What flies is a pooled widget
/// whose nose points down. A strike needs nothing of whoever started it, and ends with its layer.
namespace game {

/// Where the main camera shows a point of the world, with its depth as z.
engine::Vec3 ScreenPoint(engine::Vec3 worldPoint);

struct Blast {
    engine::Template explosion;
    int damage = 0;
    float radius = 0;
};

/// A projectile's start.
struct Launch {
    engine::Template projectile;
    /// The widget under which it flies.
    engine::Ref<engine::SceneObject> layer;
    /// On the screen.
    engine::Vec3 origin{0};
    engine::Quat rotation = engine::NoRotation;
    /// Where it is aimed from: the piece that launches it.
    engine::Vec3 aimFrom{0};
    /// Seconds for which it only turns toward its target.
    float delay = 0.2f;
};

void FireRocket(const Launch& launch, engine::Vec3 target, const Blast& blast);

struct Zone {
    /// Carries a `PipeFireAbility` or a `PipePoisonAbility`.
    engine::Template area;
    int damage = 0;
    float duration = 0;
};

/// Shoots at the end of the `NearestWalk` and lays the zone there; nothing without a live creep.
void FireZoneShot(const Launch& launch, const Zone& zone);

struct AirRaid {
    engine::Template plane;
    engine::Template bomb;
    engine::Ref<engine::SceneObject> layer;
    /// Of the flight, in the world.
    float height = 0;
    int bombCount = 0;
    /// Between two bombs along the lane.
    float spacing = 0;
    Blast blast;
};

/// Flies down the lane and bombs a row of points that begins just before the end of the
/// `NearestWalk`; nothing without a live creep. A point that it never comes near gets no bomb.
void FlyAirRaid(const AirRaid& raid);

/// Lets a bomb fall from `from` to `onScreen`, where the screen shows `point` of the world. It goes
/// off at `point`.
void DropBomb(const AirRaid& raid, engine::Vec2 from, engine::Vec2 onScreen, engine::Vec3 point);

}  // namespace game
