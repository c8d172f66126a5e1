/*
 * Turns lists of small coloured parts into ingredient packages. Both public methods go through
 * Model(), which on the first request for an ingredient has MergeParts() build the parts below a
 * temporary node, combine those of one material and destroy the node. The result stays in
 * supplyModels_, so later packages are new nodes over the same meshes. The builders work in the
 * package's own frame, with the floor at y = 0 and the labels on the -z side.
 */
#include "facilities/SupplyModels.h"

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "facilities/FacilityParts.h"
#include "text/PlayerTextSimulation.h"
#include "world/KitchenMeshes.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace parts;
using engine::Primitive;

/// A sack that is flattened from front to back, with five wrinkles that wander from ring to ring.
engine::MeshPtr BuildSackMesh() {
    struct Ring {
        float height;
        float radius;
    };
    constexpr Ring Rings[] = {{0, 0.21},    {0.035, 0.33}, {0.13, 0.38},  {0.31, 0.38},
                              {0.48, 0.31}, {0.59, 0.15},  {0.67, 0.065}, {0.7, 0.105}};
    constexpr std::uint32_t LastRing = std::size(Rings) - 1;
    constexpr std::uint32_t Segments = 20;
    // A ring has 21 corners for its 20 segments: the last lies on the first but carries u = 1
    // instead of 0, so the texture does not run backwards over the closing segment.
    constexpr std::uint32_t Stride = Segments + 1;
    constexpr std::uint32_t BottomCenter = (LastRing + 1) * Stride;
    constexpr std::uint32_t TopCenter = BottomCenter + 1;

    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    engine::Triangles triangles;
    for (std::uint32_t i = 0; i <= LastRing; ++i) {
        for (std::uint32_t j = 0; j <= Segments; ++j) {
            const float angle = 2 * Pi * j / Segments;
            // The wave must go round a whole number of times, here five, or the last corner would
            // not meet the first. The 0.7 per ring shifts its phase, which makes the wrinkles
            // wander.
            const float radius = Rings[i].radius * (1 + 0.035f * std::sin(0.7f * i + 5 * angle));
            positions.emplace_back(radius * std::cos(angle), Rings[i].height, radius * std::sin(angle) * 0.72f);
            uvs.push_back(Vec2(j, i) / Vec2(Segments, LastRing));
            // The last ring and the last column add corners but start no quad, as the quad's upper
            // or right-hand corners would lie outside the grid.
            if (i == LastRing || j == Segments) continue;
            const std::uint32_t below = i * Stride + j;
            const std::uint32_t above = below + Stride;
            triangles.insert(triangles.end(), {below, above, below + 1, below + 1, above, above + 1});
        }
    }
    // Appended in this order after the 8 * 21 = 168 ring corners, so that they get the indices 168
    // and 169 held by BottomCenter and TopCenter.
    positions.insert(positions.end(), {Vec3(0), Axis::Up * Rings[LastRing].height});
    uvs.insert(uvs.end(), {Vec2(0), Vec2(1)});
    // The two fans run in opposite directions round their centres, so that the bottom faces down
    // and the top faces up.
    for (std::uint32_t j = 0; j < Segments; ++j) {
        const std::uint32_t rim = LastRing * Stride + j;
        triangles.insert(triangles.end(), {BottomCenter, j, j + 1, TopCenter, rim + 1, rim});
    }
    return engine::MakeMesh("Karung bahan • lengkung dan lipatan", positions, triangles, uvs);
}

const engine::MeshPtr& SupplySackMesh() {
    static const engine::MeshPtr mesh = BuildSackMesh();
    return mesh;
}

void RiceSack(const FacilityParts& package) {
    package.AddMesh("Karung beras melengkung", SupplySackMesh(), Vec3(0), "E5D7AC");
    package.Add({
        {"Jahitan karung", {0, 0.27, -0.275}, {0.02, 0.44, 0.016}, "BDB089"},
        {"Ikatan karung", {0, 0.63, 0}, {0.17, 0.035, 0.13}, "86634D", Cylinder},
        {"Label beras", {0, 0.32, -0.286}, {0.3, 0.19, 0.02}, "F8F1DD"},
        {"Pita beras", {0, 0.3, -0.298}, {0.18, 0.022, 0.012}, "2F7869"},
    });
}

void CoolBox(const FacilityParts& package) {
    package.AddMesh("Kotak dingin ayam", KitchenMeshes::RoundedBox({0.84, 0.49, 0.64}), {0, 0.245, 0}, "72ACB7");
    package.AddMesh("Tutup kotak dingin", KitchenMeshes::RoundedBox({0.88, 0.09, 0.67}), {0, 0.535, 0}, "DCE3E6");
    package.Add({
        {"Pegangan kotak dingin", {0, 0.34, 0}, {0.14, 0.09, 0.24}, "293238", PairX(0.47)},
        {"Label ayam", {0, 0.27, -0.334}, {0.36, 0.18, 0.017}, "F8F1DD"},
        {"Pita kotak ayam", {0, 0.27, -0.346}, {0.2, 0.035, 0.011}, "CB7946"},
    });
}

void Crate(const FacilityParts& package) {
    const PartTraits levels = Row(3, {0, 0.14, 0});
    package.Add({
        {"Alas peti bahan", {0, 0.04, 0}, {0.88, 0.08, 0.67}, "86634D"},
        {"Bilah panjang peti", {0, 0.13, 0}, {0.9, 0.1, 0.045}, "C18D61", levels | PairZ(0.325)},
        {"Bilah samping peti", {0, 0.13, 0}, {0.045, 0.1, 0.67}, "AD8057", levels | PairX(0.44)},
        {"Sudut peti", {0, 0.27, 0}, {0.07, 0.48, 0.07}, "86634D", PairX(0.41) | PairZ(0.294)},
        {"Label peti bahan", {0, 0.28, -0.361}, {0.3, 0.14, 0.018}, "F8F1DD"},
    });
}

void TempeCrate(const FacilityParts& package) {
    Crate(package);
    for (const float z : {-0.16f, 0.15f}) {
        for (const float x : {-0.25f, 0.f, 0.25f}) {
            package.AddMesh("Tempe terbungkus", KitchenMeshes::RoundedBox({0.21, 0.22, 0.27}), {x, 0.27, z}, "F8F1DD");
            package.Add({"Daun pembungkus tempe", {x, 0.388, z}, {0.12, 0.015, 0.23}, "71965A"});
        }
    }
}

void VegetableCrate(const FacilityParts& package) {
    constexpr auto Name = "Sayur dalam peti";
    Crate(package);
    for (int piece = 0; piece < 9; ++piece) {
        const int column = piece % 3;
        const int row = piece / 3;
        // Odd pieces sit 0.045 higher, like the dark squares of a chessboard. Piece 5, for
        // example, has column 2 and row 1 and lands at (0.27, 0.345, 0.01).
        const Vec3 place(column * 0.27f - 0.27f, piece % 2 * 0.045f + 0.3f, row * 0.2f - 0.19f);
        if (column == row) {
            package.Site().kit.Shape(Name, Primitive::Capsule, place, {0.13, 0.2, 0.13}, "CB7946", package.Parent());
        } else {
            package.Add({Name, place, {0.28, 0.23, 0.26}, column == 0 ? "AAC371" : "538967", Sphere});
        }
    }
}

void BuildSupplyModel(Ingredient ingredient, const FacilityParts& package) {
    // A new ingredient needs a case here. Without one its package stays empty, and Model() would
    // merge it again at each request.
    switch (ingredient) {
        case Ingredient::Beras: return RiceSack(package);
        case Ingredient::Tempe: return TempeCrate(package);
        case Ingredient::Ayam: return CoolBox(package);
        case Ingredient::Sayur: return VegetableCrate(package);
    }
}

}  // namespace

engine::Node& SupplyModels::CreateSupplyModel(Ingredient ingredient, std::string name, engine::Node& parent) {
    engine::Node& package = parent.CreateChild(std::move(name));
    for (const SupplyModelPart& part : Model(ingredient)) {
        // The parts' places are already baked into the merged vertices, hence the zero offset.
        site_.kit.MeshPart("Kemasan", part.mesh, Vec3(0), part.material, package);
    }
    return package;
}

Bounds SupplyModels::PackageBounds(Ingredient ingredient) {
    Bounds drawn;
    for (const SupplyModelPart& part : Model(ingredient)) drawn.Include(part.mesh->LocalBounds());
    return drawn;
}

std::vector<SupplyModels::SupplyModelPart>& SupplyModels::Model(Ingredient ingredient) {
    std::vector<SupplyModelPart>& model = supplyModels_.at(static_cast<int>(ingredient));
    // An empty list means not built yet. The reference returned stays valid as long as this
    // object, since the array's slots never move.
    if (model.empty()) model = MergeParts(ingredient);
    return model;
}

std::vector<SupplyModels::SupplyModelPart> SupplyModels::MergeParts(Ingredient ingredient) {
    const std::string label = PlayerText::SimulationCopy::IngredientLabel(ingredient);
    engine::Node& loose = site_.kit.Root().CreateChild(fmt::format("Bentuk kemasan • {}", label));
    BuildSupplyModel(ingredient, {site_, loose});

    const auto pieces = loose.AllBelow<engine::MeshRenderer>();
    std::vector<SupplyModelPart> merged;
    for (const engine::MeshRenderer* first : pieces) {
        const engine::MaterialPtr material = first->GetMaterial();
        // The first piece of a material gathers all its fellows below, so later ones are skipped.
        // In the tempe crate, the label and the wrapped blocks share a colour although different
        // functions add them.
        if (std::ranges::count(merged, material, &SupplyModelPart::material) > 0) continue;

        std::vector<engine::MeshPlacement> alike;
        for (const engine::MeshRenderer* piece : pieces) {
            // The local matrix reaches up to the piece's parent, so the builders must hang their
            // pieces directly below the package node.
            if (piece->GetMaterial() == material) alike.push_back({piece->GetMesh(), piece->Owner().LocalMatrix()});
        }
        const std::string name = fmt::format("Kemasan bahan bersama • {}", label);
        merged.push_back({engine::CombineMeshes(name, alike), material});
    }
    // The loose pieces would otherwise stay in the scene beside the packages. From here on the
    // pointers in `pieces` dangle; `merged` holds its own meshes and materials.
    loose.DestroyNow();
    return merged;
}

}  // namespace lumora
