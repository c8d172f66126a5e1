/*
 * Copies a model's flat node list into a scene as a tree, and measures the model at rest. Both
 * walk `nodes` from front to back and find a parent by its index, so a parent must stand before
 * its children. `Instantiate` works in passes: nodes, then renderers and colliders, then the
 * animator, then the game's components, so that a later pass can rely on what the earlier ones
 * made.
 */
#include "engine/assets/Model.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

Collider& AddCollider(Node& node, const ModelCollider& collider, const MeshPtr& mesh) {
    using enum ModelCollider::Shape;
    if (collider.shape == Mesh) return node.Add<MeshCollider>(mesh);
    if (collider.shape == Capsule) return node.Add<CapsuleCollider>(collider.center, collider.radius, collider.height);
    return node.Add<BoxCollider>(collider.center, collider.size);
}

void AddRenderer(Node& node, const ModelNode& source, const std::vector<NodeRef>& copies) {
    if (source.bones.empty()) {
        node.Add<MeshRenderer>(source.mesh, source.materials).SetDrawDistance(source.drawDistance);
        return;
    }
    auto& skin = node.Add<SkinnedMeshRenderer>(source.mesh, source.materials);
    // A bone may stand later in the list than the mesh it moves, so this needs `copies` to be
    // complete.
    for (const int bone : source.bones) skin.bones.push_back(copies[bone]);
}

}  // namespace

Node& Model::Instantiate(Node& parent, Vec3 localPosition, Quat localRotation) const {
    Node& root = parent.CreateChild(Name(), localPosition, localRotation);
    // Runs parallel to `nodes`: `copies[i]` is the copy of `nodes[i]`, so parent and bone indices
    // fit both.
    std::vector<NodeRef> copies{root};
    // The root is skipped because it was made above with the caller's position and rotation. There
    // must be at least one node.
    for (const ModelNode& source : std::span(nodes).subspan(1)) {
        const auto& [position, rotation, scale] = source.pose;
        copies.emplace_back(copies[source.parent]->CreateChild(source.name, position, rotation, scale));
    }

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh) AddRenderer(*copies[i], nodes[i], copies);
        for (const ModelCollider& collider : nodes[i].colliders) {
            AddCollider(*copies[i], collider, nodes[i].mesh).SetTrigger(collider.trigger);
        }
    }

    const bool skinned = std::ranges::any_of(nodes, [](const ModelNode& node) { return !node.bones.empty(); });
    if (controller || skinned) root.Add<Animator>(copies, controller).Advance(0);

    const ModelComponents& known = root.GetScene().System<ModelComponents>();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const auto& [name, settings] : nodes[i].components) known.Attach(*copies[i], name, settings);
    }
    return root;
}

Bounds Model::LocalBounds() const {
    const std::vector<Mat4> matrices = RestMatrices();
    Bounds bounds;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh) bounds.Include(nodes[i].mesh->LocalBounds().Transformed(matrices[i]));
    }
    return bounds;
}

std::vector<Mat4> Model::RestMatrices() const {
    std::vector<Mat4> matrices;
    for (const ModelNode& node : nodes) {
        const Mat4 local = Compose(node.pose.position, node.pose.rotation, node.pose.scale);
        // The parent's matrix already leads to the root's space. With node 1 under the root and
        // node 2 under node 1, the last entry is root * local1 * local2.
        matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
    }
    return matrices;
}

const ModelCollider* Model::RootBox() const {
    const auto& colliders = nodes.front().colliders;
    // The result points into `nodes`, so it lasts no longer than the model.
    const auto box = std::ranges::find(colliders, ModelCollider::Shape::Box, &ModelCollider::shape);
    return box == colliders.end() ? nullptr : &*box;
}

void ModelComponents::Attach(Node& node, const std::string& name, const Json& settings) const {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) return;
    // Other exceptions pass through to the caller of `Instantiate`. Whatever the factory added
    // before it threw stays on the node.
    try {
        factory->second(node, settings);
    } catch (const JsonError& error) {
        Log::Warning("Component {} of {} is damaged: {}", name, node.Name(), error.what());
    }
}

}  // namespace lumora::engine
