#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Sequence.h"
#include "engine/render/Material.h"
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
/// the other lamps are places in the night-light pool, and their poles and heads are merged a sector at a time.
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
    /// facilities' fixtures, and last the merged meshes of them all.
    Sequence BuildAdditionalNightLightingIncrementally();

    void AddNightStreetFixture(Vec3 position, Quat rotation);
    void AddFacilityNightFixture(std::string_view title, Vec3 position, Quat rotation);

    std::span<const engine::Handle<engine::Light>> NightStreetLights() const { return nightStreetLights_; }
    int ExtraStreetLampCount() const { return extraStreetLampCount_; }
    int FacilityNightLampCount() const { return facilityNightLampCount_; }

private:
    /// Boxes in world space.
    struct FixtureMesh {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> triangles;

        void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    };
    struct NightFixtureBatch {
        engine::NodeRef sector;
        FixtureMesh metal;
        FixtureMesh lenses;
    };

    NightFixtureBatch& NightFixtureSector(Vec3 position);
    static void NightFixtureBox(FixtureMesh& buffer, Vec3 center, Vec3 size, Quat rotation);
    void CreateNightFixtureBatch(engine::Node& parent, const FixtureMesh& builder, const engine::MaterialPtr& material,
                                 std::string_view title);
    bool StandsClear(Vec3 position) const;

    WorldSite& site_;
    const DressingProps& props_;
    const Gardens& gardens_;
    std::function<VillageNightLights&()> nightLights_;
    std::vector<engine::Handle<engine::Light>> nightStreetLights_;
    std::vector<NightFixtureBatch> nightFixtureBatches_;  // in the order of their sectors' first fixture
    std::vector<Vec3> streetNightPositions_;
    int extraStreetLampCount_ = 0;
    int facilityNightLampCount_ = 0;
};

}  // namespace lumora
