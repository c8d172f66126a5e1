#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Sequence.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Handle.h"

namespace lumora {

namespace engine {
class Light;
}

class DressingProps;
class Gardens;
class VillageNightLights;
struct WorldSite;

/// Where a lamp may stand beside the road, turned to face it.
struct RoadsideLampSpot {
    bool found = false;
    Vec3 position{0};  ///< The seed itself when nothing was found.
    Quat facing = NoRotation;
};

/// The lamps along the streets and at the facilities' doors. Only the few street lights have real lights of their own;
/// the other lamps are places in the night-light pool. Their poles, heads and lenses are still, shadowless copies of a
/// few small meshes, which the renderer merges with their neighbours.
class StreetLamps {
public:
    StreetLamps(WorldSite& site, const DressingProps& props, const Gardens& gardens,
                std::function<VillageNightLights&()> nightLights)
        : site_(site), props_(props), gardens_(gardens), nightLights_(std::move(nightLights)) {}
    StreetLamps(const StreetLamps&) = delete;
    StreetLamps& operator=(const StreetLamps&) = delete;

    /// A spot 3.5 m beyond the edge of the street nearest to `seed`, on the seed's side first, shifted up to 20 m along
    /// the street where props, beds, ways or buildings are in the way.
    RoadsideLampSpot TryRoadsideLamp(Vec3 seed) const;
    /// A real light 3.5 m above `position`, under `pole` when there is one.
    void AddStreetLight(Vec3 position, engine::Node* pole);
    /// Lamps along the lanes, district roads and service routes, at least 24 m apart and 160 at most; then the
    /// facilities' fixtures.
    Sequence BuildAdditionalNightLightingIncrementally();

    void AddNightStreetFixture(Vec3 position, Quat rotation);
    void AddFacilityNightFixture(std::string_view title, Vec3 position, Quat rotation);

    std::span<const engine::Handle<engine::Light>> NightStreetLights() const { return nightStreetLights_; }
    int ExtraStreetLampCount() const { return extraStreetLampCount_; }
    int FacilityNightLampCount() const { return facilityNightLampCount_; }

private:
    /// Boxes, each face by its own four corners.
    struct FixtureMesh {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> triangles;

        void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    };
    /// A lamp's metal and its lens, in the lamp's own space.
    struct FixtureShape {
        engine::MeshPtr metal;
        engine::MeshPtr lens;
    };

    static void NightFixtureBox(FixtureMesh& buffer, Vec3 center, Vec3 size, Quat rotation = NoRotation);
    FixtureShape MakeFixtureShape(std::string_view title, const FixtureMesh& metal, const FixtureMesh& lens);
    /// Stands a copy of the shape in the sector that holds `position`.
    engine::Node& PlaceFixture(const FixtureShape& shape, std::string_view title, Vec3 position, Quat rotation);
    void PrepareMaterials();
    bool StandsClear(Vec3 position) const;

    WorldSite& site_;
    const DressingProps& props_;
    const Gardens& gardens_;
    std::function<VillageNightLights&()> nightLights_;
    std::vector<engine::Handle<engine::Light>> nightStreetLights_;
    std::vector<Vec3> streetNightPositions_;
    engine::MaterialPtr metalMaterial_;
    engine::MaterialPtr lensMaterial_;
    FixtureShape streetLens_;
    FixtureShape streetFixture_;
    FixtureShape facilityFixture_;
    int extraStreetLampCount_ = 0;
    int facilityNightLampCount_ = 0;
};

}  // namespace lumora
