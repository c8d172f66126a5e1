/*
 * Ties a mesh and its materials to a slot in the scene's `RenderWorld`. The slot is held from
 * `OnCreate` to `OnDestroy`, through disabling too. Setters, moves and enabling report to it
 * through `NoteChange`, and a setter given the value already held reports nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh_(std::move(mesh)), materials_{std::move(material)} {}

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : mesh_(std::move(mesh)), materials_(std::move(materials)) {}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    Change(mesh_, std::move(mesh));
}

MaterialPtr MeshRenderer::GetMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(materials_) ? materials_[slot] : nullptr;
}

void MeshRenderer::SetMaterial(MaterialPtr material, int slot) {
    // Slots skipped over stay without a material: setting slot 2 of a renderer with one material
    // leaves slot 1 null. A negative slot gets past this line and throws in `at`.
    if (slot >= std::ssize(materials_)) materials_.resize(slot + 1);
    Change(materials_.at(slot), std::move(material));
}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> materials) {
    Change(materials_, std::move(materials));
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh_ ? mesh_->LocalBounds() : Bounds{};
}

Bounds MeshBoundsBelow(const Node& top, const Node& space, Search search) {
    const Mat4 toSpace = glm::inverse(space.WorldMatrix());
    Bounds bounds;
    top.ForEachBelow<MeshRenderer>(
        [&](const MeshRenderer& part) {
            // Each box goes from its own node's space to the world and on to `space`.
            if (part.GetMesh()) bounds.Include(part.LocalBounds().Transformed(toSpace * part.Owner().WorldMatrix()));
        },
        search);
    return bounds;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    return local.Empty() ? local : local.Transformed(Owner().WorldMatrix());
}

void MeshRenderer::OnCreate() {
    world_ = &GetScene().System<RenderWorld>();
    slot_ = world_->Add(*this);
}

void MeshRenderer::OnDestroy() {
    world_->Remove(slot_);
    // From here on `NoteChange` does nothing, so the slot given back is not used again.
    world_ = nullptr;
}

void MeshRenderer::NoteChange() {
    // Before `OnCreate` there is no world to tell; values set until then are just stored.
    if (world_) world_->NoteChange(slot_);
}

Mat4 SkinnedMeshRenderer::SkinMatrix(int bone) const {
    const Node* node = bone < std::ssize(bones) ? bones[bone].Get() : nullptr;
    // The bind pose takes a vertex into the bone's space at rest, and the bone's present pose
    // takes it to the world.
    return node ? node->WorldMatrix() * GetMesh()->Data().bindPoses[bone] : Owner().WorldMatrix();
}

}  // namespace lumora::engine
