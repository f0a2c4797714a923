/*
 * Computes the rotations, wrapping, rounding and noise of gameplay, keeping no state between
 * calls. The rotation functions build on `Normalized`, which gives exactly zero for a vector
 * without a usable direction; they compare with that zero to choose a fallback. Angles pass
 * between functions in degrees and become radians only around the trigonometry.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Also decides when two directions count as parallel, since the cross product of unit vectors
// shrinks with the angle between them.
constexpr float ShortestLength = 1e-5f;

int Saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    // A NaN would pass through the clamp, and converting it to `int` is undefined.
    if (std::isnan(whole)) return 0;
    // Clamped as `double`, which holds both limits of `int` exactly; `float` would round the upper
    // one out of range.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

/// Within 0..360. What is a whole degree but for a quaternion's rounding becomes that degree,
/// because the game compares and truncates headings.
float Heading(double radians) {
    double degrees = glm::degrees(radians);
    const double whole = std::round(degrees);
    // A yaw of -90.00001 becomes -90 and then 270. Without this step, -0.0004 would end as
    // 359.9996 and truncate to 359 instead of 0.
    if (std::abs(degrees - whole) < 1e-3) degrees = whole;
    return static_cast<float>(std::fmod(degrees + 360, 360));
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // `direction` must have length 1. Near the vertical, `Up` would leave almost nothing once its
    // part along `direction` is removed, hence the other hint.
    const Vec3 hint = std::abs(direction.y) < 0.999f ? Up : Right;
    return Normalized(hint - direction * glm::dot(hint, direction));
}

/// The slope of the noise at a lattice point, times the offset from that point.
float NoiseGradient(int column, int row, int stepX, int stepY, Vec2 within) {
    // Column 4 with step 1 hashes like column 5 with step 0, so neighbouring cells agree on their
    // shared corners. Unsigned sums wrap at the largest column instead of overflowing.
    std::uint32_t hash = (static_cast<std::uint32_t>(column) + stepX) * 0x9E3779B1u ^
                         (static_cast<std::uint32_t>(row) + stepY) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    const float angle = static_cast<float>(hash >> 24) * (2 * Pi / 256);
    return glm::dot(Vec2{std::cos(angle), std::sin(angle)}, within - Vec2(stepX, stepY));
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

// Default bounds are a point at the origin, which would stay inside the union; start from the
// first real box.
void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center{matrix * Vec4(Center(), 1)};
    const Vec3 half = Size() / 2.0f;
    Vec3 reach{0};
    // Absolute columns give the farthest that a corner can reach. Half sizes (2, 1, 1) turned 90
    // degrees about y reach (1, 1, 2).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down wraps negatives upward: -30 in 360 gives 330. A tiny negative value can round
    // to `length` itself.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, which moves away from `to` and would otherwise
    // divide by zero at equal points.
    if (distance <= maxStep || distance == 0) return to;
    return from + (to - from) / distance * maxStep;
}

int RoundToInt(float value) {
    return Saturated(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturated(std::floor(value));
}

int CeilToInt(float value) {
    return Saturated(std::ceil(value));
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > ShortestLength ? vector / length : Vec3{0};
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, returned as -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Angle(Vec3 a, Vec3 b) {
    if (a == Vec3{0} || b == Vec3{0}) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180, where an arccosine loses digits.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the turn
    // of at most 180.
    return glm::degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return glm::dot(glm::cross(from, to), axis) < 0 ? -angle : angle;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

// Undoes the order used by `Euler`, though not always with the same numbers: pitch stays within 90
// degrees of level, so (100, 0, 0) returns as (80, 180, 180).
Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = basis[0], up = basis[1], forward = basis[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = Heading(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll share an axis: yaw takes the whole turn.
    if (level < 1e-4) return {pitch, Heading(std::atan2(-right.z, right.x)), 0};
    return {pitch, Heading(std::atan2(forward.x, forward.z)), Heading(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    if (degrees == 0 || direction == Vec3{0}) return NoRotation;
    return Quat(glm::angleAxis(glm::radians<double>(degrees), glm::dvec3(direction)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return NoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward` and cannot fix the roll, so the shortest turn is taken.
    if (x == Vec3{0}) return FromToRotation(Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(a, b));
    if (axis != Vec3{0}) return AngleAxis(Angle(a, b), axis);
    // No axis means equal, opposite or zero vectors. Only opposite ones have a negative dot
    // product, and any perpendicular serves for their half turn.
    return glm::dot(a, b) < 0 ? AngleAxis(180, AnyPerpendicular(a)) : NoRotation;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here before the division. A negative maximum leaves `from` in place,
    // because `Slerp` clamps the fraction to 0.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    return RotateTowards(NoRotation, FromToRotation(from, to), maxDegrees) * from;
}

float PerlinNoise(float x, float y) {
    const int column = FloorToInt(x), row = FloorToInt(y);
    const Vec2 within = glm::fract(Vec2{x, y});
    // This curve is flat at both ends, so slopes match across cell borders. At whole coordinates
    // the noise is exactly 0.5.
    const Vec2 fade = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    const auto alongRow = [&](int stepY) {
        return LerpUnclamped(NoiseGradient(column, row, 0, stepY, within),
                             NoiseGradient(column, row, 1, stepY, within), fade.x);
    };
    // Unit gradients reach at most 1 / sqrt(2) to either side.
    return Clamp01(0.5f + LerpUnclamped(alongRow(0), alongRow(1), fade.y) / std::sqrt(2.0f));
}

}  // namespace engine
