#include "people/Clips.h"

#include <map>

#include "core/Math.h"
#include "people/Rig.h"

namespace lumora::assetgen {
namespace {

constexpr float Sides[] = {1, -1};

/// One instant of a clip: the turn of each moved joint against its parent.
struct Pose {
    std::map<std::string, Quat> turns;
    std::optional<Point> hips;
};

float Wave(float phase) {
    return std::sin(2 * Pi * phase);
}

/// Angles given for the +x half of the body, for either half.
Quat SidedTurn(float side, float pitch, float yaw, float roll) {
    return Euler(pitch, yaw * side, roll * side);
}

/// Two bones in a row, by the joints at their ends.
struct Chain {
    std::string upper, lower, end;
    Vec3 restBend;  ///< Where the knee or elbow points at rest.
};

/// Bends a chain so that its end lies `reach` from its start and its middle joint points toward `bend`, both in the
/// space of the chain's parent. Returns the turn of the lower bone in that space.
Quat Reach(Pose& pose, const Chain& chain, Vec3 reach, Vec3 bend) {
    const Vec3 upperRest = RestPoint(chain.lower) - RestPoint(chain.upper);
    const Vec3 lowerRest = RestPoint(chain.end) - RestPoint(chain.lower);
    const float a = Length(upperRest);
    const float b = Length(lowerRest);
    const float distance = std::min(Length(reach), (a + b) * .999f);
    const Vec3 along = Normalized(reach);
    const Vec3 out = Normalized(ProjectOnPlane(bend, along));
    const float run = (a * a - b * b + distance * distance) / (2 * distance);
    const Vec3 middle = along * run + out * std::sqrt(a * a - run * run);

    const auto aim = [&](Vec3 rest, Vec3 posed) {
        return LookRotation(posed, Cross(along, out)) * Inverse(LookRotation(rest, Cross(rest, chain.restBend)));
    };
    const Quat upper = aim(upperRest, middle);
    const Quat lower = aim(lowerRest, along * distance - middle);
    pose.turns[chain.upper] = upper;
    pose.turns[chain.lower] = Inverse(upper) * lower;
    return lower;
}

struct Foot {
    Point ankle;        ///< In the figure's space.
    float pitch = 0;    ///< Positive lifts the heel.
    float toeBend = 0;  ///< Keeps the toes on the ground under a lifted heel.
};

/// The hips must be posed first.
void PlaceFoot(Pose& pose, float side, const Foot& foot) {
    const Chain leg{Sided("Thigh", side), Sided("Shin", side), Sided("Foot", side), Axis::Forward};
    const Quat toHips = Inverse(pose.turns.at(RootJoint));
    const Vec3 reach = toHips * (foot.ankle - *pose.hips) - (RestPoint(leg.upper) - RestPoint(RootJoint));
    const Quat shin = Reach(pose, leg, reach, toHips * Axis::Forward);
    pose.turns[leg.end] = Inverse(shin) * toHips * Euler(foot.pitch, 0, 0);
    pose.turns[Sided("Toe", side)] = Euler(-foot.toeBend, 0, 0);
}

/// `wrist` is given for the +x arm, in the figure's space with the trunk at rest.
void PlaceHand(Pose& pose, float side, Point wrist) {
    const Chain arm{Sided("UpperArm", side), Sided("Forearm", side), Sided("Hand", side), Axis::Back};
    wrist.x *= side;
    Reach(pose, arm, wrist - RestPoint(arm.upper), {side * .35f, -.3f, -1});
    pose.turns[Sided("Shoulder", side)] = NoRotation;
    pose.turns[arm.end] = SidedTurn(side, 0, -15, -8);
}

/// An arm by the side, swung forward by `swing` and bent at the elbow by `bend`.
void HangArm(Pose& pose, float side, float swing, float bend) {
    pose.turns[Sided("Shoulder", side)] = SidedTurn(side, 0, 0, -7);
    pose.turns[Sided("UpperArm", side)] = SidedTurn(side, -swing, 0, -71);
    pose.turns[Sided("Forearm", side)] = SidedTurn(side, 0, -bend, -4);
    pose.turns[Sided("Hand", side)] = SidedTurn(side, 0, 0, -8);
}

/// Spreads a lean and a twist over the spine; the head turns by `look` on top of them.
void BendTrunk(Pose& pose, float lean, float twist, Vec2 look) {
    for (const char* joint : {"Spine", "Chest", "UpperChest"}) pose.turns[joint] = Euler(lean / 3, twist / 3, 0);
    for (const char* joint : {"Neck", "Head"}) pose.turns[joint] = Euler(look.x / 2, look.y / 2, 0);
}

/// A way of moving forward. In all of them the +x foot is in the middle of its stance a quarter into the cycle, so
/// that they blend.
struct Gait {
    float speed, seconds;
    float stance;       ///< The share of the cycle that a foot spends on the ground.
    float landing;      ///< How far ahead of the hips the foot comes down.
    float strikePitch;  ///< Of the foot as it lands,
    float pushPitch;    ///< and as it leaves.
    float lift;         ///< Of the swinging foot.
    float overswing;    ///< How far the foot trails after leaving and reaches before landing.
    float crouch;       ///< Of the hips, on average.
    float bob;          ///< Rise of the hips over the planted foot; negative when they sink onto it.
    float lean, armSwing, elbowBend;
};

constexpr Gait Walk{.speed = 1.6f,
                    .seconds = 1,
                    .stance = .52f,
                    .landing = .35f,
                    .strikePitch = -18,
                    .pushPitch = 48,
                    .lift = .06f,
                    .overswing = .5f,
                    .crouch = .04f,
                    .bob = .026f,
                    .lean = 3,
                    .armSwing = 24,
                    .elbowBend = 20};
constexpr Gait Run{.speed = 5.5f,
                   .seconds = .68f,
                   .stance = .23f,
                   .landing = .32f,
                   .strikePitch = -8,
                   .pushPitch = 58,
                   .lift = .3f,
                   .overswing = 1.5f,
                   .crouch = .055f,
                   .bob = -.028f,
                   .lean = 9,
                   .armSwing = 42,
                   .elbowBend = 82};

/// The foot on the ground, rolling from heel to toe while `progress` runs from 0 to 1.
Foot PlantedFoot(const Gait& gait, float side, float progress) {
    constexpr Vec3 AnkleToHeel{0, -.08f, -.06f};
    const Point rest = RestPoint(Sided("Foot", side));
    const float pitch = gait.strikePitch * Square(InverseLerp(.25f, 0, progress)) +
                        gait.pushPitch * Square(InverseLerp(.45f, 1, progress));
    const Vec3 pivot = pitch < 0 ? AnkleToHeel : RestPoint(Sided("Toe", side)) - rest;
    const float ahead = gait.landing - progress * gait.stance * gait.seconds * gait.speed;
    return {rest + Axis::Forward * ahead + pivot - Euler(pitch, 0, 0) * pivot, pitch, std::max(pitch, 0.f)};
}

Foot SwingingFoot(const Gait& gait, float side, float progress) {
    const Foot from = PlantedFoot(gait, side, 1);
    const Foot to = PlantedFoot(gait, side, 0);
    const float eased = SmoothStep(progress);
    Point ankle = Lerp(from.ankle, to.ankle, eased);
    ankle.y += gait.lift * std::sin(Pi * std::pow(progress, .8f));
    ankle.z -= gait.overswing * progress * (1 - progress) * (1 - 2 * progress);
    return {ankle, Lerp(from.pitch, to.pitch, eased), from.toeBend * InverseLerp(.3f, 0, progress)};
}

Pose Stride(const Gait& gait, float phase) {
    const float leftLead = Wave(phase + .25f);
    const float overFoot = Wave(2 * phase - .25f);
    Pose pose;
    pose.hips = RestPoint(RootJoint) + Vec3(.012f * Wave(phase), gait.bob * overFoot - gait.crouch, 0);
    pose.turns[RootJoint] = Euler(gait.lean / 3, -7 * leftLead, 0);
    BendTrunk(pose, gait.lean, 13 * leftLead, {-gait.lean, -6 * leftLead});
    for (const float side : Sides) {
        const float sinceLanding = Repeat(phase - .25f * side + gait.stance / 2, 1);
        PlaceFoot(pose, side,
                  sinceLanding < gait.stance ? PlantedFoot(gait, side, sinceLanding / gait.stance)
                                             : SwingingFoot(gait, side, InverseLerp(gait.stance, 1, sinceLanding)));
        const float forward = -side * leftLead;
        HangArm(pose, side, gait.armSwing * forward - gait.elbowBend / 6, gait.elbowBend + 10 * forward);
    }
    return pose;
}

Pose Idle(float phase) {
    const float breath = Wave(phase);
    Pose pose;
    pose.hips = RestPoint(RootJoint) + Vec3(.008f * Wave(phase + .25f), -.006f, 0);
    pose.turns[RootJoint] = NoRotation;
    BendTrunk(pose, 1.5f * breath, 0, {-1.5f * breath, 5 * Wave(phase + .1f)});
    for (const float side : Sides) {
        PlaceFoot(pose, side, {RestPoint(Sided("Foot", side)) + Vec3(side * .02f, 0, 0)});
        HangArm(pose, side, 1.5f * breath - 3, 15 + 2 * breath);
    }
    return pose;
}

Pose Carry(float) {
    Pose pose;
    for (const float side : Sides) PlaceHand(pose, side, {.33f, .98f, .28f});
    return pose;
}

/// One hand stirs or sweeps while the other steadies the work.
Pose Work(float phase) {
    Pose pose;
    BendTrunk(pose, 7 + 1.5f * Wave(phase), 4 * Wave(phase + .25f), {12, 0});
    PlaceHand(pose, 1, {.26f + .05f * Wave(phase + .25f), 1.07f, .3f + .05f * Wave(phase)});
    PlaceHand(pose, -1, {.1f, 1.09f + .015f * Wave(phase), .3f});
    return pose;
}

Clip Record(std::string name, float seconds, int steps, float scale, const std::function<Pose(float)>& poseAt) {
    std::map<std::string, Track> tracks;
    for (int step = 0; step <= steps; ++step) {
        const Pose pose = poseAt(static_cast<float>(step % steps) / steps);
        for (const auto& [joint, turn] : pose.turns) tracks[joint].rotations.push_back(glm::normalize(turn));
        if (pose.hips) tracks[RootJoint].positions.push_back(*pose.hips * scale);
    }
    Clip clip{std::move(name), seconds, {}};
    for (auto& [joint, track] : tracks) {
        track.node = joint;
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

std::vector<Clip> PersonClips(float scale) {
    return {
        Record("idle", 4, 16, scale, Idle),
        Record("walk", Walk.seconds * scale, 40, scale, [](float phase) { return Stride(Walk, phase); }),
        Record("run", Run.seconds * scale, 48, scale, [](float phase) { return Stride(Run, phase); }),
        Record("carry", 1, 1, scale, Carry),
        Record("work", 1.2f, 16, scale, Work),
    };
}

}  // namespace lumora::assetgen
