/*
 * Gives street lamps and facility fixtures their night lights and lit diffusers. Lights added to
 * lamps one by one are remembered, and the incremental build reads their positions first, so they
 * must be added before it runs if the extra roadside lamps are to keep their distance from them.
 * It then seeks spots along the lanes, district roads and routes, and ends with the facilities.
 * Each kind of fixture builds its meshes at its first use and shares them afterwards, while the
 * light itself is handed to the night lights as an existing light or an anchor.
 */
#include "ambient/StreetLamps.h"

#include <fmt/format.h>

#include "ambient/Gardens.h"
#include "ambient/VillageNightLights.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "text/PlayerTextWorld.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr Color LampLight = Color::Hex("FFDEA6");
/// Beyond the asphalt's edge.
constexpr float RoadsideReach = 3.5f;
// Tried in this order, so a lamp stays as near its seed as it can. With two sides for each offset,
// a seed has up to 14 candidates.
constexpr float AlongOffsets[] = {0, 6, -6, 12, -12, 20, -20};
// Shared by all three groups of paths, so lanes are served first and routes last. Facility lamps
// do not count.
constexpr int MostExtraLamps = 160;
/// Between two roadside lamps, along the ground.
constexpr float LeastLampSpacing = 24;

// The position is in the world for the fixed facilities, but relative to the lot for the
// cooperative.
struct FacilityFixture {
    const char* title;
    Vec3 position;  ///< Its height counts from the ground there.
    float yaw;
};

constexpr FacilityFixture FacilityFixtures[] = {
    {"Lampu pintu RULO", {-15.3f, 3.02f, 4.61f}, 0},
    {"Lampu kemas RULO", {-5.35f, 3.02f, 4.61f}, 0},
};
/// Under the front of the terrace canopy, over the parked door leaf by the shop's entrance, in the cooperative's own
/// frame. The cooperative stands on whichever side of its street has room, so its lamp goes with its lot.
constexpr FacilityFixture CooperativeFixture{"Lampu masuk koperasi", {-2.45f, 3.02f, -9}, -8};
/// Where the lamp goes when there is no cooperative lot.
constexpr Vec3 CooperativeFixtureFallback{26.55f, 3.02f, 11.8f};

/// The faces of a box, each by its four corners as signs of the half size.
constexpr std::array<std::array<Vec3, 4>, 6> BoxFaces{{
    {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
    {{{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}},
    {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
    {{{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}},
    {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
    {{{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}},
}};

}  // namespace

// Four new vertices for each face, none shared with its neighbours, and two triangles along the
// diagonal from a to c. If the buffer already holds 4 vertices, the indices are 4, 5, 6 and 4, 6,
// 7.
void StreetLamps::FixtureMesh::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The seed only chooses the nearest street and the side to try first; its own distance from the
// street is not kept. With a half width of 3 m, a seed 10 m out yields candidates 6.5 m from the
// centre line. If none is allowed, the seed comes back with `found` unset, so callers must check
// that before using the position.
RoadsideLampSpot StreetLamps::TryRoadsideLamp(Vec3 seed) const {
    const StreetPoint street = site_.streets.NearestStreet(seed);
    const Vec3 across = Normalized(RightOf(street.tangent));
    const float own = Dot(seed - street.point, across) < 0 ? -1.f : 1.f;
    for (const float offset : AlongOffsets) {
        for (const float side : {own, -own}) {
            const Vec3 flat =
                street.point + street.tangent * offset + across * (side * (street.halfWidth + RoadsideReach));
            const Vec3 candidate = WithY(flat, site_.ground.GroundHeight(flat.x, flat.z));
            const Bounds bounds = Bounds::Around(candidate + Vec3(0, 0.15f, 0), {0.7f, 0.3f, 0.7f});
            const DressingFootprint footprint{candidate, NoRotation, {0.7f, 0.7f}};
            if (!props_.DressingAllowed(bounds, footprint, "streetlight") || gardens_.Overlaps(footprint, 0.25f)) {
                continue;
            }
            // Turns the lamp's z axis back toward the street, since the fixture's head leans along
            // z.
            return {true, candidate, LookRotation(-(across * side))};
        }
    }
    return {false, seed, NoRotation};
}

void StreetLamps::AddStreetLight(Vec3 position, engine::Node* pole) {
    engine::Node& parent = pole ? *pole : site_.kit.Root();
    engine::Node& node = parent.CreateChild("Cahaya lampu jalan (malam)");
    node.SetPosition(position + Vec3(0, 3.5f, 0));
    auto& light = node.Add<engine::Light>(engine::LightType::Point, LampLight, 0, 15);
    light.shadows = false;
    light.SetEnabled(false);
    nightStreetLights_.emplace_back(light);

    PrepareMaterials();
    // This shape has a lens and no metal, so the lens tells whether it has been built. The other
    // two shapes are tested by their metal.
    if (!streetLens_.lens) {
        FixtureMesh lens;
        NightFixtureBox(lens, Vec3(0), {0.3f, 0.16f, 0.3f});
        streetLens_ = MakeFixtureShape("Diffuser lampu jalan", {}, lens);
    }
    // The diffuser hangs under the map chunk, not under the pole, and so takes the light's
    // position as it is now.
    PlaceFixture(streetLens_, "Diffuser lampu jalan", node.Position(), NoRotation);
    nightLights_().AddExisting(&light, 1, 2.6f);
}

Sequence StreetLamps::BuildAdditionalNightLightingIncrementally() {
    TimeSlice slice;
    for (const auto& light : nightStreetLights_) {
        if (light) streetNightPositions_.push_back(light->Owner().Position());
    }

    struct Paths {
        std::span<const Polyline> paths;
        float spacing;
    };
    for (const auto& [paths, spacing] : {Paths{WorldMapLayout::Lanes(), 56}, Paths{WorldMapLayout::DistrictRoads(), 56},
                                         Paths{WorldMapLayout::Routes(), 96}}) {
        for (const Polyline& path : paths) {
            if (extraStreetLampCount_ >= MostExtraLamps) break;
            const float length = WorldMapLayout::Length(path);
            float side = 1;
            // A lane of 130 m is tried at 18 and 74 m, since the next step, 130, is past the limit
            // of 120. Paths of 28 m or less get no lamp.
            for (float distance = 18; distance < length - 10 && extraStreetLampCount_ < MostExtraLamps;
                 distance += spacing) {
                if (slice.Spent()) co_yield Pause::Slice;
                Vec3 tangent;
                const Vec3 point = WorldMapLayout::Along(path, distance, &tangent);
                const Vec3 seed = point + Normalized(RightOf(tangent)) * (side * 10);
                // Flipped before the spot is tested, so the sides alternate by step even where no
                // lamp is placed.
                side = -side;
                const RoadsideLampSpot spot = TryRoadsideLamp(seed);
                // A spot too close to another lamp is given up; the remaining offsets are not
                // tried for it.
                if (!spot.found || !StandsClear(spot.position)) continue;
                streetNightPositions_.push_back(spot.position);
                AddNightStreetFixture(spot.position, spot.facing);
                ++extraStreetLampCount_;
            }
        }
    }

    for (const FacilityFixture& fixture : FacilityFixtures) {
        AddFacilityNightFixture(fixture.title, fixture.position, Yaw(fixture.yaw));
    }
    const Quat turn = Yaw(CooperativeFixture.yaw);
    if (const SettlementPlot* shop = site_.plots.FindFacility(PlayerText::WorldCopy::KopdesSign)) {
        const Vec3 under = shop->center + shop->rotation * WithY(CooperativeFixture.position, 0);
        // The lot's own height is dropped here, because the fixture's height is counted from the
        // ground, which is added when it is placed.
        AddFacilityNightFixture(CooperativeFixture.title, WithY(under, CooperativeFixture.position.y),
                                shop->rotation * turn);
    } else {
        AddFacilityNightFixture(CooperativeFixture.title, CooperativeFixtureFallback, turn);
    }
}

// Compares squares, so no root is needed. A lamp exactly 24 m away is clear, and so is any
// position while the list is empty.
bool StreetLamps::StandsClear(Vec3 position) const {
    return std::ranges::none_of(streetNightPositions_, [&](Vec3 lamp) {
        return LengthSquared(XZ(lamp - position)) < Square(LeastLampSpacing);
    });
}

void StreetLamps::AddNightStreetFixture(Vec3 position, Quat rotation) {
    // In the lamp's own space: up along y, the head leaning over the street along z.
    constexpr Vec3 Up = Axis::Up;
    constexpr Vec3 Head = Up * 3.83f + Axis::Forward * 0.4f;
    if (!streetFixture_.metal) {
        PrepareMaterials();
        FixtureMesh metal, lens;
        NightFixtureBox(metal, Up * 1.95f, {0.105f, 3.9f, 0.105f});  // pole
        NightFixtureBox(metal, Up * 0.11f, {0.25f, 0.22f, 0.25f});   // foot
        NightFixtureBox(metal, Head, {0.48f, 0.13f, 0.84f});
        // The head's underside is at 3.765 m and the lens reaches from 3.7425 to 3.7675 m, so it
        // sinks 2.5 mm into the head and leaves no gap.
        NightFixtureBox(lens, Head - Up * 0.075f, {0.4f, 0.025f, 0.69f});
        streetFixture_ = MakeFixtureShape("Lampu jalan tambahan", metal, lens);
    }
    PlaceFixture(streetFixture_, "Lampu jalan tambahan", position, rotation);

    engine::Node& anchor = site_.kit.Chunk(position).CreateChild("Lampu jalan tambahan • titik cahaya");
    // At 3.67 m up, the light's point lies below the lens and outside the housing.
    anchor.SetPosition(position + rotation * (Head - Up * 0.16f));
    nightLights_().AddAnchor(&anchor, 13, 2.4f, LampLight, 1);
}

void StreetLamps::AddFacilityNightFixture(std::string_view title, Vec3 position, Quat rotation) {
    const Vec3 up = Axis::Up;
    const Vec3 at = position + up * site_.ground.GroundHeight(position.x, position.z);
    if (!facilityFixture_.metal) {
        PrepareMaterials();
        FixtureMesh metal, lens;
        NightFixtureBox(metal, Vec3(0), {0.55f, 0.14f, 0.32f});
        NightFixtureBox(lens, -up * 0.081f, {0.46f, 0.025f, 0.25f});
        facilityFixture_ = MakeFixtureShape("Lampu fasilitas", metal, lens);
    }
    PlaceFixture(facilityFixture_, title, at, rotation);

    engine::Node& anchor = site_.kit.Chunk(at).CreateChild(std::string(title));
    anchor.SetPosition(at - up * 0.16f);
    nightLights_().AddAnchor(&anchor, 10, 2.2f, LampLight, 2);
    ++facilityNightLampCount_;
}

// Must run before a fixture is placed, because placing reads both materials. They are set
// together, so testing one is enough.
void StreetLamps::PrepareMaterials() {
    if (metalMaterial_) return;
    metalMaterial_ = site_.kit.Mat("394A48");
    lensMaterial_ = nightLights_().GlowMaterial("street-lens", Color::Hex("B8BBAF"), LampLight, 1.5f);
    site_.kit.Materials().WarmSurface(lensMaterial_);  // so that the visual style leaves its glow alone
}

// Appends to the buffer, which lets pole, foot and head become one mesh. Each box adds 24 vertices
// and 12 triangles, and the rotation turns it about its own centre.
void StreetLamps::NightFixtureBox(FixtureMesh& buffer, Vec3 center, Vec3 size, Quat rotation) {
    const auto corner = [&](Vec3 signs) { return center + rotation * (signs * size * 0.5f); };
    for (const auto& face : BoxFaces) buffer.Quad(corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3]));
}

// An empty buffer leaves that mesh unset, which placing takes as a part to skip.
StreetLamps::FixtureShape StreetLamps::MakeFixtureShape(std::string_view title, const FixtureMesh& metal,
                                                        const FixtureMesh& lens) {
    FixtureShape shape;
    VillageNightLights& pool = nightLights_();
    if (!metal.triangles.empty()) {
        shape.metal =
            engine::MakeMesh(fmt::format("{} • tiang dan rumah lampu", title), metal.vertices, metal.triangles);
        pool.RegisterOwnedMesh(shape.metal);
    }
    if (!lens.triangles.empty()) {
        shape.lens = engine::MakeMesh(fmt::format("{} • diffuser", title), lens.vertices, lens.triangles);
        pool.RegisterOwnedMesh(shape.lens);
    }
    return shape;
}

// Both parts are children without a pose of their own, so their meshes must be modelled in the
// fixture's space.
engine::Node& StreetLamps::PlaceFixture(const FixtureShape& shape, std::string_view title, Vec3 position,
                                        Quat rotation) {
    engine::Node& fixture = site_.kit.Chunk(position).CreateChild(std::string(title));
    fixture.SetPose(position, rotation);
    const auto part = [&](const char* name, const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
        if (!mesh) return;
        auto& renderer = fixture.CreateChild(name).Add<engine::MeshRenderer>(mesh, material);
        renderer.SetCastsShadows(false);
        renderer.SetReceivesShadows(false);
    };
    part("Tiang dan rumah lampu malam", shape.metal, metalMaterial_);
    part("Diffuser lampu malam", shape.lens, lensMaterial_);
    return fixture;
}

}  // namespace lumora
