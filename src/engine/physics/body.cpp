#include "engine/physics/body.h"

namespace engine {
namespace {

constexpr float GroundFriction = 0.6f;

ActiveList<Body> bodies;

}  // namespace

void Body::SetVelocity(Vec3 unitsPerSecond) {
    velocity = unitsPerSecond;
    skid = Vec3{0};
}

void Body::AddExplosionImpulse(float impulse, Vec3 origin, float radius) {
    const Vec3 away = Position() - origin;
    if (isKinematic || mass <= 0 || !(Length(away) < radius)) return;
    const Vec3 direction = Normalized(away) == Vec3{0} ? Up : Normalized(away);
    const Vec3 kick = direction * (impulse / mass * (1 - Length(away) / radius));
    velocity.y += kick.y;
    skid += OnGround(kick);
}

void Body::OnEnable() {
    bodies.Add(*this, place);
}

void Body::OnDisable() {
    bodies.Remove(place);
    SetVelocity(Vec3{0});
}

void Body::AdvanceAll(float seconds) {
    if (seconds <= 0) return;
    // A step reads the body's own fields, past its first line, and its object's place: for a
    // child that is the third line, where the world matrix is kept.
    bodies.ForEach([seconds](Body& body) { body.Advance(seconds); },
                   [](const Body& body) {
                       __builtin_prefetch(&body);
                       __builtin_prefetch(&body.isKinematic);
                       __builtin_prefetch(&body.skid);
                   },
                   [](const Body& body) {
                       const auto* const object = reinterpret_cast<const char*>(&body.Object());
                       __builtin_prefetch(object);
                       __builtin_prefetch(object + 128);
                   });
}

void Body::Advance(float seconds) {
    if (isKinematic || (!useGravity && Velocity() == Vec3{0})) return;
    if (useGravity) velocity.y -= Gravity * seconds;

    const Vec3 from = Position();
    Vec3 to = from + Velocity() * seconds;
    if (useGravity && to.y <= 0) {
        to.y = 0;
        velocity.y = 0;
    }
    if (to.y <= 0) skid = MoveTowards(skid, Vec3{0}, GroundFriction * Gravity * seconds);
    if (to != from) Object().SetPosition(to);
}

}  // namespace engine
