/*
 * Lays flat surfaces on the ground and, for beds, a kerb around and plants upon them. A surface
 * must pass the props' placement test and also miss every earlier surface; only then is it
 * recorded, drawn and registered for merging. Surfaces are not recorded as props, so a bed does
 * not block its own plants, which are still tested one by one.
 */
#include "ambient/Gardens.h"

#include "core/Numbers.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr float KerbWidth = 0.13f;
constexpr float KerbHeight = 0.18f;

}  // namespace

bool Gardens::CreateGardenSurface(std::string_view title, std::string_view color, bool edged, DressingFootprint area) {
    tally_.CountAttempt();
    area.center = site_.ground.OnGround(area.center);
    // The kerb is centred on the area's edge, so half its width, 0.065, lies outside and has to be
    // tested too.
    const DressingFootprint footprint = area.Grown(edged ? KerbWidth / 2 : 0);
    const Bounds bounds = StandingBounds(footprint, 0.16f);
    PlacementVerdict verdict = props_.DressingAllowed(bounds, footprint, "garden_bed");
    if (verdict && Overlaps(footprint, 0)) verdict = {"bed adjacency"};
    if (!verdict) {
        tally_.Reject(verdict.reason);
        return false;
    }
    // Recorded with the grown outline, so later surfaces keep off the kerb as well as the soil.
    gardenBeds_.push_back({std::string(title), bounds, footprint, edged});
    outlines_.Add(footprint);

    const DressingFootprint top{area.center + Vec3(0, 0.035f, 0), area.rotation, area.size};
    StreetMesh quad;
    quad.Quad(top.Point(-1, -1), top.Point(-1, 1), top.Point(1, 1), top.Point(1, -1));
    WorldMaterials& materials = site_.kit.Materials();
    const auto& material =
        edged ? materials.GroundMaterial(GroundCover::Soil, color) : materials.Mat(color, GroundLayer::Paving);
    props_.RegisterGardenObject(site_.kit.Surface(title, std::move(quad), material), area.center);
    if (edged) LayKerb(area);
    return true;
}

void Gardens::LayKerb(const DressingFootprint& area) {
    // Adding the kerb's width to both dimensions gives a strip its thickness and fills the
    // corners: an area of 2.4 by 6.8 gets strips of 0.13 by 6.93 and 2.53 by 0.13.
    const auto lay = [&](Vec3 middle, Vec2 size) {
        engine::Node& kerb = site_.kit.Box("Bibir bed tanaman", middle + Vec3(0, 0.1f, 0),
                                           FromXZ(size + KerbWidth, KerbHeight), "A89E8A");
        kerb.SetRotation(area.rotation);
        props_.RegisterGardenObject(kerb, area.center);
    };
    for (const float side : {-1.f, 1.f}) {
        lay(area.Point(side, 0), {0, area.size.y});
        lay(area.Point(0, side), {area.size.x, 0});
    }
}

void Gardens::CreateGardenBed(std::string_view title, Random& random, const DressingFootprint& area) {
    // A refused bed draws no random numbers, so the outcome here shifts everything drawn after it.
    if (!CreateGardenSurface(title, "74644E", true, area)) return;

    const auto at = [&](float x, float z) { return area.center + area.rotation * Vec3(x, 0, z); };
    const float half = area.size.x / 2;
    const float length = area.size.y;
    const float heading = EulerAngles(area.rotation).y;
    // A length of 6.8 gives 5.9 / 0.83, hence 7 rows, spread evenly from z -2.8 to 2.8. At least
    // two are needed, or `rows - 1` would divide by zero.
    const int rows = std::max(2, FloorToInt((length - 0.9f) / 0.83f));
    for (int row = 0; row < rows; ++row) {
        const float z = 0.6f - length / 2 + (length - 1.2f) * row / (rows - 1);
        const float jitter = random.Range(-0.09f, 0.09f);

        const float leftYaw = heading + random.Range(-24, 24);
        props_.PlaceDressing("grass_clump", at(0.62f - half + jitter, z), leftYaw, random.Range(0.72f, 0.95f));

        const float rightYaw = random.Range(0, 360);
        if (row % 3 == 1) {
            props_.PlaceDressing("shrub", at(half - 0.7f, z + 0.06f), rightYaw, random.Range(0.62f, 0.78f));
        } else {
            props_.PlaceDressing("grass_clump", at(half - 0.61f + jitter, z + 0.14f), rightYaw,
                                 random.Range(0.68f, 0.88f));
        }
        if (row % 5 == 0) props_.PlaceDressing("flower", at(0, z - 0.15f), random.Range(0, 360), 0.65f);
    }
}

}  // namespace lumora
