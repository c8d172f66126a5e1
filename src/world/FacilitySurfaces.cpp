/*
 * Gives facility parts their materials and texture scale, and fits sign text to its board. Equal
 * finishes share one cached material. Textured cubes get their own mesh with coordinates in the
 * parent's units, so one material shows the same grain on parts of different sizes.
 */
#include "world/FacilitySurfaces.h"

#include <fmt/format.h>

#include "engine/canvas/WorldText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Node.h"
#include "world/WorldMaterials.h"

namespace lumora {
namespace {

/// The position as seen along the axis that the face is most turned to.
Vec2 ProjectAlongNormal(Vec3 position, Vec3 normal) {
    const Vec3 lean = glm::abs(normal);
    // Ties go to the top view first, then to the view along x.
    if (lean.y >= lean.x && lean.y >= lean.z) return XZ(position);
    return {lean.x >= lean.z ? position.z : position.x, position.y};
}

}  // namespace

const engine::MaterialPtr& FacilitySurfaces::FacilityMaterial(const SurfaceFinish& finish) {
    const auto& [texture, tint, tiling, normal, metallic, smoothness] = finish;
    // The key holds all six fields, so a change in any one makes a separate material. A new key
    // yields an empty slot, filled below through this reference.
    engine::MaterialPtr& material =
        facilitySurfaces_[fmt::format("{}:{}:{}:{}:{}:{}", texture, tint, tiling, normal, metallic, smoothness)];
    if (material) return material;

    material = materials_.NewSurface(fmt::format("Fasilitas nyata • {} • {}", texture, tint));
    if (!texture.empty()) {
        const char* folder = texture.starts_with("clean_") ? "Environment/Facilities/" : "Environment/";
        const std::string family = fmt::format("{}{}", folder, texture);
        // The metal's mask would turn painted metal into bare steel.
        const bool paintedMetal = texture == "clean_metal" && metallic < 0.5f;
        material->baseMap = materials_.RepeatingTexture(family + "_diff");
        if (normal > 0) material->normalMap = materials_.RepeatingTexture(family + "_normal");
        if (!paintedMetal) material->maskMap = materials_.RepeatingTexture(family + "_mask");
    }
    material->color = Color::Hex(tint);
    material->tiling = Vec2(std::max(tiling, 0.01f));
    material->normalScale = Clamp(normal, 0, 2);
    material->metallic = Clamp01(metallic);
    // Asks for the map itself, not the texture's name: painted metal has a texture but no mask,
    // and so keeps the finish's smoothness.
    material->smoothness = material->maskMap ? 1 : Clamp01(smoothness);
    materials_.MarkWarm(material);
    return material;
}

engine::Node& FacilitySurfaces::FacilitySurface(engine::Node& part, const SurfaceFinish& finish) {
    if (auto* renderer = part.Get<engine::MeshRenderer>()) {
        renderer->SetMaterial(FacilityMaterial(finish));
        if (!finish.texture.empty()) FacilityMetreUV(part);
    }
    return part;
}

void FacilityMetreUV(engine::Node& part) {
    const engine::MeshPtr& cube = engine::PrimitiveMesh(engine::Primitive::Cube);
    auto* renderer = part.Get<engine::MeshRenderer>();
    // Only the shared cube is accepted. A part already treated has its own mesh, so a second call
    // changes nothing; its size must therefore be final before the first.
    if (!renderer || renderer->GetMesh() != cube) return;

    // A copy, since other parts still use the shared cube.
    engine::MeshData data = cube->Data();
    const Mat4 toParent = part.LocalMatrix();
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3 normal = part.LocalRotation() * data.normals[i];
        // A unit cube scaled to 4 by 3 gets front coordinates spanning 4 by 3, so the texture
        // repeats instead of stretching.
        data.uvs[i] = ProjectAlongNormal(TransformPoint(toParent, data.positions[i]), normal);
    }
    renderer->SetMesh(engine::MakeMesh("Fasilitas UV • " + cube->Name(), std::move(data)));
}

void FacilityFitText(engine::WorldText& sign, Vec2 area, float maxScale) {
    const Bounds bounds = sign.LocalBounds();
    const Vec3 size = bounds.Size();
    // Empty text has no size to divide by.
    if (size.x <= 0.0001f || size.y <= 0.0001f) return;

    engine::Node& node = sign.Owner();
    // Text of 6 by 0.5 on an area of 3 by 0.5 is halved, the width being the tighter limit.
    const float scale = std::min({area.x / size.x, area.y / size.y, maxScale});
    // Moves the text's middle onto the node's old position. The shift starts from the current
    // position, so a second call would move off-centre text again.
    const Vec3 offCenter = node.LocalRotation() * Vec3(Vec2(bounds.Center()), 0);
    node.SetLocalPose(node.LocalPosition() - offCenter * scale, node.LocalRotation(), Vec3(scale));
}

}  // namespace lumora
