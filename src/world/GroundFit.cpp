/*
 * Stands a vehicle on uneven ground in two passes. The first holds the points of its underside
 * level, samples the ground there and derives a capped tilt. The second samples again under the
 * tilted points, which have shifted sideways, and sets the height from them.
 */
#include "world/GroundFit.h"

#include <array>

namespace lumora {
namespace {

constexpr float MaxTilt = 18;
constexpr float TyreClearance = 0.025f;

enum Contact { RearLeft, RearRight, FrontLeft, FrontRight, Belly, ContactCount };
using Contacts = std::array<Vec3, ContactCount>;

Contacts ContactsOf(const Bounds& vehicle) {
    const Vec3 belly = WithY(vehicle.Center(), vehicle.min.y);
    const Vec3 right = Axis::Right * (0.73f * vehicle.Extents().x);
    const Vec3 ahead = Axis::Forward * (0.72f * vehicle.Extents().z);
    // The order must match `Contact`, whose names index this array in `UpOver`.
    return {belly - right - ahead, belly + right - ahead, belly - right + ahead, belly + right + ahead, belly};
}

/// The vehicle's up axis over these points of the ground.
Vec3 UpOver(const Contacts& surface) {
    const Vec3 forward = (surface[FrontLeft] + surface[FrontRight] - surface[RearLeft] - surface[RearRight]) / 2.f;
    const Vec3 right = (surface[RearRight] + surface[FrontRight] - surface[RearLeft] - surface[FrontLeft]) / 2.f;
    const Vec3 normal = Normalized(Cross(forward, right));
    const Vec3 up = normal * Sign(normal.y);
    if (LengthSquared(up) < 0.01f) return Axis::Up;
    // A steeper slope keeps its direction but stops at the limit: ground at 30 degrees tilts the
    // vehicle by 18.
    return Angle(Axis::Up, up) <= MaxTilt ? up : RotationAround(Normalized(Cross(Axis::Up, up)), MaxTilt) * Axis::Up;
}

}  // namespace

GroundedPose FitToGround(const Bounds& vehicle, Vec3 position, Vec3 heading,
                         const std::function<float(Vec3)>& groundHeight) {
    const Vec3 forward = LengthSquared(Flat(heading)) < 0.001f ? Axis::Forward : Normalized(Flat(heading));
    const Contacts contacts = ContactsOf(vehicle);

    const Quat level = LookRotation(forward);
    Contacts surface;
    for (int i = 0; i < ContactCount; ++i) {
        const Vec3 point = position + level * contacts[i];
        surface[i] = WithY(point, groundHeight(point));
    }
    const Vec3 up = UpOver(surface);
    const Quat rotation = LookRotation(ProjectOnPlane(forward, up), up);

    // The most demanding point decides: ground 1.0 under a point at 0.2 asks for 0.8, ground 0.5
    // under one at -0.4 asks for 0.9, so 0.9 wins. The belly counts too, so a crest between the
    // wheels also lifts the vehicle.
    float height = -Infinity;
    for (const Vec3& contact : contacts) {
        const Vec3 turned = rotation * contact;
        height = std::max(height, groundHeight(position + turned) - turned.y);
    }
    return {WithY(position, height + TyreClearance), rotation};
}

}  // namespace lumora
