/*
 * Solves the triangle of shoulder, elbow and hand by the law of cosines, then turns the two bones
 * onto it. Only rotations are written; bone lengths are read from the current pose.
 */
#include "world/ArmSolver.h"

#include "engine/scene/Node.h"

namespace lumora {
namespace {

constexpr float Negligible = 0.001f;

/// Square to the reach, and as near the hint as that allows.
Vec3 BendDirection(Vec3 reach, Vec3 hint) {
    // A candidate parallel to the reach projects to almost nothing. If up fails too, the reach is
    // vertical and the right axis is square to it.
    for (const Vec3 candidate : {hint, Axis::Up}) {
        const Vec3 bend = ProjectOnPlane(candidate, reach);
        if (LengthSquared(bend) >= Negligible) return Normalized(bend);
    }
    return Axis::Right;
}

void Aim(engine::Node& bone, Vec3 tip, Vec3 goal) {
    bone.SetRotation(RotationBetween(tip - bone.Position(), goal - bone.Position()) * bone.Rotation());
}

}  // namespace

void SolveArm(engine::Node& upper, engine::Node& lower, const engine::Node& hand, Vec3 target, Vec3 elbowHint) {
    const Vec3 shoulder = upper.Position();
    const float upperLength = Distance(shoulder, lower.Position());
    const float lowerLength = Distance(lower.Position(), hand.Position());
    if (upperLength <= Negligible || lowerLength <= Negligible) return;

    const float distance = Distance(shoulder, target);
    const Vec3 direction = distance > Negligible ? (target - shoulder) / distance : upper.Forward();
    // Keeps the triangle solvable: bones of 0.3 and 0.25 give a reach between 0.052 and about
    // 0.547.
    const float reach =
        Clamp(distance, std::abs(upperLength - lowerLength) + 0.002f, 0.995f * (upperLength + lowerLength));

    const float cosine =
        Clamp((Square(upperLength) + Square(reach) - Square(lowerLength)) / (2 * upperLength * reach), -1, 1);
    const Vec3 toElbow = direction * cosine + BendDirection(direction, elbowHint) * std::sqrt(1 - Square(cosine));
    // The upper bone goes first, since turning it moves the lower bone and hand whose positions
    // the second call reads.
    Aim(upper, lower.Position(), shoulder + toElbow * upperLength);
    Aim(lower, hand.Position(), shoulder + direction * reach);
}

}  // namespace lumora
