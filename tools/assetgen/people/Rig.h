#pragma once

#include <string>
#include <string_view>

#include "modelling/Model.h"

/// The skeleton that all people share: 1.72 m tall, facing +z, in a T-pose. Joints ending in L lie at +x.
namespace lumora::assetgen {

inline constexpr const char* RootJoint = "Hips";

/// Where a joint rests in the space of a grown figure. Throws for an unknown name.
Point RestPoint(std::string_view joint);

/// The tree of joints for a figure of `scale` times a grown one's size.
ModelNode Skeleton(float scale);

/// The name of a paired joint on the +x (side 1) or the -x (side -1) half of the body.
std::string Sided(std::string_view joint, float side);

// How the skin follows the joints, by the part of the body that a point belongs to.

Influence FollowHead(Point point);
Influence FollowTorso(Point point);
Influence FollowArm(Point point);
Influence FollowLeg(Point point);
/// For cloth that hangs from the waist and is carried along by both legs.
Influence FollowSkirt(Point point);

}  // namespace lumora::assetgen
