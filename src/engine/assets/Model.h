#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace lumora::engine {

/// A collider that a model's node asks for, in that node's space.
struct ModelCollider {
    enum class Shape { Box, Capsule, Mesh };

    Shape shape = Shape::Box;
    Vec3 center{0};
    Vec3 size{1};
    float radius = 0.5f;
    float height = 2;
    bool trigger = false;
};

struct ModelNode {
    std::string name;
    int parent = -1;  ///< Index of an earlier node; -1 for the root.
    JointPose pose;
    MeshPtr mesh;                        ///< May be null.
    std::vector<MaterialPtr> materials;  ///< One for each sub-mesh.
    std::vector<int> bones;              ///< For a skinned mesh: the node of each bone.
    float drawDistance = Infinity;       ///< Of a rigid mesh.
    std::vector<ModelCollider> colliders;
    Json::Object components;  ///< The game's behaviours by name, each with its settings.
};

/// A tree of nodes to be copied into scenes. Copies share its meshes, materials and clips.
struct Model {
    /// Makes a copy as the last child of `parent`, with its renderers and colliders, an `Animator` on the root when it
    /// has clips or a skin, and those of its components that the scene's `ModelComponents` knows.
    Node& Instantiate(Node& parent, Vec3 localPosition = Vec3(0), Quat localRotation = NoRotation) const;

    const std::string& Name() const { return nodes.front().name; }
    /// Around every mesh at rest, in the root's space.
    Bounds LocalBounds() const;
    /// From each node's space to the root's, at rest.
    std::vector<Mat4> RestMatrices() const;
    /// The first box collider on the root, or null.
    const ModelCollider* RootBox() const;

    std::vector<ModelNode> nodes;  ///< In hierarchy order. The first is the root, which rests unmoved.
    ControllerPtr controller;      ///< Null without clips. Its tracks name joints by their index in `nodes`.
};

using ModelPtr = std::shared_ptr<const Model>;

/// The behaviours that a model may ask for by name: `scene.System<ModelComponents>()`.
class ModelComponents {
public:
    /// Called once the whole copy stands. A `JsonError` from it costs a warning and that one component.
    using Factory = std::function<void(Node& node, const Json& settings)>;

    void Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

    /// For a component without settings.
    template <class T>
    void Register(std::string name) {
        Register(std::move(name), [](Node& node, const Json&) { node.Add<T>(); });
    }

    /// Does nothing for an unknown name.
    void Attach(Node& node, const std::string& name, const Json& settings) const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace lumora::engine
