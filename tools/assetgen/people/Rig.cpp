/*
 * Defines the shared skeleton as a flat table of rest points and decides which joints move each
 * point of the skin. `Skeleton` turns the table into a scaled tree, while the `Follow` functions
 * and `RestPoint` work in the unscaled space of a grown figure. The blends lie around the table's
 * joints, so moving a joint means moving its blend as well.
 */
#include "people/Rig.h"

#include <stdexcept>

#include "core/Math.h"

namespace lumora::assetgen {
namespace {

struct Joint {
    std::string_view name;
    std::string_view parent;
    Point rest;
};

// Rest points are absolute, not relative to the parent. The first entry must be the root, and a
// joint whose parent is misspelt is silently left out of the tree.
constexpr Joint Joints[] = {
    {"Hips", "", {0, .92f, 0}},
    {"Spine", "Hips", {0, 1.02f, 0}},
    {"Chest", "Spine", {0, 1.15f, 0}},
    {"UpperChest", "Chest", {0, 1.28f, 0}},
    {"Neck", "UpperChest", {0, 1.44f, 0}},
    {"Head", "Neck", {0, 1.52f, 0}},
    {"EyeL", "Head", {.035f, 1.59f, .09f}},
    {"EyeR", "Head", {-.035f, 1.59f, .09f}},
    {"ShoulderL", "UpperChest", {.05f, 1.38f, 0}},
    {"UpperArmL", "ShoulderL", {.18f, 1.38f, 0}},
    {"ForearmL", "UpperArmL", {.46f, 1.38f, 0}},
    {"HandL", "ForearmL", {.71f, 1.38f, 0}},
    {"ShoulderR", "UpperChest", {-.05f, 1.38f, 0}},
    {"UpperArmR", "ShoulderR", {-.18f, 1.38f, 0}},
    {"ForearmR", "UpperArmR", {-.46f, 1.38f, 0}},
    {"HandR", "ForearmR", {-.71f, 1.38f, 0}},
    {"ThighL", "Hips", {.09f, .88f, 0}},
    {"ShinL", "ThighL", {.09f, .48f, .01f}},
    {"FootL", "ShinL", {.09f, .08f, 0}},
    {"ToeL", "FootL", {.09f, .02f, .13f}},
    {"ThighR", "Hips", {-.09f, .88f, 0}},
    {"ShinR", "ThighR", {-.09f, .48f, .01f}},
    {"FootR", "ShinR", {-.09f, .08f, 0}},
    {"ToeR", "FootR", {-.09f, .02f, .13f}},
};

ModelNode Branch(const Joint& joint, const Point& parentRest, float scale) {
    // Positions become relative to the parent here: ShinL ends up at (0, -.4, .01) below ThighL,
    // or (0, -.296, .0074) at scale .74.
    ModelNode node{.name = std::string(joint.name), .position = (joint.rest - parentRest) * scale};
    for (const Joint& child : Joints) {
        if (child.parent == joint.name) node.children.push_back(Branch(child, joint.rest, scale));
    }
    return node;
}

}  // namespace

Point RestPoint(std::string_view joint) {
    const Joint* found = std::ranges::find(Joints, joint, &Joint::name);
    if (found == std::end(Joints)) throw std::invalid_argument("The rig has no joint " + std::string(joint) + ".");
    return found->rest;
}

ModelNode Skeleton(float scale) {
    return Branch(Joints[0], Point(0), scale);
}

std::string Sided(std::string_view joint, float side) {
    // Only the sign counts, so callers may pass a point's x; 0 goes to the left.
    return std::string(joint) + (side < 0 ? 'R' : 'L');
}

Influence FollowHead(Point) {
    return {"Head"};
}

Influence FollowTorso(Point point) {
    // Neighbouring bands share a joint, so that the skin does not tear where they meet: at 1.17
    // both sides give Chest alone.
    if (point.y > 1.44f) return {"UpperChest", "Head", InverseLerp(1.44f, 1.48f, point.y)};
    if (point.y > 1.17f) return {"Chest", "UpperChest", InverseLerp(1.17f, 1.33f, point.y)};
    return {"Hips", "Chest", InverseLerp(1, 1.17f, point.y)};
}

Influence FollowArm(Point point) {
    const float out = std::abs(point.x);
    // Both blends are centred on their joint, the elbow at .46 and the wrist at .71. The split at
    // .6 lies between them, where Forearm is common to both.
    if (out > .6f) return {Sided("Forearm", point.x), Sided("Hand", point.x), InverseLerp(.69f, .73f, out)};
    return {Sided("UpperArm", point.x), Sided("Forearm", point.x), InverseLerp(.42f, .5f, out)};
}

Influence FollowLeg(Point point) {
    const auto joint = [&](std::string_view name) { return Sided(name, point.x); };
    // The bounds run downwards, so the lower joint gains weight as y falls: at the knee, y = .48,
    // thigh and shin have half each. The toe test comes after the height tests, so that it sees
    // only points near the foot.
    if (point.y > .7f) return {"Hips", joint("Thigh"), InverseLerp(.96f, .8f, point.y)};
    if (point.y > .3f) return {joint("Thigh"), joint("Shin"), InverseLerp(.53f, .43f, point.y)};
    if (point.z > .1f) return {joint("Foot"), joint("Toe"), InverseLerp(.13f, .16f, point.z)};
    return {joint("Shin"), joint("Foot"), InverseLerp(.14f, .09f, point.y)};
}

Influence FollowSkirt(Point point) {
    if (point.y > .85f) return FollowLeg(point);
    // Blends across the gap between the legs instead of splitting at x = 0, so the cloth stays
    // whole when the legs part. At x = .04 the left leg has three quarters.
    const float left = InverseLerp(-.08f, .08f, point.x);
    return point.y > .4f ? Influence{"ThighR", "ThighL", left} : Influence{"ShinR", "ShinL", left};
}

}  // namespace lumora::assetgen
