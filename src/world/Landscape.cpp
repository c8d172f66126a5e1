#include "world/Landscape.h"

#include <fmt/format.h>

#include "core/Random.h"
#include "engine/assets/Model.h"
#include "engine/physics/Collider.h"
#include "world/Placement.h"
#include "world/PositionResolver.h"
#include "world/Solidity.h"
#include "world/StreetBuilder.h"
#include "world/Terrain.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Node;
using WorldMapLayout::Height;
using WorldMapLayout::IsWater;

constexpr int LandscapeSeed = 20817;
constexpr int ForestAttempts = 10'000;
constexpr int AttemptsPerStep = 64;  ///< A step of the forest also ends after this many attempts.
constexpr int FieldsPerFarm = 7;
constexpr Vec2 FarmCenters[] = {{330, 380}, {550, 450}, {900, 290}, {-220, -350}, {-1080, -1020}};

/// Other builders know trees by this name.
constexpr const char* TreeName = "Pohon lokal";

/// Beyond the water a bridge runs on until the water lies this far from its deck, so that no gap is left at its ends or
/// beside them for the van to leave the road into the water by (metres).
constexpr float BridgeApproach = 6;

/// Whether drawn water deeper than a wheel lies under the ground within `BridgeApproach` of a deck's footprint.
bool WaterNear(const WorldSite& site, const DressingFootprint& deck) {
    constexpr float Spacing = 1;  // metres between samples
    const DressingFootprint reach = deck.Grown(BridgeApproach);
    const int across = static_cast<int>(std::ceil(reach.size.x / Spacing));
    const int along = static_cast<int>(std::ceil(reach.size.y / Spacing));
    for (int i = 0; i <= across; ++i) {
        for (int j = 0; j <= along; ++j) {
            const Vec3 point = reach.Point(2.f * i / across - 1, 2.f * j / along - 1);
            if (UnderDrawnWater(point) &&
                site.ground.LandHeight(point.x, point.z) < WaterLevel - PositionResolver::DeepestWading)
                return true;
        }
    }
    return false;
}

/// The bridge spans all the water that is drawn near the road, the shallows over the banks included, and the deck is
/// the ground that the van and the owner stand on between the railings.
void BridgeRailings(WorldSite& site, const Polyline& path, float roadWidth) {
    constexpr float DeckMiddle = -0.12f, DeckThickness = 0.4f;
    WorldKit& kit = site.kit;
    const float deckWidth = roadWidth + 4.1f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const DressingFootprint span = StripFootprint(path[i - 1], path[i], deckWidth);
        if (!IsWater(WithY(span.center, 0)) && !WaterNear(site, span)) continue;

        const float length = span.size.y + 0.2f;
        Node& deck = kit.Box("Jembatan beton", WithY(span.center, DeckMiddle), {deckWidth, DeckThickness, length},
                             "B8B9B5", {}, Solid::Yes);
        deck.SetRotation(span.rotation);
        site.ground.AddDeck({span.center, span.rotation, {deckWidth, length}}, DeckMiddle + DeckThickness / 2,
                            *deck.Get<engine::BoxCollider>());
        for (const float side : {-1, 1}) {
            const Vec3 edge = span.Grown(-0.1f).Point(side, 0);
            kit.Box("Pagar jembatan", WithY(edge, 0.85f), {0.17f, 0.22f, length}, "D6D4CC").SetRotation(span.rotation);
            kit.Box("Tiang jembatan", WithY(edge, 0.45f), {0.18f, 1, 0.18f}, "D6D4CC");
        }
    }
}

/// A sphere 1 m across, coarser than the engine's own.
engine::MeshPtr MakeFoliageMesh() {
    constexpr std::uint32_t Rings = 8;
    constexpr std::uint32_t Sides = 12;
    engine::MeshData mesh;
    engine::Triangles& triangles = mesh.subMeshes.emplace_back();
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        for (std::uint32_t side = 0; side <= Sides; ++side) {
            const Vec2 uv = mesh.uvs.emplace_back(Vec2(side, ring) / Vec2(Sides, Rings));
            const Vec2 around{std::cos(2 * Pi * uv.x), std::sin(2 * Pi * uv.x)};
            mesh.normals.push_back(FromXZ(around * std::sin(Pi * uv.y), std::cos(Pi * uv.y)));
            mesh.positions.push_back(mesh.normals.back() / 2.f);
            if (ring == Rings || side == Sides) continue;

            const std::uint32_t here = ring * (Sides + 1) + side;
            const std::uint32_t below = here + Sides + 1;
            triangles.insert(triangles.end(), {here, here + 1, below, here + 1, below + 1, below});
        }
    }
    return engine::MakeMesh("Kanopi ringan 192 segitiga", std::move(mesh));
}

Node& ProceduralTree(WorldKit& kit, Node& sector, Vec3 position, int variety) {
    static const engine::MeshPtr foliageMesh = MakeFoliageMesh();
    Node& tree = sector.CreateChild(TreeName, sector.ToLocalPoint(position));
    kit.Shape("Batang", engine::Primitive::Cylinder, {0, 1.6f, 0}, {0.38f, 1.6f, 0.38f}, "86634D", tree);
    kit.MeshPart("Kanopi utama", foliageMesh, {0, 4, 0}, variety % 3 ? "547B43" : "436747", tree)
        .SetLocalScale({3.8f, 2.7f, 3.3f});
    kit.MeshPart("Kanopi samping", foliageMesh, {0.9f, 4.6f, -0.4f}, "658747", tree).SetLocalScale({2.6f, 2.1f, 2.5f});
    return tree;
}

engine::ModelPtr TreeModel(const WorldArtCatalog* art, int variety) {
    return art && !art->trees.empty() ? art->trees[std::abs(variety) % art->trees.size()] : nullptr;
}

bool IsOpenCountry(Vec3 point) {
    constexpr float Roadside = 35;
    return !IsWater(point) && WorldMapLayout::RoadClearance(point, Roadside) >= Roadside;
}

bool IsForest(Vec3 point) {
    if (Woodedness(point.x, point.z) < 0.54f || Length(point) < 180) return false;
    for (int school = WorldMapLayout::FirstDistrict; school <= WorldMapLayout::LastDistrict; ++school) {
        if (Distance(point, WorldMapLayout::RegionalSchool(school)) < 170) return false;
    }
    return IsOpenCountry(point);
}

/// The fields of a farm lie in rows of three. Each is laid flat, so on a slope it stands over the land at its lower
/// side as a terrace does; what stands on it stands on its top, as drawn, and its edge there is a step as high.
void TryRiceField(WorldSite& site, Random& random, Vec2 farm, int field) {
    const float x = farm.x + random.Range(0, 12) + 44 * (field % 3);
    const float z = farm.y + random.Range(0, 10) + 51 * (field / 3);
    const float height = Height(x, z);
    if (!IsOpenCountry({x, 0, z}) || height > 4) return;

    const Quat rotation = Yaw(random.Range(-18, 12));
    const float width = random.Range(32, 47);
    const float depth = random.Range(35, 53);
    const DressingFootprint outline{{x, height + 0.13f, z}, rotation, {width, depth}};
    if (!FootprintRoadClear(outline, 2.55f)) return;

    WorldKit& kit = site.kit;
    Node& sector = kit.Chunk(outline.center);
    const auto slab = [&](const char* name, Vec3 position, Vec3 size, GroundCover cover, const char* color) {
        Node& part = kit.Box(name, sector.ToLocalPoint(position), size, color, sector, Solid::Yes);
        part.SetLocalRotation(rotation);
        kit.GroundSurface(part, cover, color);
        site.ground.AddSlab({position, rotation, XZ(size)}, position.y + size.y / 2);
    };
    slab("Sawah mengikuti lahan", outline.center, {width, 0.14f, depth}, GroundCover::Grass,
         field % 3 ? "71965A" : "92AB69");
    for (const float along : {-0.6f, 0.f, 0.6f}) {
        slab("Pematang sawah", outline.Point(0, along) + Vec3(0, 0.1f, 0), {width, 0.15f, 0.6f}, GroundCover::Soil,
             "AD9E81");
    }
}

Sequence DecorateLandscapeIncrementally(WorldSite& site) {
    constexpr float Reach = 1930;
    Random random(LandscapeSeed);
    TimeSlice slice;
    for (int attempt = 0; attempt < ForestAttempts; ++attempt) {
        const float x = random.Range(-Reach, Reach);
        const float z = random.Range(-Reach, Reach);
        if (IsForest({x, 0, z})) LandscapeTree(site, {x, 0, z}, random.Range(1.2f, 2.5f), attempt);
        const int done = attempt + 1;
        if (done < ForestAttempts && (done % AttemptsPerStep == 0 || slice.Spent())) co_yield Pause::Slice;
    }
    for (const Vec2 farm : FarmCenters) {
        for (int field = 0; field < FieldsPerFarm; ++field) {
            co_yield Pause::Slice;
            TryRiceField(site, random, farm, field);
        }
    }
    // The forest is planted first: a tree that a field was laid round rises out of the field's top.
    for (const engine::NodeRef& sector : site.kit.Sectors().All()) {
        for (const std::unique_ptr<Node>& tree : sector->Children()) {
            const float ground = site.ground.GroundHeight(tree->Position());
            if (tree->Name() == TreeName && ground > tree->Position().y + 0.01f) FitBodyToScale(*tree, ground);
        }
    }
}

}  // namespace

Sequence BuildLandscapeIncrementally(WorldSite& site, StreetBuilder& streets) {
    co_await BuildLandMeshIncrementally(site);
    BuildWater(site.kit);
    // The water and the first route are laid in the step that finishes the land.
    for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
        const Polyline& route = WorldMapLayout::Routes()[school];
        const float width = WorldMapLayout::PrimaryRoadWidth(school);
        streets.BuildStreet(fmt::format("Jalan layanan {}", school), route, width, false);
        BridgeRailings(site, route, width);
        co_yield Pause::Slice;
    }
    for (const Polyline& lane : WorldMapLayout::Lanes()) {
        streets.BuildStreet("Jalan kota", lane, WorldMapLayout::LocalRoadWidth, true);
        co_yield Pause::Slice;
    }
    co_await DecorateLandscapeIncrementally(site);
}

void LandscapeTree(WorldSite& site, Vec3 position, float scale, int variety) {
    if (Height(position.x, position.z) < -0.1f) return;
    position.y =
        site.ground.GroundHeight(position);  // on the land as it is drawn, which on banks departs from the layout

    WorldKit& kit = site.kit;
    const Quat rotation = Yaw(137.5f * variety);
    const engine::ModelPtr model = TreeModel(kit.Art(), variety);
    Bounds crown = model ? model->LocalBounds() : Bounds();
    if (crown.Empty()) crown = Bounds::Around(Vec3(0), Vec3(5));
    const DressingFootprint footprint{position + rotation * crown.Center() * scale, rotation, XZ(crown.Size()) * scale};
    if (!FootprintRoadClear(footprint, 2.4f) || site.plots.Overlaps(footprint, 0.45f)) return;
    if (!DressingAccessClear(site, footprint)) return;

    Node& sector = kit.Chunk(position);
    Node& tree =
        model ? *kit.PlaceArt(model, TreeName, position, sector) : ProceduralTree(kit, sector, position, variety);
    tree.SetLocalPose(tree.LocalPosition(), rotation, Vec3(scale));
    FitBodyToScale(tree, position.y);
}

}  // namespace lumora
