#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Vectors, rotations and the small formulas of gameplay. The world is left-handed: x right, y up,
/// z forward. Angles are degrees; Euler angles apply z, then x, then y.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A rectangle given by its lower left corner and its size.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size / 2.0f; }
    /// The lower and left edges belong to the rectangle, the upper and right ones do not.
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    void Include(const Bounds& other);
    /// The smallest bounds around this box once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is kept within 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, within 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Halves go to the even neighbour. These three saturate, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// The vector without its height.
inline Vec3 OnGround(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The shortest turn between two headings, within -180..180.
float DeltaAngle(float from, float to);
/// Within 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// Each angle within 0..360. Whole quarter turns about one axis come back exact.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z toward `forward`. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
/// The short way round; `t` is kept within 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Turns `from` toward the direction of `to` and keeps its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

/// Smooth noise within 0..1, the same in every run.
float PerlinNoise(float x, float y);

}  // namespace engine
