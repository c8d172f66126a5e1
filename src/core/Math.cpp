/*
 * Works out scalar, angle, vector and rotation arithmetic and where rays meet shapes, from the
 * arguments alone. Two- and three-dimensional overloads share one template each. Angles wrap
 * through Repeat, and Normalized gives zero for a tiny vector, a case that RotationAround and
 * LookRotation test for.
 */
#include "core/Math.h"

namespace lumora {
namespace {

constexpr float ShortestLength = 1e-5f;

// Dividing by a length near zero would magnify rounding errors. A NaN length also gives zero.
template <class V>
V UnitOrZero(V v) {
    const float length = Length(v);
    return length > ShortestLength ? v / length : V(0);
}

template <class V>
V Limited(V v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

template <class V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    // A step of 2 over a gap of 8 covers a quarter of it. Testing for zero keeps a negative step
    // from dividing by it.
    return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

template <class V>
V NearestOnSegment(V point, V start, V end) {
    const float lengthSquared = LengthSquared(end - start);
    return lengthSquared > 0 ? Lerp(start, end, Dot(point - start, end - start) / lengthSquared) : start;
}

float WrapDegrees(float degrees) {
    // Adding 360 to a tiny negative angle can round to 360 itself, which must read 0.
    const float wrapped = Repeat(degrees, 360);
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // For -30 in 360 the floor is -1, which gives 330. The clamp catches rounding that lands just
    // outside; length must not be zero.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float weight) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(weight);
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Limited(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Limited(v, maxLength);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}
Vec2 ClosestPointOnSegment(Vec2 point, Vec2 start, Vec2 end) {
    return NearestOnSegment(point, start, end);
}
Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end) {
    return NearestOnSegment(point, start, end);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vec3 from, Vec3 to) {
    // Both carry the product of the two lengths as a factor, so atan2 needs no unit vectors.
    const float sine = Length(Cross(from, to)), cosine = Dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat RotationAround(Vec3 axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(float pitch, float yaw, float roll) {
    return Yaw(yaw) * RotationAround(Axis::Right, pitch) * RotationAround(Axis::Forward, roll);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * Axis::Right, up = rotation * Axis::Up, forward = rotation * Axis::Forward;
    const float level = Length(XZ(forward));
    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // These are the sine and cosine of roll, both times the cosine of pitch, which cancels out
    // while the view is not vertical.
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    const float pitch = std::atan2(-forward.y, level);
    return {WrapDegrees(Degrees(pitch)), WrapDegrees(Degrees(yaw)), WrapDegrees(Degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    if (z.y == 0 && up == Axis::Up) return Yaw(YawOf(z));
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // With forward along up, or up zero, no right-hand side is defined, so take the shortest turn.
    if (x == Vec3(0)) return RotationBetween(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // This is the half-angle quaternion but for its length. For opposite vectors it vanishes, so
    // those get a half turn about a perpendicular axis instead.
    if (cosine > -0.999999f) return glm::normalize(Quat(1 + cosine, Cross(a, b)));
    return RotationAround(ProjectOnPlane(std::abs(a.y) < 0.9f ? Axis::Up : Axis::Right, a), 180);
}

Quat Slerp(Quat from, Quat to, float weight) {
    return glm::normalize(glm::slerp(from, to, Clamp01(weight)));
}

float Angle(Quat from, Quat to) {
    const Quat turn = Inverse(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w picks the turn of 180 or
    // less.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports zero centre and extents, and would otherwise turn into a single point.
    if (Empty()) return {};
    const Vec3 center = TransformPoint(matrix, Center()), half = Extents();
    // A cube of half size 1 turned 45 degrees about y reaches 0.71 + 0.71, about 1.41, along x.
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

std::optional<float> RayMeetsTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = Cross(direction, ac);
    const float determinant = Dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec3 fromA = origin - a;
    const float u = Dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = Cross(fromA, ab);
    const float v = Dot(direction, up) / determinant;
    // u and v weigh b and c, leaving 1 - u - v for a, so a sum above 1 lies past edge bc.
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = Dot(ac, up) / determinant;
    return t >= 0 ? std::optional(t) : std::nullopt;
}

std::optional<float> RayMeetsBox(Vec3 origin, Vec3 direction, const Bounds& box) {
    if (box.Empty()) return std::nullopt;
    float enter = 0, exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by zero would give NaN for an origin on a face; such a ray only needs to start
        // between the two faces.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float near = (box.min[axis] - origin[axis]) / direction[axis];
        const float far = (box.max[axis] - origin[axis]) / direction[axis];
        // A negative direction swaps the two: from 6 going -1 into 2..4, near is 4 and far is 2.
        enter = std::max(enter, std::min(near, far));
        exit = std::min(exit, std::max(near, far));
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace lumora
