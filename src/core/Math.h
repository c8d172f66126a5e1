#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees unless a name says otherwise.
namespace lumora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

// Scalars

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// With crossed bounds the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::max(std::min(value, high), low);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// -1 below zero, else 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
constexpr float Square(float value) {
    return value * value;
}

/// Every blend clamps its weight to 0..1; `glm::mix` extrapolates.
constexpr float Lerp(float from, float to, float weight) {
    return from + (to - from) * Clamp01(weight);
}
/// Where `value` lies between the two, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 3x² − 2x³ of the clamped weight.
constexpr float SmoothStep(float weight) {
    const float x = Clamp01(weight);
    return x * x * (3 - 2 * x);
}
constexpr float SmoothStep(float from, float to, float weight) {
    return Lerp(from, to, SmoothStep(weight));
}
/// The blend weight that closes a gap at `rate` per second, whatever the frame time.
inline float EaseWeight(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

float MoveTowards(float current, float target, float maxStep);
/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);
/// The shortest turn from one heading to another, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float weight);
float MoveTowardsAngle(float current, float target, float maxStep);
/// Equal but for float rounding.
bool Approximately(float a, float b);

// Vectors

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(LengthSquared(v));
}
inline float Length(Vec3 v) {
    return std::sqrt(LengthSquared(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float weight) {
    return from + (to - from) * Clamp01(weight);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float weight) {
    return from + (to - from) * Clamp01(weight);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Zero for a length of 1e-5 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec2 ClosestPointOnSegment(Vec2 point, Vec2 start, Vec2 end);
Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end);
/// 0..180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
/// -180..180, positive where `RotationAround(axis, angle)` turns `from` toward `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// The ground plane

constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vec3 Flat(Vec3 v) {
    return WithY(v, 0);
}
constexpr Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}
constexpr Vec3 FromXZ(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}
/// The right-hand side of a horizontal direction.
constexpr Vec3 RightOf(Vec3 direction) {
    return {direction.z, 0, -direction.x};
}
inline float FlatDistance(Vec3 a, Vec3 b) {
    return Distance(XZ(a), XZ(b));
}
/// The heading of a direction, -180..180: 0 along +z, 90 along +x.
inline float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

// Rotations

Quat RotationAround(Vec3 axis, float degrees);
/// Applies roll about z, then pitch about x (positive looks down), then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
inline Quat Yaw(float degrees) {
    return RotationAround(Axis::Up, degrees);
}
/// Pitch, yaw and roll, each 0..360.
Vec3 EulerAngles(Quat rotation);
/// Turns +z onto `forward`; no rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat RotationBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
Quat Slerp(Quat from, Quat to, float weight);
float Angle(Quat from, Quat to);

// Matrices

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = NoRotation, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]);
}

/// An axis-aligned box. A new one is empty and grows around what it includes.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    /// Larger by `margin` on every side.
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// The box around this one's transformed corners.
    Bounds Transformed(const Mat4& matrix) const;

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Rays `origin` + t · `direction`, whose direction need not be of unit length; t is not negative.

/// Where the ray meets the triangle, from either side.
std::optional<float> RayMeetsTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c);
/// Where the ray enters the box: 0 from within it; none for an empty box.
std::optional<float> RayMeetsBox(Vec3 origin, Vec3 direction, const Bounds& box);

}  // namespace lumora
