#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "facilities/CountCaption.h"
#include "rules/KitchenRecords.h"

namespace lumora {

struct WorldSite;

/// Makes a package a parcel that can be pointed at and carried: it adds a trigger box for the pointer's ray, a frame
/// that lights up, and a caption that faces the camera.
class SupplyParcelView final : public engine::Behaviour {
public:
    SupplyParcelView(WorldSite& site, const SupplyParcel& parcel)
        : parcelId(parcel.id), site_(site), ingredient_(parcel.ingredient) {}

    Ingredient GetIngredient() const { return ingredient_; }
    engine::BoxCollider& PointerCollider() const { return *pointer_; }
    /// A held parcel is posed by whoever carries it.
    bool Held() const { return held_; }
    /// How far along the ray it meets the package itself, which its pointer box stands proud of: most of all over an
    /// open crate. None when it passes by.
    std::optional<float> PackageEntry(const Ray& ray) const;

    void SetQuantity(int quantity);
    void SetSelectable(bool selectable);
    void SetHeld(bool held);
    void SetHighlighted(bool highlighted);

    const int parcelId;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Refresh();

    WorldSite& site_;
    Ingredient ingredient_;
    /// A run of one mesh's triangles and the box around them.
    struct TriangleBatch {
        std::size_t mesh;  // of the package
        std::size_t subMesh;
        std::size_t first;  // indices into its triangles
        std::size_t end;
        Bounds box;
    };

    std::vector<engine::MeshPtr> package_;  // as drawn, in this node's space
    std::vector<TriangleBatch> batches_;    // of the package's meshes
    engine::Handle<engine::BoxCollider> pointer_;
    engine::NodeRef outline_;
    engine::NodeRef labelRoot_;
    CountCaption<1> label_;
    bool held_ = false;
    bool highlighted_ = false;
    bool selectable_ = false;
};

}  // namespace lumora
