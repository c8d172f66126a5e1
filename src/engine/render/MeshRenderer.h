#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace lumora::engine {

class RenderWorld;

/// Shows a mesh at its node, each sub-mesh with the material of the same index. Nothing needs to be marked static:
/// whatever stands still is merged with its neighbours.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    /// May be none.
    const MeshPtr& GetMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);

    /// A sub-mesh without a material is not drawn.
    std::span<const MaterialPtr> Materials() const { return materials_; }
    /// None when there is no such slot.
    MaterialPtr GetMaterial(int slot = 0) const;
    void SetMaterial(MaterialPtr material, int slot = 0);
    void SetMaterials(std::vector<MaterialPtr> materials);

    bool CastsShadows() const { return castsShadows_; }
    void SetCastsShadows(bool casts) { Change(castsShadows_, casts); }
    bool ReceivesShadows() const { return receivesShadows_; }
    void SetReceivesShadows(bool receives) { Change(receivesShadows_, receives); }
    /// About how far away it is still drawn (metres); for fine work that is not missed from afar.
    float DrawDistance() const { return drawDistance_; }
    void SetDrawDistance(float distance) { Change(drawDistance_, distance); }
    /// A second switch beside `SetEnabled`, for hiding something whose enabled state belongs to someone else.
    bool ForcedOff() const { return forcedOff_; }
    void SetForcedOff(bool off) { Change(forcedOff_, off); }

    /// Of the mesh at rest; empty without one.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    /// True for a `SkinnedMeshRenderer`.
    virtual bool IsSkinned() const { return false; }

protected:
    void OnCreate() override;
    void OnEnable() override { NoteChange(); }
    void OnDisable() override { NoteChange(); }
    void OnMoved() override { NoteChange(); }
    void OnDestroy() override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        NoteChange();
    }
    void NoteChange();

    MeshPtr mesh_;
    std::vector<MaterialPtr> materials_;
    RenderWorld* world_ = nullptr;  // while it holds a slot there
    int slot_ = 0;
    float drawDistance_ = Infinity;
    bool castsShadows_ = true;
    bool receivesShadows_ = true;
    bool forcedOff_ = false;
};

/// The box around the meshes at rest of every renderer below `top`, `top` included, in the space of `space`; with
/// `Search::Active`, of those shown only. Empty when there are none.
Bounds MeshBoundsBelow(const Node& top, const Node& space, Search search = Search::All);

/// Shows a mesh whose vertices follow bones. Its own node's pose does not move them.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    bool IsSkinned() const override { return true; }

    /// From the mesh's space to the world for vertices that follow `bone`. A missing bone rests at the renderer's node.
    Mat4 SkinMatrix(int bone) const;

    /// One for each of the mesh's bind poses.
    std::vector<NodeRef> bones;
    /// Whether the last picture showed it or its shadow; true until one is drawn. Animators may rest while it is false.
    bool inView = true;
};

}  // namespace lumora::engine
