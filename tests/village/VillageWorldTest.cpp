#include "village/VillageWorld.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/Files.h"
#include "core/Random.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/batching/Culling.h"
#include "engine/render/batching/MeshClusters.h"
#include "engine/render/batching/Piece.h"
#include "facilities/DrivenVan.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/village/TestVillage.h"
#include "support/village/WalkersMap.h"
#include "world/Ground.h"
#include "world/PositionResolver.h"
#include "world/Solidity.h"
#include "world/Terrain.h"
#include "world/WorldMapNavigation.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using engine::Node;
using test::WalkersMap;
using test::WalkersSpots;

void ExpectSoundLots(const WorldSite& site) {
    const auto& plots = site.plots.All();
    int publicLots = 0;
    for (const SettlementPlot& plot : plots) {
        if (plot.center == FacilityLayout::RuloCenter) continue;
        SCOPED_TRACE(plot.name);
        publicLots += plot.structure->Name() == "Kavling " + plot.name && plot.publicBuilding;
        EXPECT_TRUE(DressingRoadClear(plot.Outline()));
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            EXPECT_FALSE(WorldMapLayout::IsWater(plot.Outline().Point(corner.x, corner.y)));
        }
        EXPECT_TRUE(site.streets.OnDriveableRoad(plot.roadEntry, 0));
        EXPECT_NE(plot.structure->GetBelow<engine::Collider>(), nullptr);
        // Roofs reach beyond their walls, so the walls of neighbours keep further apart than two eaves.
        constexpr float Eaves = 0.5f;
        EXPECT_EQ(
            std::ranges::count_if(
                plots, [&](const auto& other) { return DressingOverlap(plot.Outline(), other.Outline(), 2 * Eaves); }),
            1);
    }
    EXPECT_EQ(publicLots, 8);
    EXPECT_GT(site.housePlots.size(), 30u);
}

TEST(VillageWorld, IsTheSameWhetherBuiltAtOnceOrInSlices) {
    test::TestVillage atOnce;
    ExpectSoundLots(atOnce.site);

    engine::Scene scene;
    VillageWorld sliced(scene.Root(), true, true);
    std::vector<float> progress;
    Sequence build = sliced.BuildIncrementally([&](float share, std::string_view) { progress.push_back(share); });
    for (std::size_t reports = 0; build.Step(); reports = progress.size()) {
        ASSERT_LE(progress.size(), reports + 1) << "a stage's text would never be shown";
    }
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 0.92f);
    EXPECT_FALSE(sliced.Camera().Enabled());

    const auto contents = [](const VillageWorld& world) {
        std::vector<std::pair<std::string, Mat4>> nodes;
        world.Root().Visit([&](const Node& node) { nodes.emplace_back(node.Name(), node.WorldMatrix()); });
        return nodes;
    };
    EXPECT_TRUE(contents(sliced) == contents(atOnce.world));
}

/// The ground under what a lot's building draws above its paving, roof and lamps included. The plants of a model's
/// garden are not the building, nor is the name board over its door, which is as wide as its text.
DressingFootprint DrawnBuilding(const SettlementPlot& plot) {
    constexpr float Paving = 0.3f;
    const Mat4 toLot = glm::inverse(plot.structure->WorldMatrix());
    Bounds drawn;
    plot.structure->ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        for (const Node* node = &part.Owner(); node != plot.structure.Get(); node = node->Parent()) {
            if (node->Name() == "Kebun" || node->Name().starts_with("Papan ")) return;
        }
        const Bounds bounds = part.LocalBounds().Transformed(toLot * part.Owner().WorldMatrix());
        if (part.GetMesh() && bounds.max.y > Paving) drawn.Include(bounds);
    });
    return {TransformPoint(plot.structure->WorldMatrix(), drawn.Center()), plot.rotation, XZ(drawn.Size())};
}

// Lots keep their footprints apart; a building drawn beyond its footprint, its eaves above all, would put its roof
// through the neighbour's.
TEST(VillageWorld, NoBuildingIsDrawnIntoAnother) {
    test::TestVillage village;
    std::vector<std::pair<const SettlementPlot*, DressingFootprint>> buildings;
    for (const SettlementPlot& plot : village.site.plots.All()) buildings.emplace_back(&plot, DrawnBuilding(plot));
    ASSERT_GT(buildings.size(), 500u);

    for (auto one = buildings.begin(); one != buildings.end(); ++one) {
        for (auto other = one + 1; other != buildings.end(); ++other) {
            EXPECT_FALSE(DressingOverlap(one->second, other->second, 0))
                << one->first->name << " at " << one->first->center.x << ", " << one->first->center.z << " and "
                << other->first->name << " at " << other->first->center.x << ", " << other->first->center.z;
        }
    }
}

TEST(VillageWorld, GroundHeightIsTheTopOfTheLandAndRoadColliders) {
    test::TestVillage village;
    const auto& physics = village.scene.System<engine::Physics>();
    Random random(7);
    for (int i = 0; i < 3000; ++i) {
        const float reach = i % 2 ? 230 : 1999;
        const float x = random.Range(-reach, reach);
        const float z = random.Range(-reach, reach);
        std::array<engine::Hit, 32> hits;
        float top = -Infinity;
        for (const auto& hit : std::span(hits).first(physics.Raycast({{x, 300, z}, Axis::Down}, 400, hits))) {
            if (village.site.ground.IsGround(*hit.collider)) top = std::max(top, hit.point.y);
        }
        ASSERT_NEAR(village.world.GroundHeight(x, z), top, 0.002f) << x << ", " << z;
    }

    // There is one bridge, and the street on it carries the van.
    Bounds bridge;
    for (const auto& node : village.world.Root().Children()) {
        if (node->Name() == "Jembatan beton") bridge.Include(node->Position());
    }
    ASSERT_FALSE(bridge.Empty());
    EXPECT_LT(Length(bridge.Size()), 130);
    const Vec3 middle = Flat(bridge.Center());
    EXPECT_EQ(village.site.ground.GroundHeight(middle), StyledRoad::Height);
    EXPECT_LT(village.site.ground.GroundHeight(middle + Vec3(0, 0, 9)), -2);
    EXPECT_EQ(village.world.Positions().VehicleTravelFraction(middle, {3, 0, 0}, 90), 1);
}

/// The asphalt that is drawn at one level of detail, in the ground plane.
class DrawnAsphalt {
public:
    void Add(Vec2 a, Vec2 b, Vec2 c) {
        const auto index = static_cast<std::uint32_t>(triangles_.size());
        triangles_.push_back({a, b, c});
        const auto [lowX, lowZ] = CellOf(glm::min(a, glm::min(b, c)));
        const auto [highX, highZ] = CellOf(glm::max(a, glm::max(b, c)));
        for (int x = lowX; x <= highX; ++x) {
            for (int z = lowZ; z <= highZ; ++z) cells_[{x, z}].push_back(index);
        }
    }

    bool Covers(Vec2 p) const {
        const auto cell = cells_.find(CellOf(p));
        if (cell == cells_.end()) return false;
        return std::ranges::any_of(cell->second, [&](std::uint32_t index) {
            const auto& [a, b, c] = triangles_[index];
            const auto side = [&](Vec2 from, Vec2 to) { return Cross(to - from, p - from); };
            const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
            return (ab >= -1e-4f && bc >= -1e-4f && ca >= -1e-4f) || (ab <= 1e-4f && bc <= 1e-4f && ca <= 1e-4f);
        });
    }

private:
    static std::pair<int, int> CellOf(Vec2 p) { return {FloorToInt(p.x / 8), FloorToInt(p.y / 8)}; }

    std::vector<std::array<Vec2, 3>> triangles_;
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> cells_;
};

TEST(VillageWorld, EveryStreetIsPavedFromEndToEndAtEveryDistance) {
    test::TestVillage village;
    std::vector<DrawnAsphalt> drawn(engine::NearDetail + 1);
    village.world.Root().Visit([&](const Node& node) {
        const auto* collider = node.Get<engine::Collider>();
        if (!collider || !village.site.ground.IsRoad(*collider)) return;
        const auto* renderer = node.Get<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << node.Name();
        engine::MeshClusters clusters(renderer->GetMesh());
        const auto& positions = renderer->GetMesh()->Data().positions;
        for (engine::Cluster& cluster : clusters.clusters) {
            const engine::Piece piece(cluster, renderer->GetMaterial(), node.WorldMatrix());
            for (int detail = 0; detail <= engine::NearDetail; ++detail) {
                const engine::Patch* patch = piece.PatchAt(detail);
                if (!patch) continue;
                const auto corner = [&](std::size_t i) {
                    return XZ(TransformPoint(node.WorldMatrix(), positions[patch->vertices[patch->triangles[i]]]));
                };
                for (std::size_t i = 0; i + 2 < patch->triangles.size(); i += 3) {
                    drawn[detail].Add(corner(i), corner(i + 1), corner(i + 2));
                }
            }
        }
    });

    // The middle and both edges of every street, every half metre, at every distance from which it is wide enough to
    // be seen.
    for (int detail = 0; detail <= engine::NearDetail; ++detail) {
        int missing = 0;
        for (const StyledRoad& road : village.site.streets.StyledRoads()) {
            if (detail != engine::NearDetail &&
                road.width <= engine::SmallestVisibleSpan * engine::DetailPixelSize(detail)) {
                continue;
            }
            const float length = WorldMapLayout::Length(road.path);
            for (float metres = 0; metres <= length; metres += 0.5f) {
                Vec3 tangent;
                const Vec3 middle = WorldMapLayout::Along(road.path, metres, &tangent);
                for (const float across : {-0.45f, 0.f, 0.45f}) {
                    const Vec3 point = middle + RightOf(tangent) * (across * road.width);
                    if (!drawn[detail].Covers(XZ(point)) && missing++ < 5) {
                        ADD_FAILURE() << "detail " << detail << ", street " << road.index << ", " << metres
                                      << " m along: " << point.x << ", " << point.z;
                    }
                }
            }
        }
        EXPECT_EQ(missing, 0) << "detail " << detail;
    }
}

// The paving, ramps and markings laid along the streets stop at the kitchen's walls: none lies on its floors, where a
// ramp squared to the street once reached in through the front door.
TEST(VillageWorld, NothingOfTheStreetsIsLaidInsideTheKitchen) {
    test::TestVillage village;
    const Vec2 half = FacilityLayout::RuloSize / 2.f - 0.05f;
    int vertices = 0;
    village.world.Root().Visit([&](const Node& node) {
        const auto* renderer = node.Get<engine::MeshRenderer>();
        if (!renderer || !renderer->GetMesh() || !node.Name().starts_with("Marka dan jalur")) return;
        for (const Vec3 local : renderer->GetMesh()->Data().positions) {
            const Vec2 offset = glm::abs(XZ(TransformPoint(node.WorldMatrix(), local) - FacilityLayout::RuloCenter));
            EXPECT_FALSE(offset.x < half.x && offset.y < half.y) << "at " << TransformPoint(node.WorldMatrix(), local).x
                                                                 << ", " << TransformPoint(node.WorldMatrix(), local).z;
            ++vertices;
        }
    });
    EXPECT_GT(vertices, 1000);
}

TEST(VillageWorld, WaterIsDrawnOutToWhereTheBanksRiseThroughIt) {
    test::TestVillage village;
    std::vector<std::array<Vec2, 3>> water;
    for (const char* name : {"Sungai berkelok", "Danau tepian alami", "Pesisir timur"}) {
        const Node* surface = village.world.Root().FindDescendant(name);
        ASSERT_NE(surface, nullptr) << name;
        const engine::MeshData& mesh = surface->Get<engine::MeshRenderer>()->GetMesh()->Data();
        const auto corner = [&](std::uint32_t index) {
            return XZ(TransformPoint(surface->WorldMatrix(), mesh.positions[index]));
        };
        const engine::Triangles& triangles = mesh.subMeshes.front();
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            water.push_back({corner(triangles[i]), corner(triangles[i + 1]), corner(triangles[i + 2])});
        }
    }
    const auto wet = [&](Vec3 point) {
        return std::ranges::any_of(water, [p = XZ(point)](const std::array<Vec2, 3>& t) {
            const auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
            const float ab = side(t[0], t[1]), bc = side(t[1], t[2]), ca = side(t[2], t[0]);
            return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
        });
    };
    // Walks out of the water until the land has risen above its level. Each step of the way must be wet, or the
    // edge of the water would hang in the air over a lower bank.
    const auto wade = [&](Vec3 from, Vec3 outward) {
        for (float metres = 0; metres < 120; ++metres) {
            const Vec3 point = from + outward * metres;
            if (village.world.GroundHeight(point.x, point.z) >= WaterLevel) return;
            ASSERT_TRUE(wet(point)) << point.x << ", " << point.z;
        }
        FAIL() << "no bank near " << from.x << ", " << from.z;
    };

    const Polyline& river = WorldMapLayout::River();
    for (std::size_t i = 0; i + 1 < river.size(); i += 3) {
        const Vec3 middle = (river[i] + river[i + 1]) / 2.f;
        if (std::abs(middle.z) > 1900) continue;
        const Vec3 across = RightOf(Normalized(river[i + 1] - river[i]));
        wade(middle, across);
        wade(middle, -across);
    }
    for (const Vec3 shore : WorldMapLayout::Lake()) {
        const Vec3 outward = Normalized(Flat(shore - WorldMapLayout::LakeCenter));
        wade(shore - outward * 10.f, outward);
    }
    for (float z = -1900; z <= 1900; z += 100) wade({WorldMapLayout::CoastX(z) + 5, 0, z}, Axis::Left);
}

TEST(VillageWorld, RoutesLeadFromTheKitchenToEveryDestination) {
    using namespace WorldMapNavigation;
    test::TestVillage village;
    const WorldSite& site = village.site;
    ASSERT_GE(Locations(site).size(), 8u);
    EXPECT_FALSE(Find(site, "school5"));

    for (const MapLocation& place : Locations(site)) {
        SCOPED_TRACE(place.id);
        const PlannedRoute route = Route(site, FacilityLayout::CookPoint, place);
        EXPECT_EQ(route.points.front(), FacilityLayout::CookPoint);
        EXPECT_LT(FlatDistance(route.points.back(), place.position), 0.03f);
        const bool outside = DressingDistance(KitchenFootprint(), place.position) > 0;
        EXPECT_EQ(route.usesRoads, outside);
        EXPECT_EQ(std::ranges::count(route.points, FacilityLayout::RuloEntry), outside || place.id == "rulo")
            << "only the way out passes the front door";
        if (place.schoolIndex < 0) continue;

        EXPECT_EQ(place.townLevel, place.requiredLevel);
        const Polyline drive = Route(site, WorldMapLayout::Depot, place).points;
        const float length = WorldMapLayout::Length(drive);
        EXPECT_LE(length, DeliveryRegions::RoadDistance(place.schoolIndex) + 0.1f);
        for (int metre = 0; metre < length; ++metre) {
            ASSERT_TRUE(site.streets.OnDriveableRoad(WorldMapLayout::Along(drive, metre), -3)) << metre;
        }
    }

    const MapLocation shop = *Find(site, "shop");
    const Vec3 near = shop.position + Vec3(34, 0, 0);
    EXPECT_EQ(Route(site, near, shop, Travel::ByVan).points.size(), 2u);
    EXPECT_EQ(Route(site, near, shop).points, WalkingWay(site, near, shop.position)) << "on foot, through its door";
    EXPECT_THAT(Route(site, shop.position + Vec3(36, 0, 0), shop).points,
                testing::Contains(site.plots.FindFacility("KOPDES MERAH PUTIH")->entrance));
    EXPECT_FALSE(Route(site, {0, 0, 1500}, shop).usesRoads) << "no road is near";
    EXPECT_TRUE(Route(site, {-13, 0, -20}, *Find(site, "rulo")).usesRoads) << "the kitchen is entered by its door";
}

TEST(VillageWorld, AParcelIsCarriedToTheStoreByAWayNotMuchLongerThanTheWalkAndThroughNoWall) {
    using namespace WorldMapNavigation;
    test::TestVillage village;
    const MapLocation store{.id = "warehouse", .title = "Gudang RULO", .position = FacilityLayout::ReceivingPoint};
    const DressingFootprint kitchen = KitchenFootprint();
    WalkersMap map(village.world, Bounds::Around(kitchen.center, FromXZ(kitchen.size + 100.f)));
    map.WalkTo(store.position);

    // From the yard, the lawns and the road around the kitchen, and from every room of it; not from within the other
    // buildings, whose way out is their own.
    std::vector<Vec3> spots;
    for (float x = -60; x <= 40; x += 2.5f) {
        for (float z = -25; z <= 60; z += 2.5f) {
            const float off = DressingDistance(kitchen, {x, 0, z});
            const auto within = [&](const SettlementPlot& lot) {
                return DressingDistance(lot.Outline(), {x, 0, z}) <= 0;
            };
            if (off > 34 || (off > 0 && std::ranges::any_of(village.site.plots.All(), within))) continue;
            const Vec3 spot = off > 0 ? Vec3(x, 0, z) : Vec3(x, FacilityLayout::RuloFloorY, z);
            if (std::isfinite(map.Walk(spot))) spots.push_back(spot);
        }
    }
    ASSERT_GT(spots.size(), 1000u);

    for (const Vec3 spot : spots) {
        SCOPED_TRACE(testing::Message() << "from " << spot.x << ", " << spot.z);
        const Polyline way = Route(village.site, spot, store).points;
        ASSERT_EQ(way.front(), spot);
        ASSERT_LT(FlatDistance(way.back(), store.position), 0.03f);
        for (std::size_t leg = 1; leg < way.size(); ++leg) {
            EXPECT_THAT(map.WallsAcross(way[leg - 1], way[leg]), testing::IsEmpty())
                << "leg " << leg << " of " << testing::PrintToString(way);
        }
        // The cells' steps make the walk a little longer than it is. A room of the kitchen is left as the way out of
        // it goes for every destination, which takes the cooking room's by its far wall.
        const float walk = map.Walk(spot), length = WorldMapLayout::Length(way);
        EXPECT_LE(length, walk * 1.2f + (spot.y > 0 ? 14 : 4)) << "against a walk of " << walk << " m";
    }
}

// On foot the roads lead to the store only until the kitchen's own doors are in reach: planned again 20 m along the
// way, from the yard, the lawns, the streets and the cooperative round about, what is left is never much shorter.
TEST(VillageWorld, TheWayToTheStoreOnFootIsNotCutShortWhenPlannedAgainOnTheWay) {
    using namespace WorldMapNavigation;
    test::TestVillage village;
    const MapLocation store{.id = "warehouse", .title = "Gudang RULO", .position = FacilityLayout::ReceivingPoint};
    const SettlementPlot* coop = village.site.plots.FindFacility("KOPDES MERAH PUTIH");
    int spots = 0;
    for (float x = -50; x <= 65; x += 2.5f) {
        for (float z = -25; z <= 70; z += 2.5f) {
            const Vec3 spot(x, 0, z);
            const bool elsewhere = std::ranges::any_of(village.site.plots.All(), [&](const SettlementPlot& lot) {
                return &lot != coop && DressingDistance(lot.Outline(), spot) <= 0;
            });
            if (elsewhere) continue;
            SCOPED_TRACE(testing::Message() << "from " << x << ", " << z);
            const Polyline way = Route(village.site, spot, store).points;
            const float length = WorldMapLayout::Length(way);
            if (length < 30) continue;
            ++spots;
            const Vec3 along = WorldMapLayout::Along(way, 20);
            EXPECT_GE(WorldMapLayout::Length(Route(village.site, along, store).points), length - 20 - 10)
                << "planned again at " << along.x << ", " << along.z;
        }
    }
    EXPECT_GT(spots, 1000);
}

// The guide sends the owner on foot to the hand-over table at the cooperative, to the van and to the kitchen's
// receiving door: from anywhere in and around the two buildings, no leg of the way runs into a wall, the way is not
// much longer than the walk, and the target counts as reached only where no wall stands between.
TEST(VillageWorld, TheWayOnFootGoesThroughDoorsAndATargetIsReachedOnlyInSight) {
    using namespace WorldMapNavigation;
    test::TestVillage village;
    village.world.InitializeSupplyFacilities();
    const SettlementPlot& coop = *village.site.plots.FindFacility("KOPDES MERAH PUTIH");
    struct Target {
        const char* name;
        Vec3 position;
        Vec3 around;
    };
    const Vec3 kitchen = KitchenFootprint().center;
    const Target targets[] = {
        {"the hand-over table", village.world.Supplies().SupplyPickupPosition(), coop.center},
        {"the van", village.world.Van().Position(), kitchen},
        {"the back of the van", village.world.Supplies().VehicleSupplyDropPosition(), kitchen},
        {"the receiving door", FacilityLayout::ReceivingEntry, kitchen},
    };
    const float eye = village.world.PlayerEyeHeight();
    int unseen = 0;  // spots near a target with a wall between
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        WalkersMap map(village.world, Bounds::Around(target.around, Vec3(110, 0, 110)));
        map.WalkTo(target.position);
        const std::vector<Vec3> spots = WalkersSpots(village.site, map, target.around, 40, target.position);
        ASSERT_GT(spots.size(), 800u);
        for (const Vec3 spot : spots) {
            SCOPED_TRACE(testing::Message() << "from " << spot.x << ", " << spot.z);
            const Polyline way = WalkingWay(village.site, spot, target.position);
            ASSERT_EQ(way.front(), spot);
            ASSERT_EQ(way.back(), target.position);
            for (std::size_t leg = 1; leg < way.size(); ++leg) {
                EXPECT_THAT(map.WallsAcross(way[leg - 1], way[leg]), testing::IsEmpty())
                    << "leg " << leg << " of " << testing::PrintToString(way);
            }
            // A room of the kitchen is left as the way out of it goes for every destination; a door of the
            // cooperative is lined up with from a landing on either side of it.
            const bool inKitchen = spot.y == FacilityLayout::RuloFloorY;
            const bool inShop = DressingDistance(coop.Outline(), spot) <= 0;
            const float walk = map.Walk(spot), length = WorldMapLayout::Length(way);
            const float detour = inKitchen ? 14 : 4 + (inShop ? 2 * FloorPlan::Landing : 0);
            EXPECT_LE(length, walk * 1.2f + detour) << "against a walk of " << walk << " m";

            // Within the arrival radius on foot.
            const bool walled = !map.WallsAcross(spot, target.position).empty();
            unseen += walled && FlatDistance(spot, target.position) <= 4;
            EXPECT_FALSE(walled && Arrived(village.site, spot + Axis::Up * eye, target.position, 4));
        }
    }
    EXPECT_GT(unseen, 0) << "the rings reach behind a wall";
}

/// What the village draws about a place, as triangles in the world: what a player sees, whatever bodies it has.
class DrawnAround {
public:
    /// The parts shown below `root` within `region` but those under `left`: of the plants, the eye looks over the low
    /// ones and through the steam.
    DrawnAround(const engine::Node& root, const Bounds& region, const std::vector<const Node*>& left) {
        root.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            const Node& node = part.Owner();
            const SoftPart* soft = node.GetAbove<SoftPart>();
            if (!part.Enabled() || part.ForcedOff() || !node.ActiveInHierarchy() || !part.GetMesh() ||
                part.IsSkinned() || (soft && soft->Kind() != SoftKind::WashingLine) ||
                !part.WorldBounds().Intersects(region) ||
                std::ranges::any_of(left, [&](const Node* above) { return node.IsUnder(*above); }))
                return;
            Part& drawn = parts_.emplace_back(Part{node.Name(), part.WorldBounds(), {}});
            const engine::MeshData& data = part.GetMesh()->Data();
            for (std::size_t sub = 0; sub < data.subMeshes.size() && sub < part.Materials().size(); ++sub) {
                if (!part.Materials()[sub]) continue;
                const engine::Triangles& corners = data.subMeshes[sub];
                for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                    const auto at = [&](std::size_t k) {
                        return TransformPoint(node.WorldMatrix(), data.positions[corners[i + k]]);
                    };
                    drawn.triangles.push_back({at(0), at(1), at(2)});
                }
            }
        });
    }

    /// The name of a part drawn across the line from one point to the other; empty when none is.
    std::string Across(Vec3 from, Vec3 to) const {
        for (const Part& part : parts_) {
            if (RayMeetsBox(from, to - from, part.bounds).value_or(2) > 1) continue;
            for (const auto& [a, b, c] : part.triangles) {
                if (RayMeetsTriangle(from, to - from, a, b, c).value_or(2) <= 1) return part.name;
            }
        }
        return {};
    }

    /// Whether the line, and each line beside it `margin` away, cross what is drawn; none when they do not agree,
    /// as where the line grazes the edge of a part.
    static std::optional<bool> Hidden(const std::vector<const DrawnAround*>& drawn, Vec3 from, Vec3 to, float margin) {
        const Vec3 along = Normalized(to - from), side = Normalized(Cross(along, Axis::Up)), up = Cross(side, along);
        std::optional<bool> hidden;
        for (const Vec3 shift : {Vec3(0), side * margin, -side * margin, up * margin, -up * margin}) {
            const bool met = std::ranges::any_of(
                drawn, [&](const DrawnAround* part) { return !part->Across(from + shift, to + shift).empty(); });
            if (hidden && *hidden != met) return std::nullopt;
            hidden = met;
        }
        return hidden;
    }

private:
    struct Part {
        std::string name;
        Bounds bounds;
        std::vector<std::array<Vec3, 3>> triangles;
    };
    std::vector<Part> parts_;
};

// The van parked at every side of the hand-over table and of the kitchen's receiving point, and the owner standing all
// round: where the van, a wall or anything else drawn stands between the owner's eye and the target, the target is
// not reached; where nothing does, it is, within the radius on foot and not beyond.
TEST(VillageWorld, ATargetIsReachedOnFootWhereNothingDrawnHidesItTheVanIncluded) {
    using namespace WorldMapNavigation;
    test::TestVillage village;
    VillageWorld& world = village.world;
    world.InitializeSupplyFacilities();
    const auto& physics = village.scene.System<engine::Physics>();
    const Node& van = world.Van();
    const float eye = world.PlayerEyeHeight(), radius = 4;
    const Bounds body = world.Positions().VehicleBounds(world.Van());
    const Node& table = *world.Root().FindDescendant("Belanjaan di teras Koperasi");
    const auto facing = [&](Vec3 center) {
        for (const SettlementPlot& plot : village.site.plots.All()) {
            if (DressingDistance(plot.Outline(), center) <= 0) return plot.rotation;
        }
        return NoRotation;
    };
    struct Target {
        const char* name;
        Vec3 position;
        Quat facing;      // of the building it belongs to
        const Node* own;  // what stands at the target, which does not hide it
    };
    const Target targets[] = {
        {"the hand-over table", world.Supplies().SupplyPickupPosition(),
         facing(world.Supplies().SupplyPickupPosition()), &table},
        {"the receiving point", FacilityLayout::ReceivingPoint, facing(FacilityLayout::ReceivingPoint), nullptr},
    };
    // Where the van's body stands clear of everything else above its wheels.
    const auto vanFits = [&] {
        std::array<engine::Collider*, 32> found;
        const Vec3 lift = Axis::Up * reach::KneeHeight;
        const std::size_t count = physics.OverlapBox(van.ToWorldPoint(body.Center()) + lift / 2.f,
                                                     (body.Size() - lift) / 2.f, van.Rotation(), found);
        return std::ranges::all_of(std::span(found).first(count),
                                   [&](const engine::Collider* collider) { return collider->Owner().IsUnder(van); });
    };
    // The floor that the owner may stand on there, and room for him.
    const auto standing = [&](Vec3 spot, float level) -> std::optional<Vec3> {
        const std::optional<engine::Hit> floor = physics.RaycastNearest({WithY(spot, level + 1.5f), Axis::Down}, 2.2f);
        if (!floor || std::abs(floor->point.y - level) > 0.45f) return std::nullopt;
        std::array<engine::Collider*, 8> found;
        const Vec3 feet = floor->point;
        const float room = PositionResolver::WalkingRadius;
        return physics.OverlapCapsule(feet + Axis::Up * (room + 0.1f), feet + Axis::Up * 1.75f, room, found) == 0
                   ? std::optional(feet)
                   : std::nullopt;
    };

    int vanHides = 0, seen = 0, placements = 0, besideVan = 0;
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        const WalkersMap walls(world, Bounds::Around(target.position, Vec3(12, 0, 12)));
        const Vec3 sight = target.position + Axis::Up * reach::KneeHeight;
        std::vector<const Node*> left{&world.Player(), &van};
        if (target.own) left.push_back(target.own);
        const DrawnAround still(world.Root(), Bounds::Around(target.position, Vec3(14, 6, 14)), left);
        for (int side = 0; side < 4; ++side) {
            const Vec3 out = target.facing * Yaw(90.f * side) * Axis::Forward, along = Cross(Axis::Up, out);
            for (const auto& [gap, by, endOn] : {std::tuple{0.8f, 0.f, false},
                                                 {2.f, -2.f, false},
                                                 {2.f, 2.f, false},
                                                 {3.5f, 0.f, false},
                                                 {1.f, 0.f, true},
                                                 {2.5f, 0.f, true}}) {
                // Alongside the target or with its back to it, its near side that far from it.
                const float reach = gap + (endOn ? body.Extents().z : body.Extents().x);
                world.Driving().GroundVehicle(world.Van(), target.position + out * reach + along * by,
                                              endOn ? out : along);
                if (!vanFits()) continue;
                ++placements;
                const Vec3 parked = van.Position();
                SCOPED_TRACE(testing::Message() << "the van at " << parked.x << ", " << parked.z);
                const DrawnAround drawnVan(van, Bounds::Around(parked, Vec3(12)), {});
                for (float x = -radius - 1; x <= radius + 1; x += 0.5f) {
                    for (float z = -radius - 1; z <= radius + 1; z += 0.5f) {
                        const std::optional<Vec3> feet = standing(target.position + Vec3(x, 0, z), target.position.y);
                        if (!feet) continue;
                        SCOPED_TRACE(testing::Message() << "from " << feet->x << ", " << feet->z);
                        const Vec3 from = *feet + Axis::Up * eye;
                        const bool walled = !walls.WallsAcross(*feet, target.position).empty();
                        const bool within = FlatDistance(*feet, target.position) <= radius;
                        const bool reached = Arrived(village.site, from, target.position, radius);
                        if (!within || walled) {
                            EXPECT_FALSE(reached) << (walled ? "through a wall" : "beyond the radius");
                            continue;
                        }
                        const std::optional<bool> hidden = DrawnAround::Hidden({&still, &drawnVan}, from, sight, 0.05f);
                        if (!hidden) continue;
                        EXPECT_EQ(reached, !*hidden)
                            << std::max(still.Across(from, sight), drawnVan.Across(from, sight)) << " between";
                        vanHides += !drawnVan.Across(from, sight).empty();
                        seen += reached;
                    }
                }
                // The van itself, as the guide's target, is not hidden by its own side.
                for (const float side : {-1.f, 1.f}) {
                    const std::optional<Vec3> feet =
                        standing(parked + van.Right() * side * (body.Extents().x + 1.5f), target.position.y);
                    if (!feet) continue;
                    const Vec3 from = *feet + Axis::Up * eye;
                    if (DrawnAround::Hidden({&still}, from, parked + Axis::Up * reach::KneeHeight, 0.05f) != false)
                        continue;
                    EXPECT_TRUE(Arrived(village.site, from, parked, radius))
                        << "beside the van, from " << feet->x << ", " << feet->z;
                    ++besideVan;
                }
            }
        }
    }
    EXPECT_GE(placements, 10);
    EXPECT_GT(vanHides, 25) << "the van hides a target from where the owner is near";
    EXPECT_GT(seen, 500);
    EXPECT_GT(besideVan, 5);
}

// Guidance to any place of the map, asked from the lawns and yards round each of them, in the van and on foot: the way
// from where the owner stands to the road runs into no wall and through no building. (The arrow points along it, and
// a van that follows it into a wall is stuck there.)
TEST(VillageWorld, TheWayToTheRoadRunsIntoNoBuilding) {
    using namespace WorldMapNavigation;
    test::TestVillage village;
    const WalkersMap walls(village.world, Bounds::Around(Vec3(0), Vec3(1)));
    const auto& physics = village.world.Root().GetScene().System<engine::Physics>();
    // Out of doors, where a van stands clear of what stops it.
    const auto open = [&](Vec3 spot) {
        if (std::ranges::any_of(village.site.plots.All(), [&](const SettlementPlot& lot) {
                return DressingDistance(lot.Outline(), spot) <= 0;
            })) {
            return false;
        }
        std::array<engine::Collider*, 32> found;
        const std::size_t count =
            physics.OverlapBox(spot + Axis::Up * WalkersMap::Chest, {1.2f, 0.6f, 1.2f}, NoRotation, found);
        return std::ranges::none_of(std::span(found).first(count), [&](auto* c) { return walls.Stops(*c); });
    };
    const std::vector<MapLocation> places = Locations(village.site);
    int asked = 0;
    for (const MapLocation& place : places) {
        SCOPED_TRACE(place.id);
        for (float x = -70; x <= 70; x += 5) {
            for (float z = -70; z <= 70; z += 5) {
                const Vec3 spot = village.site.ground.OnGround(place.position + Vec3(x, 0, z));
                if (!open(spot)) continue;
                for (const Travel travel : {Travel::ByVan, Travel::OnFoot}) {
                    const PlannedRoute route = Route(village.site, spot, place, travel);
                    if (!route.usesRoads) continue;
                    ++asked;
                    // The legs up to the road's first point, which lies on its centre line.
                    for (std::size_t leg = 1; leg < route.points.size(); ++leg) {
                        EXPECT_THAT(walls.WallsAcross(route.points[leg - 1], route.points[leg], &village.site.ground),
                                    testing::IsEmpty())
                            << (travel == Travel::ByVan ? "by van" : "on foot") << " from " << spot.x << ", " << spot.z
                            << ", leg " << leg << " of " << testing::PrintToString(route.points);
                        if (village.site.streets.OnDriveableRoad(route.points[leg], 0)) break;
                    }
                }
            }
        }
    }
    EXPECT_GT(asked, 5000);
}

TEST(VillageWorld, TheOverviewTakesRoofsOffAndNamesWhatItsZoomCanShow) {
    test::TestVillage village;
    VillageWorld& world = village.world;
    Node& roof = world.Root().CreateChild("Roof");
    village.site.interior.emplace_back(roof);
    const Node& district = *world.Root().FindChild("Papan DISTRIK SUKARASA • LEVEL 1");
    const Node& building = *world.Root().FindDescendant("Papan GUDANG DESA");
    const auto shown = [&] { return std::array{roof.ActiveSelf(), district.ActiveSelf(), building.ActiveSelf()}; };

    world.SetKitchenInterior(false);
    EXPECT_EQ(shown(), (std::array{false, true, true}));
    world.Camera().orthographicSize = 210;
    world.SetKitchenInterior(false);
    EXPECT_EQ(shown(), (std::array{false, true, false}));
    EXPECT_EQ(district.LocalScale(), Vec3(3));
    world.SetKitchenInterior(true);
    EXPECT_EQ(shown(), (std::array{true, false, false}));
}

/// The village built from a few files of the pack.
struct ThinPack : testing::Test {
    void Take(const fs::path& asset) {
        fs::create_directories((folder.Path() / asset).parent_path());
        fs::copy(engine::Platform::ExecutableFolder() / "assets" / asset, folder.Path() / asset,
                 fs::copy_options::recursive);
    }

    /// Rewrites a part of the description in a model of the copied pack.
    void Damage(const fs::path& model, std::string_view original, std::string_view replacement) {
        const std::string bytes = ReadFile(folder.Path() / model);
        const auto length = [](std::size_t size) {
            const auto value = static_cast<std::uint32_t>(size);
            return std::string(reinterpret_cast<const char*>(&value), sizeof value);
        };
        std::uint32_t jsonLength = 0;
        std::memcpy(&jsonLength, bytes.data() + 12, sizeof jsonLength);
        std::string json = bytes.substr(20, jsonLength);
        const std::size_t at = json.find(original);
        ASSERT_NE(at, std::string::npos) << model;
        json.replace(at, original.size(), replacement);
        json.resize((json.size() + 3) / 4 * 4, ' ');
        const std::string rest = bytes.substr(20 + jsonLength);
        WriteFile(folder.Path() / model, "glTF" + length(2) + length(20 + json.size() + rest.size()) +
                                             length(json.size()) + "JSON" + json + rest);
    }

    VillageWorld& Build() {
        scene.Provide(resources);
        return world.emplace(scene.Root());
    }

    test::TempFolder folder;
    engine::Resources resources{folder.Path()};
    engine::Scene scene;
    std::optional<VillageWorld> world;
};

TEST_F(ThinPack, TheGroundMaterialIsRequired) {
    EXPECT_THAT([&] { Build(); }, testing::ThrowsMessage<std::runtime_error>("GroundSurface material is missing."));
}

TEST_F(ThinPack, WithoutAnyArtEverythingIsMadeOfParts) {
    Take("Environment/Ground");
    ExpectSoundLots(Build().Site());
    EXPECT_NE(world->Root().FindDescendant("Kanopi teras"), nullptr);
    EXPECT_NE(world->Root().FindDescendant("Kanopi utama"), nullptr);

    // Houses of parts light up at night too: their panes share one glow, and a lantern stands by each door.
    engine::MaterialPtr glass;
    for (const SettlementPlot& plot : world->Site().plots.All()) {
        if (plot.publicBuilding) continue;
        const engine::Node* pane = plot.structure->FindDescendant("Kaca jendela");
        ASSERT_NE(pane, nullptr) << plot.name;
        glass = pane->Get<engine::MeshRenderer>()->GetMaterial();
        EXPECT_EQ(glass->name, "Cahaya malam bersama • house-fallback-window") << plot.name;
        EXPECT_NE(plot.structure->FindChild("Sumber lampu teras"), nullptr) << plot.name;
    }
    ASSERT_TRUE(glass);
    EXPECT_FALSE(glass->emissive);
    world->NightLights().SetNightPower(1);
    EXPECT_TRUE(glass->emissive);
    EXPECT_GT(glass->emission.r, 1);
}

TEST_F(ThinPack, ACatalogueWithoutHousesFallsBackToCentredModularOnes) {
    Take("Environment/Ground");
    Take("Architecture");
    fs::create_directory(folder.Path() / "CityArt");
    WriteFile(folder.Path() / "CityArt/WorldArt.json", R"({"houses": [], "trees": ["Missing/Tree"]})");
    ExpectSoundLots(Build().Site());

    const SettlementPlot& house = *world->Site().plots.FindFacility("RUMAH WARGA");
    EXPECT_EQ(house.footprint, Vec2(12, 8));
    EXPECT_LT(Distance(house.structure->FindChild("RUMAH WARGA • modular 4m")->Position(), house.center), 0.001f);
}

TEST_F(ThinPack, ModelsOutOfProportionGiveWayToTheirFallbacksWithAWarningEach) {
    Take("Environment");
    Take("Architecture");
    Take("CityArt");
    Damage("CityArt/Public/SecurityPost.glb", R"("size":[5.599999904632568,3.549999952316284,8.993278503417969])",
           R"("size":[60,60,60])");
    // Within reason for the model, but too large for any spot in the village.
    Damage("CityArt/Public/Warehouse.glb", R"("size":[12.760000228881836,4.100000381469727,8.489603042602539])",
           R"("size":[40,4.1,35])");
    Damage("CityArt/Dressing/pot.glb", R"({"name":"pot",)", R"({"name":"pot","scale":[1e20,1e20,1e20],)");
    std::string colliders = R"("colliders":[)";
    for (int i = 0; i < 10'000; ++i) colliders += R"({"type":"box","center":[0,1,0],"size":[2,1,2]},)";
    Damage("CityArt/Houses/GabledButter.glb", R"("colliders":[)", colliders);

    const test::LogCapture log;
    ExpectSoundLots(Build().Site());
    EXPECT_EQ(world->Site().plots.FindFacility("POS KEAMANAN")->footprint, Vec2(4, 8));
    EXPECT_EQ(world->Site().plots.FindFacility("GUDANG DESA")->footprint, Vec2(12, 8));
    EXPECT_GT(world->Dressing().Props().DressingMeshBatches(), 0);
    EXPECT_THAT(log.warnings, testing::SizeIs(4));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace lumora
