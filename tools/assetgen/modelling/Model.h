#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "modelling/Palette.h"
#include "modelling/Shape.h"

namespace lumora::assetgen {

/// A solid box in its node's space.
struct BoxCollider {
    Point center{0};
    glm::vec3 size{1};

    static BoxCollider Around(const Extent& bounds) { return {bounds.Center(), bounds.Size()}; }
};

/// The two joints that move a point of a skin, by their nodes' names.
struct Influence {
    std::string first;
    std::string second = first;
    float blend = 0;  ///< The share of `second`, 0 to 1.
};

/// A piece of a deforming surface, in the model's space and its rest pose.
struct SkinPart {
    Shape shape;
    std::function<Influence(Point)> influence;
};

/// A node of a model. Nodes rest unrotated and unscaled: turn the shape instead.
struct ModelNode {
    std::string name;
    Shape shape;        ///< In the node's own space; may be empty.
    Point position{0};  ///< In the parent's space.
    std::vector<BoxCollider> colliders;
    std::vector<std::string> components;  ///< Behaviours that the game attaches, by name.
    std::vector<SkinPart> skin;           ///< In place of `shape`, on at most one node, which lies at the origin.
    std::vector<ModelNode> children;
    float drawDistance = 0;  ///< Metres; 0 for a shape that is drawn however far away it is.
};

/// The motion of one node as evenly spaced keys from the clip's start to its end. Either list may be empty.
struct Track {
    std::string node;
    std::vector<glm::quat> rotations;
    Points positions;
};

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<Track> tracks;
};

/// A tree of named nodes in game space, all painted from the palette: `Model{{.name = "Bench", .shape = Bench()}}`.
struct Model {
    ModelNode root;
    std::string material = Palette::PropMaterial;
    std::string skeleton;  ///< The node that, with all below it, makes up the joints of the skin.
    std::vector<Clip> clips;
};

}  // namespace lumora::assetgen
