/*
 * Builds whole villages, bare sites and single models and checks what the placement code puts
 * there. The village tests compare three views of one world that must agree: the plots and lots on
 * record, the colliders that stop the van, and the triangles that are drawn. The smaller tests run
 * one rule at a time on an almost empty site, where moving one object by a few decimetres changes
 * the answer. Counts asserted beside the loops keep a test from passing because its loop had
 * nothing to visit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

#include "core/Files.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/TempFolder.h"
#include "support/village/TestVillage.h"
#include "world/PositionResolver.h"
#include "world/Solidity.h"

namespace lumora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Metres from the front of the van's body to the first drawn surface ahead of it, up to `reach`. Triangles are
/// sampled about every 15 cm.
float DrawnGapAhead(const engine::Scene& scene, const VehicleBody& body, float reach) {
    // All the measuring is done in the van's own frame, where forward is +z and the front face
    // lies at `body.half.z`; the search box turned into world space serves only to skip distant
    // parts cheaply.
    const Quat toBody = glm::inverse(body.rotation);
    const Bounds ahead{-body.half, Vec3(body.half.x, body.half.y, body.half.z + reach)};
    const Bounds region = ahead.Transformed(Compose(body.center, body.rotation));
    float gap = reach;
    scene.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        if (!part.Enabled() || !part.GetMesh() || !part.WorldBounds().Intersects(region)) return;
        const engine::MeshData& mesh = part.GetMesh()->Data();
        const Mat4& toWorld = part.Owner().WorldMatrix();
        for (const engine::Triangles& triangles : mesh.subMeshes) {
            // Three indices make a triangle, and `i + 2 <` leaves out an incomplete group at the
            // end.
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                Vec3 corner[3];
                Bounds bounds;
                for (int k = 0; k < 3; ++k) {
                    corner[k] = toBody * (TransformPoint(toWorld, mesh.positions[triangles[i + k]]) - body.center);
                    bounds.Include(corner[k]);
                }
                if (!bounds.Intersects(ahead)) continue;
                const Vec3 u = corner[1] - corner[0];
                const Vec3 v = corner[2] - corner[0];
                // The longer of the two edges sets the grid: an edge of 1 m gives 6 + 1 = 7 steps,
                // about 14 cm apart. The added 1 keeps the divisor above zero for a degenerate
                // triangle. The cap of 200 bounds the work, so edges longer than 30 m are sampled
                // more coarsely.
                const int steps = std::min(200, static_cast<int>(std::max({Length(u), Length(v)}) / 0.15f) + 1);
                for (int a = 0; a <= steps; ++a) {
                    // Keeping `a + b` within `steps` holds the points inside the triangle; without
                    // it they would fill the whole parallelogram.
                    for (int b = 0; a + b <= steps; ++b) {
                        const Vec3 point = corner[0] + (u * static_cast<float>(a) + v * static_cast<float>(b)) /
                                                           static_cast<float>(steps);
                        // The box also takes in the body itself, so a surface that reaches past
                        // the front face gives a negative gap. With no point in the box the result
                        // stays at `reach`.
                        if (ahead.Contains(point)) gap = std::min(gap, point.z - body.half.z);
                    }
                }
            }
        }
    });
    return gap;
}

// A lot belongs to a route when its road entry lies less than 1 from the route's line. `route`
// indexes the route table unchecked.
int BlocksAlong(const UrbanDistrict& urban, int route) {
    return static_cast<int>(std::ranges::count_if(urban.UrbanLots(), [&](const UrbanBuildingLot& lot) {
        return WorldMapLayout::DistanceTo(Flat(lot.plot.roadEntry), WorldMapLayout::Routes()[route]) < 1;
    }));
}

// The order matters: the finished village is judged first, then both builders run again, and
// damage is done only at the end, because the earlier checks need an intact village.
TEST(VillageFill, ShippedPackGivesSoundDistrictsAndShowsEveryPropAsFarAsItsSector) {
    test::TestVillage village;
    UrbanDistrict& urban = village.world.Urban();
    BuildingDensity& density = village.world.Density();
    const auto props = village.world.Dressing().Props().DressingPlacements();

    const DistrictReport blocks = urban.ValidateUrbanDistrict();
    const DistrictReport houses = density.ValidateBuildingDensity(props);
    EXPECT_TRUE(blocks.passed && urban.UrbanCatalogAvailable()) << blocks.text;
    EXPECT_TRUE(houses.passed && density.BuildingDensityCatalogAvailable()) << houses.text;
    EXPECT_GE(BlocksAlong(urban, 2), 5);
    EXPECT_GE(BlocksAlong(urban, 3), 2);
    EXPECT_LE(std::ssize(urban.UrbanLots()), UrbanDistrict::UrbanLotTarget);
    EXPECT_EQ(density.DensityAreaCounts()[0].farms, 0);

    // Each piece of art in the kit must have been placed at least once, so art that no rule ever
    // picks shows up here by its id.
    for (const DressingArt& art : village.site.kit.Art()->dressing) {
        EXPECT_NE(std::ranges::find(props, art.id, &DressingPlacement::id), props.end()) << art.id;
    }

    // One merged mesh of each material and soft kind in a sector, and none that vanishes before its sector is switched
    // off.
    const float sectorReach = WorldSectors::ViewDistance + WorldSectors::Size / std::numbers::sqrt2_v<float>;
    int merged = 0, soft = 0;
    for (const engine::NodeRef& sector : village.site.kit.Sectors().All()) {
        std::set<std::pair<const engine::Material*, int>> materials;
        for (const auto& child : sector->Children()) {
            if (!child->Name().starts_with("Aksesori gabungan")) continue;
            const auto& part = *child->Get<engine::MeshRenderer>();
            const SoftPart* kept = child->Get<SoftPart>();
            // -1 marks a part without a `SoftPart`, so a material may occur once rigid and once
            // more for each soft kind, but a second mesh with the same pair makes `insert` report
            // false.
            const int kind = kept ? static_cast<int>(kept->Kind()) : -1;
            soft += kept != nullptr;
            EXPECT_TRUE(materials.insert({part.GetMaterial().get(), kind}).second)
                << sector->Name() << ": " << child->Name();
            // The added `Size / sqrt2` is half the diagonal of a square sector, the distance from
            // its centre to a corner: a side of 100 would add about 70.7.
            EXPECT_GE(part.DrawDistance(), sectorReach) << sector->Name() << ": " << child->Name();
            ++merged;
        }
    }
    EXPECT_EQ(merged, village.world.Dressing().Props().DressingMeshBatches());
    EXPECT_GT(merged, 10);
    EXPECT_GT(soft, 0) << "the shrubs and washing lines merged keep their soft kind";

    const std::size_t lots = village.site.plots.All().size();
    // A second run over a village already built must add no plot, hence the count taken just
    // before.
    urban.BuildUrbanDistrictIncrementally().RunToEnd();
    density.BuildBuildingDensityIncrementally().RunToEnd();
    EXPECT_EQ(village.site.plots.All().size(), lots);

    // Two separate faults, one for each validator: a lot whose collider is switched off, and a
    // solid block standing in front of a house. The second report must also name the house
    // concerned.
    urban.UrbanLots().front().collider->SetEnabled(false);
    const SettlementPlot& house = density.DensityLots().front().plot;
    village.site.kit.Box("Wall", house.Outline().InFront(3), Vec3(2), "FFFFFF", {}, Solid::Yes);
    EXPECT_THAT(urban.ValidateUrbanDistrict().text, StartsWith("FAIL"));
    EXPECT_THAT(density.ValidateBuildingDensity(props).text, HasSubstr("FAIL " + house.name + ":"));
}

// A van driven up a yard path stops where the building is seen to begin, not at a collider reaching out beyond it.
TEST(VillageFill, TheVanDrivesUpEveryYardPathToTheBuildingItSees) {
    test::TestVillage village;
    const PositionResolver& positions = village.world.Positions();
    int lots = 0;
    for (const SettlementPlot& plot : village.site.plots.All()) {
        const Vec3 direction = Normalized(Flat(plot.center - plot.roadEntry));
        // Heading 0 looks along +z and grows towards +x, so a direction of (1, 0, 0) gives 90
        // degrees.
        const float heading = glm::degrees(std::atan2(direction.x, direction.z));
        constexpr float Step = 0.25f;
        Vec3 van = village.site.ground.OnGround(plot.roadEntry, 0.3f);
        // The van moves only by whole steps that are entirely free, so it may halt up to a step
        // short of the obstacle. The distance to the plot's centre bounds the drive even if
        // nothing stops it.
        for (float driven = 0; driven < FlatDistance(plot.roadEntry, plot.center); driven += Step) {
            if (positions.VehicleTravelFraction(van, direction * Step, heading) < 1) break;
            van = village.site.ground.OnGround(van + direction * Step, 0.3f);
        }
        // The reach of 3 has to stay above the limit of 1.5: where nothing is drawn ahead the gap
        // comes back as 3, and the plot fails.
        EXPECT_LT(DrawnGapAhead(village.scene, positions.VehicleBodyBox(van, heading), 3), 1.5f)
            << plot.name << " at " << plot.center.x << ", " << plot.center.z;
        ++lots;
    }
    EXPECT_GT(lots, 500);
}

// Porch lanterns, roadside lamps, the street lights that the build asks for and the trees stand everywhere: each stops
// the van at its foot. Every other prop is judged where it is drawn, with all else the village draws, by the rule's own
// sweep.
TEST(VillageFill, EveryLampPostAndEveryTreeStopsTheVanAtItsFoot) {
    test::TestVillage village;
    const auto& physics = village.scene.System<engine::Physics>();
    const PositionResolver& positions = village.world.Positions();
    const auto stopsTheVan = [&](Vec3 foot, float height, float reach) {
        std::array<engine::Collider*, 16> found;
        // The probe sits 1 m above the foot, or at half height for things lower than 2 m. Only the
        // first `count` entries of the array are filled, and 16 is the most that can be looked at.
        const std::size_t count = physics.OverlapSphere(foot + Axis::Up * std::min(1.f, height / 2), reach, found);
        return std::ranges::any_of(std::span(found).first(count), [&](const engine::Collider* collider) {
            return positions.BlocksDriving(*collider, foot.y);
        });
    };

    // By the node that stands each.
    std::set<const engine::Node*> lamps;
    village.scene.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        // Climbs from the drawn part to the nearest ancestor with one of the names. The set then
        // holds a lamp or tree made of several meshes once, so the counts below are of objects and
        // not of parts.
        for (const engine::Node* node = &part.Owner(); node; node = node->Parent()) {
            const std::string& name = node->Name();
            if (name == "Lampu teras" || name == "Lampu jalan tambahan" || name == "Lampu jalan" ||
                name == "Pohon lokal") {
                lamps.insert(node);
                return;
            }
        }
    });
    std::map<std::string, int> counts;
    for (const engine::Node* lamp : lamps) {
        ++counts[lamp->Name()];
        // A big tree's body may be cut in pieces round its trunk, whose inside nothing reaches: it is looked for
        // within the trunk.
        const bool tree = lamp->Name() == "Pohon lokal";
        EXPECT_TRUE(stopsTheVan(lamp->Position(), 3, tree ? 0.2f : 0.05f))
            << lamp->Name() << " at " << lamp->Position().x << ", " << lamp->Position().z;
    }
    // Indexing the map with a name that was never met yields 0, so a kind that is missing
    // altogether fails its minimum.
    EXPECT_GT(counts["Lampu teras"], 100);
    EXPECT_GT(counts["Lampu jalan tambahan"], 50);
    EXPECT_GE(counts["Lampu jalan"], 3);
    EXPECT_GT(counts["Pohon lokal"], 200);
}

// Each call builds a village of its own and keeps only the points. They are compared exactly and
// in order, so a changed sequence fails as surely as a moved building.
TEST(VillageFill, ComesOutTheSameOnEveryRun) {
    const auto layout = [] {
        test::TestVillage village;
        std::vector<Vec3> points;
        for (const SettlementPlot& plot : village.site.plots.All()) points.push_back(plot.center);
        for (const auto& prop : village.world.Dressing().Props().DressingPlacements())
            points.push_back(prop.bounds.max);
        return points;
    };
    EXPECT_TRUE(layout() == layout());
}

TEST(VillageFill, AddsNothingWithoutUsableCatalogues) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder / "BuildingDensity");
    // Covers two kinds of useless catalogue: this one parses but has a null entry and a model that
    // does not exist, while for the urban blocks the folder holds no file at all.
    WriteFile(folder / "BuildingDensity/BuildingDensity.json",
              R"({"buildings": [null, {"model": "Missing", "footprint": {"x": 7, "y": 7}, "height": 5}]})");
    engine::Resources resources(folder.Path());
    engine::Scene scene;
    scene.Provide(resources);
    WorldSite site(scene.CreateNode("World"));
    LotSiteClearance clearance(site);
    UrbanDistrict urban(site, clearance);
    BuildingDensity density(site, clearance);
    VillageDressing dressing(site);

    urban.BuildUrbanDistrictIncrementally().RunToEnd();
    density.BuildBuildingDensityIncrementally().RunToEnd();
    dressing.BuildVillageDressingIncrementally().RunToEnd();

    EXPECT_TRUE(site.plots.All().empty());
    // Not one garden surface may even be tried when there are no houses, which is stricter than
    // finding none placed.
    EXPECT_EQ(dressing.GardenSurfaces().Tally().Attempts(), 0);
    EXPECT_THAT(urban.ValidateUrbanDistrict().text, HasSubstr("catalog unavailable"));
    EXPECT_THAT(density.ValidateBuildingDensity({}).text, HasSubstr("catalog unavailable"));
}

TEST(UrbanDistrict, FitsModelsToASiteWithinNarrowLimits) {
    struct Case {
        Vec3 size;
        float target;
        float scale;  ///< 0 for a refusal.
    };
    // The scale starts from target over height: 24 / 30 = 0.8. A ratio of 38 / 20 = 1.9 is held to
    // 1.15, and a model 25 wide gets 0.88 although its height alone would allow 1. Where the
    // limits cannot be met together the model is refused, as with 38 / 60, about 0.63.
    const Case cases[] = {
        {{20, 30, 16}, 24, 0.8f}, {{10, 20, 10}, 38, 1.15f}, {{25, 30, 10}, 30, 0.88f}, {{33, 30, 10}, 30, 0},
        {{12, 70, 12}, 38, 0},    {{20, 12, 12}, 18, 0},     {{12, 60, 12}, 38, 0},     {{4, 20, 12}, 20, 0},
    };
    for (const auto& [size, target, scale] : cases) {
        auto model = std::make_shared<engine::Model>();
        // One triangle is enough, as its corners span the full size: for {20, 30, 16} they are (0,
        // 0, 0), (20, 0, 16) and (20, 30, 16).
        model->nodes.push_back({.mesh = engine::MakeMesh("Diagonal", {Vec3(0), Flat(size), size}, {0, 1, 2})});
        const auto fitted = TryUrbanModel(model, target);
        EXPECT_NEAR(fitted ? fitted->scale : 0, scale, 1e-4f) << size.x << " x " << size.y;
    }
    EXPECT_FALSE(TryUrbanModel(nullptr, 20));
}

TEST(LotSiteClearance, NamesTheFirstThingInTheWay) {
    const Polyline& road = WorldMapLayout::Routes()[2];
    const auto refusal = [&](float setback, auto obstruct) {
        test::BareSite bare;
        bare.site.streets.Add(road, 10, false);
        const LotCandidate lot = ProposeLot(bare.site.streets, {road, 300, 1}, {7, 7}, setback);
        // The obstacle has to stand before the landscape is cached, or the clearance would judge
        // the lot by a cache that lacks it. An empty reason means that the lot is clear.
        obstruct(bare.site, lot.outline);
        LotSiteClearance clearance(bare.site);
        clearance.CacheDensityLandscape();
        return std::string(clearance.DensitySiteClear(lot).reason);
    };
    const auto put = [](const char* name, float inFront, Solid solid) {
        return [=](WorldSite& site, const DressingFootprint& house) {
            const Vec3 point = house.InFront(inFront);
            // The box is made at the origin and then moved, but its chunk is chosen from the final
            // point, so that it hangs under the sector it stands in.
            site.kit.Box(name, Vec3(0), {0.4f, 3, 0.4f}, "FFFFFF", site.kit.Chunk(point), solid).SetPosition(point);
        };
    };
    const auto nothing = put("Picture", 0, Solid::No);

    // The same harmless picture at three setbacks: 5.25 is accepted, 3 is too near the road and 25
    // too far back. The cases below keep 5.25, so that only the obstacle can cause the refusal.
    EXPECT_EQ(refusal(5.25f, nothing), "");
    EXPECT_EQ(refusal(3, nothing), "front courtyard");
    EXPECT_EQ(refusal(25, nothing), "ground, water or road");
    EXPECT_EQ(refusal(5.25f, put("Pohon lokal", -3, Solid::No)), "trees or existing fields");
    EXPECT_EQ(refusal(5.25f, put("Pematang sawah", 2, Solid::No)), "front courtyard");
    EXPECT_EQ(refusal(5.25f, put("Post", -3, Solid::Yes)), "solid occupation");
    EXPECT_EQ(refusal(5.25f, put("Post", 4, Solid::Yes)), "entrance corridor");
}

// The members depend on their order: the site comes from a base class and exists first, then
// `props`, then `gardens`, which uses both. `Prepare` runs in the constructor body, before a test
// can place anything.
class Dressing : public testing::Test, protected test::BareSite {
protected:
    Dressing() { props.Prepare(site.kit.Art()->dressing); }

    /// A point on level open ground beside a road.
    static Vec3 Meadow(float x = 0) {
        Vec3 along;
        const Vec3 road = WorldMapLayout::Along(WorldMapLayout::Routes()[2], 300, &along);
        return road + RightOf(along) * 15.f + Vec3(x, 0, 0);
    }
    float Width(std::string_view id) const { return site.kit.Art()->Dressing(id)->size.x; }

    DressingProps props{site};
    Gardens gardens{site, props};
};

TEST_F(Dressing, PlantsMayCrowdWhereFurnitureMayNot) {
    EXPECT_FALSE(props.PlaceDressing("unknown", Meadow(), 0));
    EXPECT_FALSE(props.PlaceDressing("bench", WorldMapLayout::Routes()[2][40], 0));
    EXPECT_FALSE(props.PlaceDressing("bench", WorldMapLayout::LakeCenter, 0));

    ASSERT_TRUE(props.PlaceDressing("tree_wide", Meadow(), 0));
    const float clump = Width("grass_clump");
    EXPECT_FALSE(props.PlaceDressing("bin", Meadow(-2), 0));
    // The offsets are measured to the near edge of the clump: 0.7 from the tree's centre is
    // refused and 0.9 accepted. The next clump starts at 1.1 plus one width, 0.2 beyond the end of
    // the first, and may stand there.
    EXPECT_FALSE(props.PlaceDressing("grass_clump", Meadow(0.7f + clump / 2), 0));
    EXPECT_TRUE(props.PlaceDressing("grass_clump", Meadow(0.9f + clump / 2), 0));
    EXPECT_TRUE(props.PlaceDressing("grass_clump", Meadow(1.1f + clump * 1.5f), 0));

    ASSERT_TRUE(props.PlaceDressing("bench", Meadow(-5), 0));
    // Two benches need more than the 0.2 that was enough between clumps; 0.3 will do. The second
    // try overlaps the place just refused, so a refusal must leave nothing behind.
    EXPECT_FALSE(props.PlaceDressing("bench", Meadow(-5.2f - Width("bench")), 0));
    EXPECT_TRUE(props.PlaceDressing("bench", Meadow(-5.3f - Width("bench")), 0));
}

TEST_F(Dressing, BedsDoNotOverlapAndMergeInPlaceByMaterial) {
    Random random(1);
    gardens.CreateGardenBed("Bed", random, {Meadow(), Yaw(30), {2.4f, 6.8f}});
    EXPECT_GE(props.DressingPlacements().size(), 10u);
    ASSERT_TRUE(gardens.CreateGardenSurface("Paving", "B8B9B5", false, {Meadow(-7), NoRotation, {2, 2}}));
    // Squares of 2 centred at -7 and -8 share a strip 1 wide, so the second is turned down and
    // tallied under its reason.
    EXPECT_FALSE(gardens.CreateGardenSurface("Paving", "B8B9B5", false, {Meadow(-8), NoRotation, {2, 2}}));
    EXPECT_EQ(gardens.Tally().Rejections("bed adjacency"), 1);

    const auto triangles = [&] {
        int count = 0;
        for (const auto* part : site.kit.Root().AllBelow<engine::MeshRenderer>()) {
            count += part->GetMesh()->TriangleCount();
            // Runs before and after the merge, and catches vertices that lose their place when
            // they are moved into a shared mesh.
            EXPECT_LT(FlatDistance(part->WorldBounds().Center(), Meadow()), 8);
        }
        return count;
    };
    const int before = triangles();
    props.CombineVillageDressingIncrementally().RunToEnd();
    EXPECT_EQ(triangles(), before);
    EXPECT_EQ(props.DressingMeshBatches(), 4);  // plants, soil, kerb and paving
    // The merged meshes must be the only renderers left; an original that stayed behind would be
    // drawn twice.
    EXPECT_EQ(site.kit.Root().AllBelow<engine::MeshRenderer>().size(), 4u);
}

}  // namespace
}  // namespace lumora
