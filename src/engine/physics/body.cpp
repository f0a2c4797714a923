#include "engine/physics/body.h"

#include <vector>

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
    // A step is short and its memory is far away: its own fields, past its first line, and its
    // object's place, which for a child is the third line, with the world matrix. The list is
    // copied first so that those are asked for well ahead. A step moves its object and nothing
    // else, so no body joins or leaves meanwhile.
    static std::vector<Body*> due;
    due.clear();
    bodies.ForEach([](Body& body) { due.push_back(&body); }, [](const Body&) {},
                   [](const Body&) {});
    constexpr std::size_t FarAhead = 12;
    constexpr std::size_t NearAhead = 6;
    for (std::size_t i = 0, count = due.size(); i < count; ++i) {
        if (i + FarAhead < count) {
            const Body& far = *due[i + FarAhead];
            __builtin_prefetch(&far);
            __builtin_prefetch(&far.isKinematic);
            __builtin_prefetch(&far.skid);
        }
        if (i + NearAhead < count) {
            const auto* const object = reinterpret_cast<const char*>(&due[i + NearAhead]->Object());
            __builtin_prefetch(object);
            __builtin_prefetch(object + 128);
        }
        due[i]->Advance(seconds);
    }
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
