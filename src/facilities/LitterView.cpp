/*
 * Keeps one scene figure per litter item, keyed by item id, and builds the figures from code.
 * SyncLitter drives it: it destroys the figures whose ids have left the list, builds those that
 * are new, then sets ring and scale on the ones that remain. A new figure is placed by a ray cast
 * down onto the yard, and LitterPosition later reads the place back from the node. Kind and
 * position are read when a figure is built, so an id that comes to mean another item needs
 * ResetLitterViews first.
 */
#include "facilities/LitterView.h"

#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "facilities/FacilityParts.h"
#include "rules/Simulation.h"
#include "world/Placement.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace parts;

// Multiplied by the item id to give the yaw: ids 1, 2 and 3 lie at 137.5, 275 and 52.5 degrees.
constexpr float GoldenAngle = 137.5f;  // no two pieces lie alike
constexpr float CleanedScale = 0.55f;

/// One flap, falling from the stem to the ground.
engine::MeshPtr BuildPeelMesh() {
    constexpr std::uint32_t Segments = 8;
    std::vector<Vec3> positions;
    engine::Triangles triangles;
    // Each face has vertices of its own; shared ones would cancel the normals.
    for (const float face : Sides) {
        // Nine stations bound the eight segments. The flap starts 0.17 high and 0.012 in half
        // width at the stem, is 0.046 high and 0.08 in half width at the middle, and ends on the
        // ground at z 0.39, narrow again.
        for (std::uint32_t i = 0; i <= Segments; ++i) {
            const float along = static_cast<float>(i) / Segments;
            const float bulge = std::sin(along * Pi);
            const float halfWidth = 0.068f * bulge + 0.012f;
            const float height = 0.17f * std::pow(1 - along, 3.f) + 0.025f * bulge;
            const auto first = static_cast<std::uint32_t>(positions.size());
            // `face` mirrors x, so the same index order below winds the other way and gives the
            // flap its opposite side.
            for (const float side : Sides) positions.emplace_back(face * side * halfWidth, height, 0.39f * along);
            // The indices below reach two vertices ahead, into the next station, and the last
            // station has none after it.
            if (i == Segments) continue;
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
        }
    }
    return engine::MakeMesh("Kulit pisang melengkung", positions, triangles);
}

// Built on first use and then shared by the three flaps of every peel.
const engine::MeshPtr& BananaPeelMesh() {
    static const engine::MeshPtr mesh = BuildPeelMesh();
    return mesh;
}

void BananaPeel(const FacilityParts& figure) {
    figure.AddMesh("Kulit pisang", BananaPeelMesh(), Vec3(0), "EDD05B");
    figure.AddMesh("Kulit pisang", BananaPeelMesh(), Vec3(0), "DBAC34", Turned(0, 120, 0));
    figure.AddMesh("Kulit pisang", BananaPeelMesh(), Vec3(0), "EDD05B", Turned(0, 240, 0));
    figure.Add({"Pangkal pisang", {0, 0.115, 0}, {0.06, 0.12, 0.06}, "7C6531", Cylinder});
}

/// A group for something that was modelled upright and has fallen over.
FacilityParts Toppled(const FacilityParts& figure, std::string_view name, float roll) {
    // The pivot sits 0.11 up, half the can's width of 0.22. Parts are placed around it as if
    // upright, and one roll then tips them together.
    const FacilityParts group = figure.Group(name, {0, 0.11, 0});
    group.Parent().SetLocalRotation(Euler(0, 0, roll));
    return group;
}

void Can(const FacilityParts& figure) {
    Toppled(figure, "Kaleng rebah", 78)
        .Add({
            {"Kaleng aluminium", {0, 0, 0}, {0.22, 0.15, 0.22}, "87979F", Cylinder},
            {"Label kaleng", {0, 0, 0}, {0.226, 0.105, 0.226}, "B65F3E", Cylinder},
            {"Tutup kaleng", {0, 0.153, 0}, {0.224, 0.006, 0.224}, "DCE3E6", Cylinder},
            {"Bukaan kaleng", {0, 0.162, 0.035}, {0.07, 0.005, 0.045}, "31464A"},
        });
}

void Bottle(const FacilityParts& figure) {
    Toppled(figure, "Botol bekas", 90)
        .Add({
            {"Badan botol", {0, 0, 0}, {0.18, 0.16, 0.18}, "80BBC2", Cylinder},
            {"Label botol", {0, 0, 0}, {0.185, 0.045, 0.185}, "D4E7DB", Cylinder},
            {"Tutup botol", {0, 0.25, 0}, {0.07, 0.035, 0.07}, "E9E4D3", Cylinder},
            {"Bahu botol", {0, 0.16, 0}, {0.17, 0.12, 0.17}, "80BBC2", Sphere},
        });
}

void Wrapper(const FacilityParts& figure) {
    figure.Add({
        {"Bungkus makanan", {0, 0.025, 0}, {0.39, 0.025, 0.27}, "E3CE91", Turned(8, 0, 5)},
        {"Cetak bungkus", {0, 0.045, 0}, {0.25, 0.012, 0.13}, "B65F3E"},
        {"Lipatan bungkus", {-0.19, 0.04, 0}, {0.07, 0.025, 0.27}, "F3E5B5", Turned(0, 0, -25)},
        {"Lipatan bungkus", {0.19, 0.04, 0}, {0.07, 0.025, 0.27}, "F3E5B5", Turned(0, 0, 25)},
    });
}

void BuildKind(int kind, const FacilityParts& figure) {
    switch (kind) {
        case 0: return BananaPeel(figure);
        case 1: return Can(figure);
        case 2: return Bottle(figure);
        // Takes kind 3 and any value without a case of its own, so an unknown kind still gets a
        // figure.
        default: return Wrapper(figure);
    }
}

}  // namespace

void LitterView::SyncLitter(std::span<const LitterItem> items, int selectedId, float cleanupProgress) {
    // The predicate also destroys the node, since dropping the map entry alone would leave the
    // figure in the scene. The ring is a child of the root and goes with it.
    std::erase_if(litterViews_, [&](const auto& entry) {
        const auto& [id, figure] = entry;
        const bool swept = std::ranges::find(items, id, &LitterItem::id) == items.end();
        if (swept && figure.root) figure.root->Destroy();
        return swept;
    });

    for (const LitterItem& item : items) {
        // The lookup makes an empty entry for a new id; its empty root is what asks for a build.
        Figure& figure = litterViews_[item.id];
        if (!figure.root) figure = BuildLitter(item);
        const bool selected = item.id == selectedId;
        figure.ring->SetActive(selected);
        // Half-way through the cleanup the scale is 0.775. An item that loses the selection
        // returns to full size, whatever its progress was.
        figure.root->SetLocalScale(Vec3(selected ? Lerp(1, CleanedScale, cleanupProgress) : 1));
    }
}

void LitterView::ResetLitterViews() {
    // With an empty list each figure counts as swept. The parent node stays and is used again.
    SyncLitter({}, -1, 0);
}

Vec3 LitterView::LitterPosition(const LitterItem& item) const {
    // A plain find, because the lookup by index would add an empty entry and raise
    // VisibleLitterCount.
    const auto entry = litterViews_.find(item.id);
    if (entry == litterViews_.end() || !entry->second.root) return {item.x, 0.13f, item.z};
    return entry->second.root->Position();
}

LitterView::Figure LitterView::BuildLitter(const LitterItem& item) {
    if (!litterRoot_) litterRoot_ = site_.kit.Root().CreateChild("Sampah lingkungan RULO");

    const std::string name = fmt::format("{} #{}", Simulation::LitterName(item.kind), item.id);
    const FacilityParts figure =
        FacilityParts(site_, *litterRoot_).Group(name, {item.x, RestingHeight(item), item.z}, item.id * GoldenAngle);
    BuildKind(item.kind, figure);
    return {figure.Parent(),
            figure.Add({"Penanda sampah terjangkau", {0, 0.005, 0}, {0.68, 0.004, 0.68}, "D5B559", Cylinder})};
}

/// Whoever stands or parks on the spot will move on, and so does not count as ground.
float LitterView::RestingHeight(const LitterItem& item) const {
    const auto& physics = site_.kit.Root().GetScene().System<engine::Physics>();
    std::array<engine::Hit, 32> hits;
    // The ray runs from height 3 down to -2, and at most 32 hits are kept.
    const std::size_t count = physics.Raycast({{item.x, 3, item.z}, Axis::Down}, 5, hits);

    float ground = -Infinity;
    for (const engine::Hit& hit : std::span(hits).first(count)) {
        // The highest remaining hit wins, whatever order the hits come in: with a parked car at
        // 1.5 and paving at 0.1, the litter lies at 0.125.
        if (!UrbanTransientCollider(site_, *hit.collider)) ground = std::max(ground, hit.point.y);
    }
    // With no ground found the value is still minus infinity, which must not reach a node's
    // position.
    return std::isfinite(ground) ? ground + 0.025f : 0.12f;
}

}  // namespace lumora
