/*
 * Gathers street quads into one buffer per sector and colour, then turns each buffer into a mesh
 * part under its sector. Quads arrive in world space and are shifted into the sector's space only
 * at the flush.
 */
#include "world/StreetBatches.h"

#include "world/WorldKit.h"

namespace lumora {
namespace {

// Any colour that is neither ramp nor kerb, markings included, falls to the paving layer.
GroundLayer LayerOf(std::string_view color) {
    if (color == StreetColors::Ramp) return GroundLayer::Ramp;
    return color == StreetColors::Kerb ? GroundLayer::Kerb : GroundLayer::Paving;
}

}  // namespace

StreetMesh& StreetBatches::StreetBatch(Vec3 position, std::string_view color) {
    engine::Node& sector = kit_.Chunk(position);
    Batch& batch = streetMeshes_[{sector.Name(), std::string(color)}];
    batch.sector = sector;
    return batch.mesh;
}

void StreetBatches::StreetStrip(Vec3 a, Vec3 b, float width, float height, std::string_view color) {
    StreetRamp(WithY(a, height), WithY(b, height), width, color);
}

void StreetBatches::StreetRamp(Vec3 a, Vec3 b, float width, std::string_view color) {
    // Ends this close give no usable direction to normalise.
    if (FlatDistance(a, b) < 0.01f) return;
    const Vec3 side = RightOf(Normalized(Flat(b - a))) * (width / 2);
    // The midpoint picks the sector, so a strip across a border stays whole in one batch.
    StreetBatch((a + b) / 2.f, color).Quad(a - side, a + side, b + side, b - side);
}

Sequence StreetBatches::FlushStreetMeshesIncrementally() {
    while (!streetMeshes_.empty()) {
        // Extracting the entry keeps its key and mesh alive here while the map is free to take new
        // batches during a pause; the loop flushes those too.
        auto entry = streetMeshes_.extract(streetMeshes_.begin());
        const std::string& color = entry.key().second;
        Batch& batch = entry.mapped();
        for (Vec3& vertex : batch.mesh.vertices) vertex -= batch.sector->LocalPosition();

        const engine::MeshPtr mesh = engine::MakeMesh("Tepi jalan dan akses • sektor", std::move(batch.mesh.vertices),
                                                      std::move(batch.mesh.triangles));
        kit_.MeshPart("Marka dan jalur pejalan kaki", mesh, Vec3(0), kit_.Materials().Mat(color, LayerOf(color)),
                      batch.sector);
        co_yield Pause::Slice;
    }
}

}  // namespace lumora
