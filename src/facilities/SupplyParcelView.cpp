#include "facilities/SupplyParcelView.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "facilities/FacilitySigns.h"
#include "text/PlayerTextViews.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace parts;

constexpr Vec3 BoxCenter{0, 0.38f, 0};
constexpr Vec3 BoxSize{0.98f, 0.8f, 0.75f};
/// The caption is level with the parcel stacked on this one, so it floats this far toward the camera.
constexpr Vec3 BeforeStack{0, 0, -0.65f};

/// Triangles that lie next to each other in a mesh's list mostly lie next to each other in space.
constexpr std::size_t TrianglesPerBatch = 32;

engine::Node& BuildOutline(const FacilityParts& frame) {
    constexpr float Bar = 0.022f;
    const PartTraits acrossX = PairX(BoxSize.x / 2);
    const PartTraits acrossY = PairY(BoxSize.y / 2);
    const PartTraits acrossZ = PairZ(BoxSize.z / 2);
    frame.Add({
        {"Bingkai pilihan", BoxCenter, {Bar, Bar, BoxSize.z}, "F3C866", acrossX | acrossY},
        {"Bingkai pilihan", BoxCenter, {Bar, BoxSize.y, Bar}, "F3C866", acrossX | acrossZ},
        {"Bingkai pilihan", BoxCenter, {BoxSize.x, Bar, Bar}, "F3C866", acrossY | acrossZ},
    });
    frame.Parent().ForEachBelow<engine::MeshRenderer>([](engine::MeshRenderer& bar) { bar.SetCastsShadows(false); });
    return frame.Parent();
}

}  // namespace

void SupplyParcelView::OnCreate() {
    // What stands below the node so far is the package; the frame and the caption come next.
    Owner().ForEachBelow<engine::MeshRenderer>([this](const engine::MeshRenderer& part) {
        if (part.GetMesh()) package_.push_back(part.GetMesh());
    });
    for (std::size_t mesh = 0; mesh < package_.size(); ++mesh) {
        const engine::MeshData& data = package_[mesh]->Data();
        for (std::size_t subMesh = 0; subMesh < data.subMeshes.size(); ++subMesh) {
            const engine::Triangles& triangles = data.subMeshes[subMesh];
            for (std::size_t first = 0; first + 2 < triangles.size(); first += 3 * TrianglesPerBatch) {
                TriangleBatch batch{
                    mesh, subMesh, first, std::min(triangles.size(), first + 3 * TrianglesPerBatch), {}};
                for (std::size_t i = first; i < batch.end; ++i) batch.box.Include(data.positions[triangles[i]]);
                // A hair larger, so that rounding never hides a triangle on the box's face.
                batch.box = batch.box.Grown(0.0001f);
                batches_.push_back(batch);
            }
        }
    }
    pointer_ = Owner().Add<engine::BoxCollider>(BoxCenter, BoxSize);
    pointer_->SetTrigger(true);
    outline_ = BuildOutline({site_, Owner().CreateChild("Sorotan paket")});

    labelRoot_ = Owner().CreateChild("Nama paket saat dipilih", {0, 1.05, 0});
    site_.kit.Box("Latar nama paket", BeforeStack, {1.85, 0.38, 0.035}, "233E37", labelRoot_);
    label_ =
        CountCaption<1>(SupplySign(site_.kit, "", BeforeStack + Axis::Back * 0.025f, 0.027f, "FFFCEB", *labelRoot_));
    Refresh();
}

void SupplyParcelView::OnDisable() {
    if (pointer_) pointer_->SetEnabled(false);
}

void SupplyParcelView::LateUpdate() {
    if (!labelRoot_->ActiveInHierarchy() || !site_.actors.camera) return;
    labelRoot_->SetRotation(site_.actors.camera->Owner().Rotation());
}

std::optional<float> SupplyParcelView::PackageEntry(const Ray& ray) const {
    // A step along the ray is as long in the package's space as in the world's, scaled or not.
    const Vec3 origin = Owner().ToLocalPoint(ray.origin);
    const Vec3 direction = Owner().ToLocalPoint(ray.origin + ray.direction) - origin;
    std::optional<float> nearest;
    for (const TriangleBatch& batch : batches_) {
        const auto entry = RayMeetsBox(origin, direction, batch.box);
        if (!entry || (nearest && *entry >= *nearest)) continue;
        const engine::MeshData& data = package_[batch.mesh]->Data();
        const std::vector<Vec3>& corners = data.positions;
        const engine::Triangles& triangles = data.subMeshes[batch.subMesh];
        for (std::size_t i = batch.first; i + 2 < batch.end; i += 3) {
            const auto met = RayMeetsTriangle(origin, direction, corners[triangles[i]], corners[triangles[i + 1]],
                                              corners[triangles[i + 2]]);
            if (met && (!nearest || *met < *nearest)) nearest = met;
        }
    }
    return nearest;
}

void SupplyParcelView::SetQuantity(int quantity) {
    label_.Show([this](int units) { return PlayerText::SuppliesWorldCopy::Parcel(ingredient_, units); }, quantity);
}

void SupplyParcelView::SetSelectable(bool selectable) {
    selectable_ = selectable;
    Refresh();
}

void SupplyParcelView::SetHeld(bool held) {
    held_ = held;
    Refresh();
}

void SupplyParcelView::SetHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    Refresh();
}

void SupplyParcelView::Refresh() {
    pointer_->SetEnabled(selectable_ && !held_);
    outline_->SetActive(highlighted_ || held_);
    labelRoot_->SetActive(highlighted_ && !held_);
}

}  // namespace lumora
