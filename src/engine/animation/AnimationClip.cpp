/*
 * Works out where a joint stands at a given time and how two such poses mix. Sample looks up each
 * part of the pose in its own keys, and Blend weighs whole poses against each other with the same
 * Mix functions.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace lumora::engine {
namespace {

Vec3 Mix(Vec3 from, Vec3 to, float weight) {
    return Lerp(from, to, weight);
}

/// Neighbouring poses lie close, where a normalised straight blend is as good as a spherical one and much cheaper.
Quat Mix(Quat from, Quat to, float weight) {
    // A quaternion and its negative are the same rotation, so the sign turns the blend to the
    // shorter way round.
    return glm::normalize(from * (1 - weight) + to * (weight * Sign(glm::dot(from, to))));
}

template <class T>
T ValueAt(const Keys<T>& keys, float seconds, const T& otherwise) {
    if (keys.values.empty()) return otherwise;
    // The first key later than `seconds`; this needs rising times. With keys at 0, 1 and 2, 1.5
    // gives 2 and blends the last two values halfway.
    const std::size_t next = std::ranges::upper_bound(keys.times, seconds) - keys.times.begin();
    if (next == 0) return keys.values.front();
    if (next == keys.times.size() || keys.stepped) return keys.values[next - 1];
    return Mix(keys.values[next - 1], keys.values[next], InverseLerp(keys.times[next - 1], keys.times[next], seconds));
}

}  // namespace

JointPose Blend(const JointPose& from, const JointPose& to, float weight) {
    if (weight >= 1) return to;
    return {Mix(from.position, to.position, weight), Mix(from.rotation, to.rotation, weight),
            Mix(from.scale, to.scale, weight)};
}

JointPose AnimationTrack::Sample(float seconds, JointPose pose) const {
    return {ValueAt(positions, seconds, pose.position), ValueAt(rotations, seconds, pose.rotation),
            ValueAt(scales, seconds, pose.scale)};
}

}  // namespace lumora::engine
