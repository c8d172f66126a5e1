#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace lumora::engine {

/// A node's place in its parent's space.
struct JointPose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    bool operator==(const JointPose&) const = default;
};

JointPose Blend(const JointPose& from, const JointPose& to, float weight);

/// Values at rising times, one for each. Before the first and after the last, that value holds.
template <class T>
struct Keys {
    std::vector<float> times;  ///< Seconds.
    std::vector<T> values;
    bool stepped = false;  ///< Each value holds until the next instead of blending into it.
};

/// The motion of one joint.
struct AnimationTrack {
    int joint = 0;  ///< Index into the animator's joints.
    Keys<Vec3> positions;
    Keys<Quat> rotations;
    Keys<Vec3> scales;

    /// `pose` with those of its parts replaced that the track has keys for.
    JointPose Sample(float seconds, JointPose pose) const;
};

/// A looping motion. It leaves alone the joints that it has no track for, so a clip of the arms can play over a walk.
struct AnimationClip {
    std::string name;
    float duration = 0;  ///< Seconds.
    std::vector<AnimationTrack> tracks;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace lumora::engine
