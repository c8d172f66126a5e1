/*
 * Lays the district roads, then the public lots, then houses along district roads and lanes, then
 * the village's own trees and the street finish, pausing between steps so the work can be spread
 * out. One builder serves the whole run, so its lots and the house centres recorded in the site
 * carry over from one road to the next. The order matters: each accepted house narrows the room
 * left for later ones. A house spot that does not fit is dropped without a retry, so a road may
 * end up with fewer houses than it was given attempts.
 */
#include "world/Settlements.h"

#include <fmt/format.h>

#include "core/Random.h"
#include "region/FacilityLayout.h"
#include "text/PlayerTextWorld.h"
#include "world/Landscape.h"
#include "world/Placement.h"
#include "world/StreetBuilder.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

namespace WorldCopy = PlayerText::WorldCopy;
using WorldMapLayout::RegionalSchool;

constexpr std::string_view Plaster = "D6D4CC";
constexpr std::string_view PublicPointColor = "72ACB7";

constexpr BuildingPlan Cooperative{{WorldCopy::KopdesSign, "E7CC90", "C57950"}};
constexpr BuildingPlan SecurityPost{{WorldCopy::SecuritySign, Plaster, "657986"}};
constexpr BuildingPlan VillageWarehouse{{WorldCopy::WarehouseSign, "CBC7B9", "8B7665"}};
// Only a hint: the warehouse lot goes to the street point nearest to it, so moving a street can
// move the warehouse.
constexpr Vec3 WarehouseReference{-28, 0, 34};

// Both counts are attempts per road, an upper limit on houses.
constexpr int HousesPerDistrictRoad = 7;
constexpr int HousesPerLane = 5;

class SettlementBuilder {
public:
    SettlementBuilder(WorldSite& site, SettlementBuilders builders)
        : site_(site), builders_(std::move(builders)), lots_(site, builders_.facilities) {}

    Sequence BuildPublicLots() {
        const SettlementPlot& shop = lots_.BuildRoadsidePublicLot(Cooperative, WorldMapLayout::Shop);
        site_.points.Point("shop", "Kopdes Merah Putih", WorldCopy::ShopDescription,
                           shop.structure->ToWorldPoint(FacilityLayout::CoopCounterLocal), "D9A751");
        co_yield Pause::Slice;

        lots_.BuildRoadsidePublicLot(SecurityPost, WorldMapLayout::Security);
        site_.points.Point("security", "Pos Keamanan", WorldCopy::SecurityDescription, WorldMapLayout::Security,
                           PublicPointColor);
        co_yield Pause::Slice;

        lots_.BuildRoadsidePublicLot(VillageWarehouse, site_.streets.NearestStreet(WarehouseReference).point,
                                     Axis::Right);
        for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
            co_yield Pause::Slice;
            BuildSchool(school);
        }
    }

    // The lane is held by reference across the pauses, so the caller must keep it alive until the
    // sequence ends; awaiting it inside the loop over the lanes does that.
    Sequence SpawnHousesIncrementally(const Polyline& lane, int count, int seed) {
        Random random(seed);
        const float length = WorldMapLayout::Length(lane);
        for (int attempt = 0; attempt < count; ++attempt) {
            co_yield Pause::Slice;
            Vec3 tangent;
            // Spaces the attempts evenly and off both ends: on a lane of 100 m with 5 attempts
            // they fall at 8, 28, 48, 68 and 88 m.
            const Vec3 onLane = WorldMapLayout::Along(lane, length * (attempt + 0.4f) / count, &tangent);
            // Attempts 0, 3 and 6 go to the right of the lane, the others to the left.
            const float side = attempt % 3 ? -1 : 1;
            // This draws on every attempt, but the tree in `TryHouse` draws from the same
            // generator only once a house stands. A change that rejects or admits one house
            // therefore shifts the later ones on this lane.
            TryHouse(onLane + RightOf(tangent) * side * random.Range(14, 21), attempt, random);
        }
    }

    /// The name of a level's district, for the overview.
    void DistrictSign(std::string_view title, int level, Vec3 position) {
        // Levels count from 1 and the names from 0, so level 3 reads `Names[2]`.
        site_.kit.Label(fmt::format("DISTRIK {} • LEVEL {}", title, level), position, 1.2f, "233E37", {},
                        WorldCopy::DistrictSign(DeliveryRegions::Names[level - 1], level));
    }

private:
    void BuildSchool(int school) {
        const char* name = WorldCopy::SchoolNames[school];
        const Vec3 gate = RegionalSchool(school);
        const BuildingPlan plan{{name, Plaster, school % 2 ? "657986" : "B96E4A"}, true};
        const SettlementPlot& lot = lots_.BuildRoadsidePublicLot(plan, gate);
        site_.points.Point(fmt::format("school{}", school), name, WorldCopy::SchoolDescription, gate, PublicPointColor)
            .requiredLevel = DeliveryRegions::RequiredLevel(school);

        // From the first district on, a school's index doubles as its district's level. The sign
        // for level 1 is placed at the end of the run instead.
        if (school >= WorldMapLayout::FirstDistrict) {
            DistrictSign(DeliveryRegions::Names[school - 1], school, gate + Vec3(-15, 9, 80));
        } else {
            for (const float side : {-4.5f, -3.7f, -2.9f}) WaitingStudent(lot, side);
        }
    }

    void WaitingStudent(const SettlementPlot& school, float side) {
        const Vec3 spot = site_.plots.FacilityFront(school.name, side, school.entrance);
        engine::Node& student = site_.people.MakePerson("Siswa", spot, "F2EDDC");
        student.SetRotation(school.rotation);
        if (!site_.kit.Art()) student.SetLocalScale(Vec3(0.65f));
    }

    /// Around the kitchen, the schools and the houses built so far.
    bool Reserved(Vec3 spot) const {
        const bool kitchenYard = spot.x > -27 && spot.x < 42 && spot.z > 0 && spot.z < 48;
        // The second test is the distance from the world's origin: (-20, 0, -10) lies outside the
        // yard but only about 22.4 away, so it is reserved too.
        if (kitchenYard || Length(spot) < 24) return true;
        for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
            if (Distance(spot, RegionalSchool(school)) < 20) return true;
        }
        // Sees a house only once `TryHouse` has recorded its centre.
        return std::ranges::any_of(site_.housePlots, [&](Vec3 house) { return Distance(spot, house) < 15; });
    }

    // The house and the apron in front of it are tested separately, with different margins, and
    // both must pass.
    bool HouseFits(const DressingFootprint& house) const {
        const DressingFootprint apron = ApronFootprint(house);
        return LotClear(site_, house, 1.1f) && DressingAccessClear(site_, house) && FootprintRoadClear(apron, 2.3f) &&
               DressingAccessClear(site_, apron) && !site_.plots.Overlaps(apron, 0.6f);
    }

    void TryHouse(Vec3 center, int attempt, Random& random) {
        if (Reserved(center)) return;
        const BuildingPlan plan{{WorldCopy::HouseSign, Plaster, attempt % 3 ? "9D7764" : "8B7665"}};
        const StreetPoint street = site_.streets.NearestStreet(center);
        // The yaw points from the street to the centre, so the house's local +Z leads away from
        // the street; the backyard below relies on this.
        const DressingFootprint house{center, Yaw(YawOf(center - street.point)), lots_.BuildingFootprint(plan)};
        const float halfDepth = house.size.y / 2;
        // The centre must leave room for half the house, half the street and 5.25 m between: with
        // a half depth of 4 and a half width of 3, anything nearer than 12.25 m is refused.
        if (Distance(center, street.point) < halfDepth + street.halfWidth + 5.25f || !HouseFits(house)) return;

        site_.housePlots.push_back(center);
        const SettlementPlot& plot = lots_.BuildLot(plan, false, center, house.rotation, street.point);
        if (builders_.houseLighting) builders_.houseLighting(plot);
        const Vec3 backyard = center + house.rotation * Vec3(0, 0, halfDepth + 5.5f);
        LandscapeTree(site_, backyard, random.Range(1.1f, 1.6f), attempt);
    }

    WorldSite& site_;
    SettlementBuilders builders_;
    // Must stay declared after `builders_`: members are initialised in that order, and this one
    // reads the facilities from it.
    LotBuilder lots_;
};

}  // namespace

Sequence BuildSettlementsIncrementally(WorldSite& site, StreetBuilder& streets, SettlementBuilders builders) {
    for (int district = WorldMapLayout::FirstDistrict; district <= WorldMapLayout::LastDistrict; ++district) {
        for (const Polyline& road : WorldMapLayout::DistrictRoadPaths(district)) {
            const std::string name = fmt::format("Jalan permukiman {}", district);
            streets.BuildStreet(name, road, WorldMapLayout::DistrictRoadWidth, true);
            co_yield Pause::Slice;
        }
    }

    // Public lots come first, so that houses keep clear of them.
    SettlementBuilder settlements(site, std::move(builders));
    co_await settlements.BuildPublicLots();

    // Each district road gets its own seed, 280, 420, 560 and so on, so the same layout gives the
    // same houses on every run.
    int seed = 280;
    for (const Polyline& road : WorldMapLayout::DistrictRoads()) {
        co_await settlements.SpawnHousesIncrementally(road, HousesPerDistrictRoad, seed);
        seed += 140;
    }
    for (const Polyline& lane : WorldMapLayout::Lanes()) {
        // Seeded by the whole part of the lane's last x: an end at -35.5 gives 865. The lane must
        // have at least one point.
        co_await settlements.SpawnHousesIncrementally(lane, HousesPerLane, 900 + static_cast<int>(lane.back().x));
    }

    settlements.DistrictSign("SUKARASA", 1, {0, 9, 128});
    for (const Vec2 spot : VillageTrees) LandscapeTree(site, FromXZ(spot), 1.3f, static_cast<int>(spot.x));

    // The flush comes last, since batched street meshes show only after it.
    co_await streets.BuildStreetFinishIncrementally();
    co_await site.batches.FlushStreetMeshesIncrementally();
}

}  // namespace lumora
