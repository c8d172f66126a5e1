#include "ambient/AmbientTraffic.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

#include "ambient/AmbientViewer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "rules/Simulation.h"
#include "support/rules/Kitchens.h"
#include "support/village/TestVillage.h"
#include "world/WorldSectors.h"

namespace lumora {
namespace {

/// Traffic over a few straight streets of a bare scene, without cars.
struct Streets {
    explicit Streets(std::vector<TrafficRoadPath> roads)
        : paths(std::move(roads)), traffic(bare.site, driving, paths, bare.site.kit.Root(), {}, false) {}

    test::BareSite bare;
    PositionResolver positions{bare.site};
    DrivenVan driving{bare.site, positions};
    std::vector<TrafficRoadPath> paths;
    AmbientTraffic traffic;
};

Polyline Straight(Vec3 from, Vec3 to, int pieces = 4) {
    Polyline line;
    for (int i = 0; i <= pieces; ++i) line.push_back(Lerp(from, to, static_cast<float>(i) / pieces));
    return line;
}

AmbientTrafficVehicle Car() {
    AmbientTrafficVehicle car;
    car.HalfWidth = 1;
    car.HalfLength = 2;
    return car;
}

TEST(TrafficLanes, SplitStreetsIntoLeftHandLanesByWidth) {
    struct Case {
        float width;
        float length;
        int lanes;
        float speed;
    };
    for (const Case c : {Case{9, 40, 2, 7}, Case{8, 40, 2, 5.4f}, Case{7.99f, 40, 2, 4.5f}, Case{9, 17.9f, 0, 0}}) {
        SCOPED_TRACE(c.width);
        Streets streets({{Straight({0, 0, 0}, {0, 0, c.length}), c.width}});
        ASSERT_EQ(streets.traffic.LaneCount(), c.lanes);
        if (c.lanes == 0) continue;
        EXPECT_EQ(streets.traffic.Lanes()[0].speed, c.speed);

        // Both directions lie on their driver's left, a quarter of the street from the middle.
        for (const AmbientTraffic::Lane& lane : streets.traffic.Lanes()) {
            Vec3 point, heading, center;
            lane.Sample(5, point, heading, center);
            const Vec3 left = -RightOf(heading);
            EXPECT_NEAR(Dot(point - center, left), c.width * 0.25f, 1e-4f);
            EXPECT_NEAR(lane.NearestDistance(point), 5, 1e-3f);
        }
        Vec3 point, heading, center;
        streets.traffic.Lanes()[1].Sample(0, point, heading, center);
        EXPECT_EQ(center, Vec3(0, 0, c.length)) << "a reverse lane starts at the last point";
        streets.traffic.Lanes()[0].Sample(c.length, point, heading, center);
        EXPECT_NEAR(Length(heading), 1, 1e-5f);
    }
}

TEST(TrafficLanes, GiveSharedStretchesToTheWiderStreetAndFindJunctions) {
    // A narrow street running along the wide one for its first 40 m, then turning away.
    Polyline along = Straight({0.3f, 0, 0}, {0.3f, 0, 40});
    along.push_back({30, 0, 60});
    along.push_back({60, 0, 60});
    Streets streets(
        {{along, 6}, {Straight({0, 0, -50}, {0, 0, 100}, 15), 9}, {Straight({-50, 0, 90}, {50, 0, 90}), 6}});
    // The wide street, the rest of the narrow one, and the crossing street.
    ASSERT_EQ(streets.traffic.LaneCount(), 6);
    EXPECT_EQ(streets.traffic.Lanes()[0].speed, 7);
    EXPECT_EQ(streets.traffic.Lanes()[2].points.front(), Vec3(0.3f, 0, 40));

    // Where the narrow street leaves (an end 0.3 m from the wide one's line), and the right-angle crossing.
    std::vector<Vec3> junctions(streets.traffic.Junctions().begin(), streets.traffic.Junctions().end());
    ASSERT_EQ(junctions.size(), 2u);
    EXPECT_NEAR(Distance(junctions[0], {0.15f, 0, 40}), 0, 1e-3f);
    EXPECT_NEAR(Distance(junctions[1], {0, 0, 90}), 0, 1e-3f);
    for (const int owner : streets.traffic.JunctionOwners()) EXPECT_EQ(owner, -1);
}

TEST(TrafficLanes, JunctionsKeepTheirDistanceAndIgnoreGlancingStreets) {
    // Two crossings 10 m apart make one junction; an end 3 m away and a glancing crossing make none.
    Streets close({{Straight({0, 0, -30}, {0, 0, 30}), 6},
                   {Straight({-30, 0, 0}, {30, 0, 0}), 6},
                   {Straight({-30, 0, 10}, {30, 0, 10}), 6}});
    EXPECT_EQ(close.traffic.JunctionCount(), 1);
    Streets apart({{Straight({0, 0, -30}, {0, 0, 30}), 6}, {Straight({3, 0, 0}, {40, 0, 0}), 6}});
    EXPECT_EQ(apart.traffic.JunctionCount(), 0);
    Streets glancing({{Straight({0, 0, -30}, {0, 0, 30}), 6}, {Straight({-4, 0, -30}, {4, 0, 30}), 6}});
    EXPECT_EQ(glancing.traffic.JunctionCount(), 0);
    Streets none({});
    EXPECT_EQ(none.traffic.LaneCount() + none.traffic.JunctionCount() + none.traffic.PoolCount(), 0);
}

TEST(TrafficObstacles, MeasureFootprintsCorridorsAndBodies) {
    const AmbientTrafficVehicle car = Car();
    const Vec3 forward = Axis::Forward;
    struct Ahead {
        Vec3 obstacle;
        bool blocks;
    };
    // Reach 5 m ahead of the centre, radius 0.65: across up to 1 + 0.65 + 0.15.
    for (const Ahead a : {Ahead{{1.79f, 0, 2}, true}, Ahead{{1.81f, 0, 2}, false}, Ahead{{0, 0, 5.6f}, true},
                          Ahead{{0, 0, 5.7f}, false}, Ahead{{0, 0, -2.6f}, true}, Ahead{{0, 0, -2.7f}, false}}) {
        EXPECT_EQ(AmbientTraffic::AheadBlocks(car, Vec3(0), forward, a.obstacle, 0.65f, 5), a.blocks)
            << a.obstacle.x << a.obstacle.z;
    }
    EXPECT_TRUE(AmbientTraffic::PointBlocks(car, Vec3(0), forward, {1.6f, 0, -2.6f}, 0.65f));
    EXPECT_FALSE(AmbientTraffic::PointBlocks(car, Vec3(0), forward, {1.7f, 0, 0}, 0.65f));

    // Oncoming cars on lanes 2 m either side of a street's middle pass; a margin of 0.16 m still lets them by.
    EXPECT_FALSE(AmbientTraffic::FootprintsOverlap(car, car, {-1.09f, 0, 0}, forward, {1.09f, 0, 0}, -forward, 0.16f));
    EXPECT_TRUE(AmbientTraffic::FootprintsOverlap(car, car, {-1, 0, 0}, forward, {1, 0, 0}, -forward, 0.16f));
    // Crossing at a right angle, corner to corner.
    EXPECT_TRUE(AmbientTraffic::FootprintsOverlap(car, car, Vec3(0), forward, {2.9f, 0, 2.9f}, Axis::Right, 0));
    EXPECT_FALSE(AmbientTraffic::FootprintsOverlap(car, car, Vec3(0), forward, {3.1f, 0, 3.1f}, Axis::Right, 0));
}

TEST(SidewalkPedestrians, KeepRightSoThatWalkersMeetingHeadOnPass) {
    const SidewalkPedestrianSystem::SidewalkRoute route(Straight({0, 0, 0}, {0, 0, 20}, 10));
    Vec3 north, south, heading;
    route.Sample(10, 1, north, heading);
    EXPECT_EQ(heading, Axis::Forward);
    EXPECT_NEAR(Dot(north, RightOf(heading)), 0.36f, 1e-6f);
    route.Sample(10, -1, south, heading);
    EXPECT_NEAR(Dot(south, RightOf(heading)), 0.36f, 1e-6f);
    EXPECT_GT(Distance(north, south), 0.7f) << "more than walkers keep from each other";
    EXPECT_NEAR(route.NearestDistance({3, 0, 7.5f}), 7.5f, 1e-5f);
}

TEST(SidewalkPedestrians, NameResidentsByNameAndPlaceInTenthsRoundedToEven) {
    engine::Scene scene;
    const auto fnv = [](std::string_view text) {
        std::uint32_t hash = 2166136261u;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return static_cast<int>(hash & 0x3FFFFFFFu) + 2000;
    };
    EXPECT_EQ(SidewalkPedestrianSystem::StableResidentId(scene.CreateNode("Warga", {1.25f, 0, -3.75f})),
              fnv("Warga:12:-38"));
    EXPECT_EQ(SidewalkPedestrianSystem::StableResidentId(scene.CreateNode("Warga", {1.35f, 7, -3.85f})),
              fnv("Warga:14:-38"));
}

/// The shipped village, its traffic and its walkers, driven by hand with the game's frame time.
class LivingVillage : public testing::Test {
protected:
    static void SetUpTestSuite() { village_ = new test::TestVillage; }
    static void TearDownTestSuite() {
        delete village_;
        village_ = nullptr;
    }

    VillageWorld& World() { return village_->world; }
    AmbientTraffic& Traffic() { return *World().Traffic(); }
    SidewalkPedestrianSystem& Walkers() { return *World().SidewalkPedestrians(); }

    void Tick(float dt, bool running = true) {
        World().UpdateSidewalkPedestrians(dt, running);
        World().UpdateTraffic(dt, running);
    }

    /// While it lasts the van is driven; then the owner, the van and the eye stand where they stood before.
    class AtTheWheel {
    public:
        explicit AtTheWheel(LivingVillage& test)
            : test_(test),
              owner_(test.World().Player().Position()),
              van_(test.World().Van().Position()),
              eye_(test.World().Camera().Owner().Position()),
              vanTurn_(test.World().Van().Rotation()),
              eyeTurn_(test.World().Camera().Owner().Rotation()) {
            test.World().Driving().SetVehicleOccupied(true);
        }
        ~AtTheWheel() {
            VillageWorld& world = test_.World();
            world.Driving().SetVehicleOccupied(false);
            world.Player().SetPosition(owner_);
            world.Van().SetPose(van_, vanTurn_);
            world.Camera().Owner().SetPose(eye_, eyeTurn_);
            test_.Tick(1 / 30.f);
        }
        AtTheWheel(const AtTheWheel&) = delete;
        AtTheWheel& operator=(const AtTheWheel&) = delete;

    private:
        LivingVillage& test_;
        Vec3 owner_, van_, eye_;
        Quat vanTurn_, eyeTurn_;
    };

    static test::TestVillage* village_;
};

test::TestVillage* LivingVillage::village_ = nullptr;

bool AnyOverlap(const AmbientTraffic& traffic) {
    const auto cars = traffic.Vehicles();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        for (std::size_t j = i + 1; j < cars.size(); ++j) {
            if (cars[i].Active && cars[j].Active &&
                AmbientTraffic::FootprintsOverlap(cars[i], cars[j], cars[i].Position(), cars[i].Heading,
                                                  cars[j].Position(), cars[j].Heading, 0))
                return true;
        }
    }
    return false;
}

/// Cars take turns: two never drive through the middle of one junction together.
bool TwoDriveThroughAJunction(const AmbientTraffic& traffic) {
    constexpr float Middle = 7;
    for (const Vec3 junction : traffic.Junctions()) {
        int driving = 0;
        for (const AmbientTrafficVehicle& car : traffic.Vehicles()) {
            driving += car.Active && car.Speed > 0 && FlatDistance(car.Position(), junction) < Middle;
        }
        if (driving > 1) return true;
    }
    return false;
}

TEST_F(LivingVillage, TrafficAndWalkersShareTheStreetsForTenMinutes) {
    ASSERT_NE(World().Traffic(), nullptr) << "the pack has cars";
    ASSERT_NE(World().SidewalkPedestrians(), nullptr);
    EXPECT_EQ(Traffic().PoolCount(), 12);
    EXPECT_GT(Traffic().JunctionCount(), 10);
    EXPECT_EQ(Walkers().PoolCount(), 16);
    EXPECT_GT(Walkers().RouteCount(), 20);

    constexpr float Frame = 1 / 30.f;
    float lastDistance = 0;
    int peakCars = 0, peakWalkers = 0;
    for (int frame = 0; frame < 10 * 60 * 30; ++frame) {
        Tick(Frame);
        peakCars = std::max(peakCars, Traffic().ActiveCount());
        peakWalkers = std::max(peakWalkers, Walkers().ActiveCount());
        ASSERT_FALSE(AnyOverlap(Traffic())) << "at " << frame * Frame << " s";
        ASSERT_FALSE(TwoDriveThroughAJunction(Traffic())) << "at " << frame * Frame << " s";

        for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) {
            if (!car.Active) continue;
            const AmbientTraffic::Lane& lane = Traffic().Lanes()[car.LaneIndex];
            ASSERT_NEAR(Dot(car.Position() - car.LaneCenter, -RightOf(car.Heading)), lane.offset, 0.05f)
                << "keeps left";
            if (car.BlockedTime > AmbientTraffic::GiveUpSeconds - 1) {
                // Only the parked van, at the depot where a lane ends, holds a car up for that long: the car by it,
                // or one queued behind that one, which has stood there since before.
                const auto byTheVan = [&](const AmbientTrafficVehicle& held) {
                    return FlatDistance(held.Position(), World().Van().Position()) < 12 &&
                           Traffic().Lanes()[held.LaneIndex].length - held.Distance < 10;
                };
                const bool queued = std::ranges::any_of(Traffic().Vehicles(), [&](const AmbientTrafficVehicle& ahead) {
                    return ahead.Active && ahead.BlockedTime >= car.BlockedTime &&
                           FlatDistance(ahead.Position(), car.Position()) < 16 && byTheVan(ahead);
                });
                ASSERT_TRUE(byTheVan(car) || queued) << car.Transform->Name();
            }
            ASSERT_LT(car.BlockedTime, Traffic().GiveUpAfter(car, AmbientViewerPosition(World().Site().actors)) + 0.5f)
                << "recycled once given up";
        }
        for (const SidewalkPedestrian& walker : Walkers().Actors()) {
            if (walker.Active) {
                ASSERT_TRUE(World().Site().streets.IsPedestrianSidewalkPoint(walker.Position(), 0.34f))
                    << walker.Transform->Name();
            }
        }
        if (frame % (60 * 30) == 60 * 30 - 1) {
            EXPECT_GT(Traffic().TotalDistanceTravelled(), lastDistance + 1000) << "traffic flows in every minute";
            lastDistance = Traffic().TotalDistanceTravelled();
        }
    }
    EXPECT_GE(peakCars, 6);
    EXPECT_GE(peakWalkers, 8);
    EXPECT_GT(Traffic().CompletedTripCount(), 10);
    EXPECT_GT(Walkers().TotalDistanceTravelled(), 2000);
    EXPECT_GE(Traffic().GivenUpCount(), 1) << "the depot held a car up";
}

/// The first car that drives with a long way ahead of it, after a few seconds of traffic.
const AmbientTrafficVehicle* DrivingCar(AmbientTraffic& traffic, const std::function<void()>& tick) {
    for (int frame = 0; frame < 30 * 30; ++frame) {
        tick();
        for (const AmbientTrafficVehicle& car : traffic.Vehicles()) {
            if (car.Active && car.Speed > 3 && traffic.Lanes()[car.LaneIndex].length - car.Distance > 40) return &car;
        }
    }
    return nullptr;
}

TEST_F(LivingVillage, CarsStopForTheOwnerAndTheVan) {
    engine::Node& owner = World().Player();
    engine::Node& van = World().Van();
    const Vec3 ownerHome = owner.Position(), vanHome = van.Position();
    for (engine::Node* obstacle : {&owner, &van}) {
        SCOPED_TRACE(obstacle->Name());
        const AmbientTrafficVehicle* car = DrivingCar(Traffic(), [&] { Tick(1 / 30.f); });
        ASSERT_NE(car, nullptr);
        Vec3 point, heading, center;
        Traffic().Lanes()[car->LaneIndex].Sample(car->Distance + 14, point, heading, center);
        obstacle->SetPosition(World().Site().ground.OnGround(point));

        for (int frame = 0; frame < 8 * 30; ++frame) {
            Tick(1 / 30.f);
            ASSERT_TRUE(car->Active);
            ASSERT_FALSE(AmbientTraffic::PointBlocks(*car, car->Position(), car->Heading, obstacle->Position(), 0.3f));
        }
        EXPECT_EQ(car->Speed, 0);
        EXPECT_LT(FlatDistance(car->Position(), point), 14);
        owner.SetPosition(ownerHome);
        van.SetPosition(vanHome);
    }
}

TEST_F(LivingVillage, ABlockedCarGivesUpOnlyOutOfSightOrAfterALongWait) {
    engine::Node& van = World().Van();
    engine::Node& eye = World().Camera().Owner();
    const Vec3 vanHome = van.Position(), eyeHome = eye.Position();
    const Quat eyeTurn = eye.Rotation();
    struct Case {
        bool watched;
        float givesUpAfter;
    };
    for (const Case c : {Case{true, AmbientTraffic::InViewGiveUpSeconds}, Case{false, AmbientTraffic::GiveUpSeconds}}) {
        SCOPED_TRACE(c.watched ? "in view" : "out of view");
        const AmbientTrafficVehicle* car = DrivingCar(Traffic(), [&] { Tick(1 / 30.f); });
        ASSERT_NE(car, nullptr);
        Vec3 point, heading, center;
        Traffic().Lanes()[car->LaneIndex].Sample(car->Distance + 14, point, heading, center);
        van.SetPosition(World().Site().ground.OnGround(point));

        // The camera stands 12 m to one side of the car's lane, looking at the car or away from it.
        const int givenUp = Traffic().GivenUpCount();
        float blocked = 0;
        for (int frame = 0; frame < (AmbientTraffic::InViewGiveUpSeconds + 10) * 30; ++frame) {
            const Vec3 side = car->Position() + RightOf(car->Heading) * 12.f + Vec3(0, 3, 0);
            eye.SetPosition(side);
            eye.LookAt(c.watched ? car->Position() : side * 2.f - car->Position());
            blocked = car->BlockedTime;
            Tick(1 / 30.f);
            if (blocked > 1 && car->BlockedTime < blocked) break;  // recycled, since the van stays
        }
        EXPECT_GT(Traffic().GivenUpCount(), givenUp);
        EXPECT_NEAR(blocked, c.givesUpAfter, 1) << "vanished after standing blocked this long";
        van.SetPosition(vanHome);
    }
    eye.SetPosition(eyeHome);
    eye.SetRotation(eyeTurn);
}

TEST_F(LivingVillage, EveryoneHidesInTheFarOverviewAndHoldsStillWhileTheGameStops) {
    engine::Camera& camera = World().Camera();
    for (int frame = 0; frame < 5 * 30; ++frame) Tick(1 / 30.f);
    ASSERT_GT(Traffic().ActiveCount(), 0);
    ASSERT_GT(Walkers().ActiveCount(), 0);

    std::vector<Vec3> before;
    for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) before.push_back(car.Position());
    for (const SidewalkPedestrian& walker : Walkers().Actors()) before.push_back(walker.Position());
    for (int frame = 0; frame < 3 * 30; ++frame) Tick(1 / 30.f, false);
    std::vector<Vec3> after;
    for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) after.push_back(car.Position());
    for (const SidewalkPedestrian& walker : Walkers().Actors()) after.push_back(walker.Position());
    EXPECT_EQ(after, before);
    EXPECT_EQ(Traffic().LastStepCount(), 0);

    const float zoom = camera.orthographicSize;
    camera.orthographicSize = 351;
    for (int frame = 0; frame < 30; ++frame) Tick(1 / 30.f);
    EXPECT_EQ(Traffic().ActiveCount() + Walkers().ActiveCount(), 0);
    for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) EXPECT_FALSE(car.Transform->ActiveSelf());
    for (const SidewalkPedestrian& walker : Walkers().Actors()) EXPECT_FALSE(walker.Transform->ActiveSelf());

    camera.orthographicSize = zoom;
    for (int frame = 0; frame < 30; ++frame) Tick(1 / 30.f);
    EXPECT_GT(Traffic().ActiveCount(), 0);
    EXPECT_GT(Walkers().ActiveCount(), 0);
}

TEST_F(LivingVillage, TheVanHitsAPersonOnceWhileItStillTouches) {
    SidewalkPedestrianSystem& walkers = Walkers();
    engine::Scene& scene = village_->scene;
    const auto walker = std::ranges::find_if(walkers.Actors(), &SidewalkPedestrian::Active);
    ASSERT_NE(walker, walkers.Actors().end());
    const Vec3 person = walker->Position();
    const Vec3 along = walker->Heading;
    const float heading = YawOf(along);
    walkers.ResetContacts();

    // The van driving at the person from 6 m away, one step of 0.5 m at a time.
    PedestrianContact contact;
    const auto drive = [&](float from, float speed) {
        return World().TrySweepPedestrianCollision(person - along * from, person - along * (from - 0.5f), heading,
                                                   speed, contact);
    };
    EXPECT_FALSE(drive(3, 1.99f)) << "too slow to count";
    ASSERT_TRUE(drive(3, -3)) << "reversing counts too";
    EXPECT_EQ(contact.Id, walker->Id);
    EXPECT_EQ(contact.Speed, 3);
    EXPECT_EQ(contact.Name, walker->Transform->Name());
    EXPECT_FALSE(World().PedestrianVehiclePoseClear(person - along * 2.f, heading));

    for (int frame = 0; frame < 5 * 30; ++frame) scene.Step(1 / 30.f);
    EXPECT_FALSE(drive(2.5f, 4)) << "still touching, however long";
    EXPECT_FALSE(drive(3, 4));
    // Away and back after 3 s is another contact.
    EXPECT_FALSE(drive(12, 4));
    EXPECT_TRUE(drive(3, 4));
}

/// The van as drawn, its doors as they stand, in its own space.
Bounds DrawnVan(VillageWorld& world) {
    const engine::Node& van = world.Van();
    Bounds drawn = world.Positions().VehicleBounds(world.Site().actors.van);
    van.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        if (part.Owner().Name().starts_with("RULO_BoxDoor")) drawn.Include(engine::MeshBoundsBelow(part.Owner(), van));
    });
    return drawn;
}

/// Whether someone standing there overlaps the outline, as seen from above, by more than `slack`.
bool WithinOutline(const engine::Node& van, const Bounds& outline, Vec3 person, float slack) {
    const Vec3 offset = glm::abs(van.ToLocalPoint(person) - outline.Center());
    const Vec3 reach = outline.Extents() + SidewalkPedestrianSystem::BodyRadius - slack;
    return offset.x < reach.x && offset.z < reach.z;
}

TEST_F(LivingVillage, WalkersKeepOutOfTheVanAndItsOpenDoors) {
    engine::Node& van = World().Van();
    engine::Node& owner = World().Player();
    const Vec3 vanHome = van.Position(), ownerHome = owner.Position();
    const Quat vanTurn = van.Rotation();
    Simulation loaded(NewGame()), empty(NewGame());
    loaded.State().cargo.push_back({.quantity = 10});
    const auto frame = [&](Simulation& sim) {
        World().SyncSupplies(sim);
        Tick(1 / 30.f);
    };

    // A walker with a long way ahead, and the van parked across its sidewalk, the back of the van toward it.
    const SidewalkPedestrian* walker = nullptr;
    for (int f = 0; f < 30 * 30 && !walker; ++f) {
        frame(empty);
        for (const SidewalkPedestrian& actor : Walkers().Actors()) {
            const float room = Walkers().Routes()[actor.RouteIndex].Length() - actor.Distance;
            if (actor.Active && actor.Speed > 0 && (actor.direction > 0 ? room : actor.Distance) > 20) walker = &actor;
        }
    }
    ASSERT_NE(walker, nullptr);
    Vec3 point, heading;
    Walkers().Routes()[walker->RouteIndex].Sample(walker->Distance + walker->direction * 7.5f, walker->direction, point,
                                                  heading);
    World().Driving().GroundVehicle(van, point, heading);
    const Vec3 drop = World().Supplies().VehicleSupplyDropPosition();
    const auto ownerAside = [&](float metres) { owner.SetPosition(drop + RightOf(heading) * metres); };

    // The owner stands by the back of the van, whose doors are open: the walker stops short of them, and rather than
    // wait at the van's back while the owner unloads it, turns back.
    ownerAside(3);
    frame(loaded);
    const Bounds open = DrawnVan(World());
    ASSERT_LT(open.min.z, World().Positions().VehicleBounds(World().Site().actors.van).min.z - 0.5f) << "doors open";
    float stood = 0, longest = 0;
    for (int f = 0; f < 8 * 30; ++f) {
        frame(loaded);
        ASSERT_FALSE(WithinOutline(van, open, walker->Position(), 0.05f)) << "at " << f / 30.f << " s";
        stood = walker->Speed == 0 ? stood + 1 / 30.f : 0;
        longest = std::max(longest, stood);
    }
    EXPECT_GT(longest, 1) << "stopped short of the doors";
    EXPECT_LT(longest, 2) << "and turned back";

    // The van put down with its load zone on the walker, its doors opening about him: out he walks.
    const Vec3 at = walker->Position();
    World().Driving().GroundVehicle(van, at + (van.Position() - drop), heading);
    owner.SetPosition(World().Supplies().VehicleSupplyDropPosition() + RightOf(heading) * 3.f);
    for (int f = 0; f < 2 * 30; ++f) frame(loaded);
    for (int f = 0; f < 6 * 30; ++f) {
        frame(loaded);
        ASSERT_FALSE(WithinOutline(van, open, walker->Position(), 0.05f)) << "at " << f / 30.f << " s";
    }
    EXPECT_LE(DressingDepth(*World().Driving().KeepClear(), walker->Position()), 0) << "walked out";

    owner.SetPosition(ownerHome);
    van.SetPose(vanHome, vanTurn);
    frame(empty);
}

/// The first car out that stands within `gap` of the van's outline, the van's doors as they stand.
const AmbientTrafficVehicle* CarInTheVan(VillageWorld& world, float gap = 0) {
    const engine::Node& van = world.Van();
    const Bounds drawn = DrawnVan(world);
    const DressingFootprint outline{van.ToWorldPoint(drawn.Center()), Yaw(YawOf(van.Forward())), XZ(drawn.Size())};
    for (const AmbientTrafficVehicle& car : world.Traffic()->Vehicles()) {
        const DressingFootprint body{car.Position(), Yaw(YawOf(car.Heading)), {2 * car.HalfWidth, 2 * car.HalfLength}};
        if (car.Active && DressingOverlap(body, outline, gap)) return &car;
    }
    return nullptr;
}

TEST_F(LivingVillage, NoCarAppearsOrStaysInTheVan) {
    engine::Node& van = World().Van();
    const Vec3 vanHome = van.Position();
    const Quat vanTurn = van.Rotation();

    // At its bay, as at the start of a day: no car may appear on any lane point about it.
    World().Driving().GroundVehicle(van, FacilityLayout::VanHomeBay, Axis::Forward);
    Tick(1 / 30.f);
    const auto outline = World().Driving().Outline();
    ASSERT_TRUE(outline);
    int tried = 0;
    for (const AmbientTraffic::Lane& lane : Traffic().Lanes()) {
        for (float along = 0; along < lane.length; along += 0.5f) {
            Vec3 point, heading, center;
            lane.Sample(along, point, heading, center);
            if (FlatDistance(point, van.Position()) > 20) continue;
            for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) {
                if (!Traffic().SpawnClear(car, point, heading)) continue;
                ++tried;
                const DressingFootprint body{point, Yaw(YawOf(heading)), {2 * car.HalfWidth, 2 * car.HalfLength}};
                EXPECT_FALSE(DressingOverlap(body, *outline, 0)) << car.Transform->Name() << " at " << along;
            }
        }
    }
    EXPECT_GT(tried, 0) << "lanes pass the bay";

    // Put down where cars drive, as by the start of a day or by freeing it, the van takes their place, and no car
    // stands against it either.
    int dropped = 0;
    bool justDropped = false;
    for (int frame = 0; frame < 90 * 30 && dropped < 8; ++frame) {
        Tick(1 / 30.f);
        const float gap = std::exchange(justDropped, false) ? AmbientTraffic::SpawnGap - 0.05f : 0;
        ASSERT_EQ(CarInTheVan(World(), gap), nullptr) << "at " << frame / 30.f << " s, after " << dropped << " drops";
        if (frame % (4 * 30) != 0) continue;
        const auto car = std::ranges::find_if(Traffic().Vehicles(), [](const auto& car) { return car.Active; });
        if (car == Traffic().Vehicles().end()) continue;
        const Vec3 across = RightOf(car->Heading) * (dropped % 2 == 0 ? 1.f : -1.f);
        // Beside the car, or with its back a hand's width before the car's nose.
        const Vec3 put = dropped % 4 == 3 ? car->Position() + car->Heading * (car->HalfLength + 2.8f)
                                          : car->Position() + across * (0.5f * (dropped % 3));
        World().Driving().GroundVehicle(van, put, car->Heading);
        ++dropped;
        justDropped = true;
    }
    EXPECT_EQ(dropped, 8);

    van.SetPose(vanHome, vanTurn);
    Tick(1 / 30.f);
}

/// Shows the village's sectors about `place` and looks at it from above.
void LookAt(VillageWorld& world, Vec3 place) {
    engine::Node& eye = world.Camera().Owner();
    eye.SetPosition(place + Vec3(0, 30, 0));
    eye.LookAt(place);
    world.Site().kit.Sectors().UpdateLandscapeVisibility(world.Camera(), true);
}

TEST_F(LivingVillage, ACarDrivenUpToFromBehindDrivesOnAlongEveryLongLane) {
    engine::Node& owner = World().Player();
    engine::Node& van = World().Van();
    const AtTheWheel driving(*this);
    int lanes = 0, passedCars = 0;
    for (int index = 0; index < Traffic().LaneCount(); ++index) {
        const AmbientTraffic::Lane& lane = Traffic().Lanes()[index];
        if (lane.length < 300) continue;
        SCOPED_TRACE(index);
        ++lanes;
        // A player holding the throttle along the lane: the van runs at 15 m/s until its nose meets a car's tail.
        float along = 20, speed = 0, held = 0;
        Vec3 shown{1e6f};
        std::map<int, float> heldCars;
        for (int frame = 0; frame < 120 * 30 && along < lane.length - 10; ++frame) {
            Vec3 point, heading, center;
            lane.Sample(along, point, heading, center);
            World().Driving().GroundVehicle(van, point, heading);
            owner.SetPosition(van.Position());
            if (FlatDistance(shown, point) > 100) LookAt(World(), shown = point);
            Tick(1 / 30.f);

            const DressingFootprint outline = *World().Driving().Outline();
            float room = 1e6f;
            bool waitsItsTurn = false;  // the car just ahead waits for a junction that another car holds
            for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) {
                const Vec3 d = Flat(car.Position() - outline.center);
                const float gap = Dot(d, heading) - outline.size.y / 2 - car.HalfLength;
                if (!car.Active || gap < -1 || std::abs(Dot(d, RightOf(heading))) > car.HalfWidth + outline.size.x / 2)
                    continue;
                // A car just ahead of the van's nose that stands for long, with no junction taken by another car
                // near, stands for the van: nothing else is there.
                bool crossing = false;
                for (std::size_t k = 0; k < Traffic().Junctions().size(); ++k) {
                    const int holder = Traffic().JunctionOwners()[k];
                    crossing |=
                        holder >= 0 && holder != car.Id && FlatDistance(Traffic().Junctions()[k], car.Position()) < 30;
                }
                if (gap < room) {
                    room = gap;
                    waitsItsTurn = crossing;
                }
                float& standing = heldCars[car.Id];
                standing = gap < 3 && car.Speed == 0 && !crossing ? standing + 1 / 30.f : 0;
                ASSERT_LT(standing, 5) << car.Transform->Name() << " stands before the van at " << point.x << ", "
                                       << point.z;
            }
            speed = std::min(15.f, speed + 3 / 30.f);
            const float step = std::clamp(room - 0.02f, 0.f, speed / 30);
            if (step < speed / 30) speed = step * 30;
            along += step;
            held = step < 1e-3f && !waitsItsTurn ? held + 1 / 30.f : 0;
            ASSERT_LT(held, 10) << "the van stands behind a car at " << point.x << ", " << point.z;
            passedCars += room < 5;
        }
    }
    EXPECT_GE(lanes, 6);
    EXPECT_GT(passedCars, 100) << "the van drove up to cars";
}

TEST_F(LivingVillage, CarsReachTheEndsOfTheirLanesAlongEveryRoad) {
    engine::Node& owner = World().Player();
    engine::Node& van = World().Van();
    engine::Node& eye = World().Camera().Owner();
    const Vec3 ownerHome = owner.Position(), vanHome = van.Position(), eyeHome = eye.Position();
    const Quat eyeTurn = eye.Rotation();
    van.SetPosition({5000, 0, 5000});  // away from every road, as the van is while the owner works elsewhere
    int places = 0, arrived = 0;
    for (const Polyline& road : WorldMapLayout::AllRoadPaths()) {
        const float length = WorldMapLayout::Length(road);
        for (float along = 100; along < length; along += 300) {
            Vec3 tangent;
            const Vec3 point = WorldMapLayout::Along(road, along, &tangent);
            owner.SetPosition(World().Site().ground.OnGround(point + RightOf(Normalized(tangent)) * 14.f));
            LookAt(World(), point);
            ++places;
            const int before = Traffic().CompletedTripCount();
            for (int frame = 0; frame < 40 * 30; ++frame) {
                Tick(1 / 30.f);
                // Near its lane's end a car stands only for a person, a car or a junction, never for long.
                for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) {
                    const float left = Traffic().Lanes()[car.LaneIndex].length - car.Distance;
                    if (car.Active && left > 0.05f && left < 8) {
                        ASSERT_LT(car.BlockedTime, 10) << car.Transform->Name() << " short of its lane's end at "
                                                       << car.Position().x << ", " << car.Position().z;
                    }
                }
            }
            arrived += Traffic().CompletedTripCount() - before;
        }
    }
    EXPECT_GT(places, 40);
    EXPECT_GT(arrived, places) << "cars arrive everywhere";
    owner.SetPosition(ownerHome);
    van.SetPosition(vanHome);
    eye.SetPose(eyeHome, eyeTurn);
    Tick(1 / 30.f);
}

/// The car's outline as it stands, or `ahead` metres on along its lane.
DressingFootprint Body(const AmbientTraffic& traffic, const AmbientTrafficVehicle& car, float ahead = 0) {
    if (ahead == 0) return {car.Position(), Yaw(YawOf(car.Heading)), {2 * car.HalfWidth, 2 * car.HalfLength}};
    Vec3 point, heading, center;
    traffic.Lanes()[car.LaneIndex].Sample(car.Distance + ahead, point, heading, center);
    return {point, Yaw(YawOf(heading)), {2 * car.HalfWidth, 2 * car.HalfLength}};
}

/// Whether a junction held by a car other than `car` lies within `metres` of it.
bool JunctionHeldNear(const AmbientTraffic& traffic, const AmbientTrafficVehicle& car, float metres) {
    for (std::size_t k = 0; k < traffic.Junctions().size(); ++k) {
        const int holder = traffic.JunctionOwners()[k];
        if (holder >= 0 && holder != car.Id && FlatDistance(traffic.Junctions()[k], car.Position()) < metres)
            return true;
    }
    return false;
}

TEST_F(LivingVillage, TheVanAndACarPressedTogetherAtAJunctionNeverWaitForEachOther) {
    engine::Node& owner = World().Player();
    engine::Node& van = World().Van();
    const AtTheWheel driving(*this);
    constexpr float Frame = 1 / 30.f, Speed = 5, Run = 22;  // m/s and metres before and after the junction

    int pressed = 0, backedOff = 0;  // frames the van waited for a car that could go, and times it backed off
    // A player driving through every junction along each street that meets there, straight and cutting in at an
    // angle, holding the throttle until the van's nose meets a car, with a car coming across.
    const auto drive = [&](Vec3 at, Vec3 forward) {
        const Vec3 start = at - forward * Run;
        World().Driving().GroundVehicle(van, World().Site().ground.OnGround(start), forward);
        owner.SetPosition(van.Position());
        LookAt(World(), at);
        // Wait for a car heading into the junction across the van's way.
        const AmbientTrafficVehicle* coming = nullptr;
        for (int frame = 0; frame < 40 * 30 && !coming; ++frame) {
            Tick(Frame);
            for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) {
                const Vec3 to = Flat(at - car.Position());
                if (car.Active && Length(to) > 12 && Length(to) < 24 && Dot(Normalized(to), car.Heading) > 0.9f &&
                    std::abs(Dot(car.Heading, forward)) < 0.9f)
                    coming = &car;
            }
        }
        if (!coming) return false;
        float along = 0, held = 0, facing = 0;
        bool backing = false, yielding = false;
        for (int frame = 0; frame < 40 * 30 && along < 2 * Run; ++frame) {
            const DressingFootprint outline = *World().Driving().Outline();
            DressingFootprint way = outline;  // 6 m before the nose
            way.center += forward * (outline.size.y / 2 + 3);
            way.size.y = 6;
            const auto inTheWay = std::ranges::find_if(Traffic().Vehicles(), [&](const AmbientTrafficVehicle& car) {
                return car.Active && DressingOverlap(Body(Traffic(), car), way, 0);
            });
            const AmbientTrafficVehicle* ahead = inTheWay == Traffic().Vehicles().end() ? nullptr : &*inTheWay;
            // Whether the car could drive on without touching the van.
            const bool clear = ahead && !DressingOverlap(Body(Traffic(), *ahead, 0.3f), outline, 0);
            if (backing && (clear || !ahead || along < -8)) backing = false;
            yielding = yielding && ahead;
            // Held up, the driver presses on until the nose meets the car; with the car across the van's way too, it
            // backs off until the car can go by, and waits for it.
            float step = backing ? -2 * Frame : yielding ? 0 : Speed * Frame;
            for (const AmbientTrafficVehicle& car : Traffic().Vehicles()) {
                DressingFootprint moved = outline;
                moved.center += forward * step;
                while (car.Active && step > 0 && DressingOverlap(Body(Traffic(), car), moved, 0.05f)) {
                    step = std::max(0.f, step - 0.02f);
                    moved.center = outline.center + forward * step;
                }
            }
            along += step;
            World().Driving().GroundVehicle(van, World().Site().ground.OnGround(start + forward * along), forward);
            owner.SetPosition(van.Position());
            Tick(Frame);
            EXPECT_FALSE(TwoDriveThroughAJunction(Traffic()));
            // A car that waits for a junction held by another car holds the van up in its turn.
            if (!ahead || step > 0.01f || backing || JunctionHeldNear(Traffic(), *ahead, 20)) {
                held = facing = 0;
                continue;
            }
            if (!clear) {
                facing += Frame;
                if (facing > 1.5f) {
                    backing = yielding = true;
                    facing = 0;
                    ++backedOff;
                }
                continue;
            }
            // The car can drive on clear of the van, which waits for it: it must not stand for the van.
            held += Frame;
            ++pressed;
            EXPECT_LT(held, 5) << ahead->Transform->Name() << " and the van wait for each other at " << at.x << ", "
                               << at.z;
            if (held >= 5) return true;
        }
        return true;
    };

    int drives = 0;
    for (const Vec3 junction : Traffic().Junctions()) {
        std::vector<Vec3> ways;
        for (const AmbientTraffic::Lane& lane : Traffic().Lanes()) {
            Vec3 point, heading, center;
            lane.Sample(lane.NearestDistance(junction), point, heading, center);
            if (FlatDistance(point, junction) > 6) continue;
            if (std::ranges::any_of(ways, [&](Vec3 way) { return Dot(way, heading) > 0.94f; })) continue;
            ways.push_back(heading);
        }
        for (std::size_t i = 0; i < ways.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "junction at " << junction.x << ", " << junction.z);
            // Straight through, or cutting in 25 degrees to either side.
            const float cut = i % 3 == 0 ? 0.f : i % 3 == 1 ? 25.f : -25.f;
            const Vec3 forward = Yaw(cut) * Flat(ways[i]);
            drives += drive(junction + RightOf(forward) * -1.8f, forward);
        }
    }
    EXPECT_GT(drives, 100);
    EXPECT_GT(pressed, 0) << "the van stood pressed against cars";
    fmt::print("{} drives, {} frames pressed, backed off {} times\n", drives, pressed, backedOff);
}

TEST_F(LivingVillage, TwoOncomingCarsNeverHoldTwoNearJunctionsForEachOther) {
    engine::Node& owner = World().Player();
    engine::Node& van = World().Van();
    engine::Camera& camera = World().Camera();
    engine::Node& eye = camera.Owner();
    const Vec3 ownerHome = owner.Position(), vanHome = van.Position(), eyeHome = eye.Position();
    const Quat vanTurn = van.Rotation(), eyeTurn = eye.Rotation();
    const Vec3 away{5000, 0, 5000};
    const auto junctions = Traffic().Junctions();
    const auto owners = Traffic().JunctionOwners();
    constexpr float Held = 38;  // metres from the pair's middle where the cars are held back

    int pairs = 0, queued = 0;
    for (std::size_t a = 0; a < junctions.size(); ++a) {
        for (std::size_t b = a + 1; b < junctions.size(); ++b) {
            // Any two junctions that one car can be near at once, 15 m from each, along a street through both.
            if (FlatDistance(junctions[a], junctions[b]) > 30) continue;
            const auto passes = [&](const AmbientTraffic::Lane& lane, Vec3 junction) {
                Vec3 point, heading, center;
                lane.Sample(lane.NearestDistance(junction), point, heading, center);
                return FlatDistance(point, junction) < 6;
            };
            const auto lane = std::ranges::find_if(Traffic().Lanes(), [&](const AmbientTraffic::Lane& lane) {
                return !lane.reverse && passes(lane, junctions[a]) && passes(lane, junctions[b]);
            });
            if (lane == Traffic().Lanes().end()) continue;
            const AmbientTraffic::Lane& forward = *lane;
            const AmbientTraffic::Lane& backward = *(lane + 1);
            const Vec3 middle = (junctions[a] + junctions[b]) / 2.f;
            SCOPED_TRACE(testing::Message() << "junctions at " << junctions[a].x << ", " << junctions[a].z << " and "
                                            << junctions[b].x << ", " << junctions[b].z);
            ++pairs;

            // Seen from straight above, so that cars come from beyond both ends; the owner stands in one lane and the
            // van in the other, each well before the pair, until a car waits at each; then both step aside at once,
            // and the two cars drive into the pair from either end together.
            camera.orthographic = true;
            camera.orthographicSize = 60;
            eye.SetPosition(middle + Vec3(0, 80, 0));
            eye.LookAt(middle);
            World().Site().kit.Sectors().UpdateLandscapeVisibility(camera, true);
            const float along = forward.NearestDistance(middle);
            Vec3 ownerAt, vanAt, heading, center;
            forward.Sample(along - Held, ownerAt, heading, center);
            backward.Sample(backward.NearestDistance(middle) - Held, vanAt, heading, center);
            owner.SetPosition(World().Site().ground.OnGround(ownerAt));
            World().Driving().GroundVehicle(van, World().Site().ground.OnGround(vanAt), heading);
            const auto waitsAt = [&](Vec3 obstacle) {
                return std::ranges::any_of(Traffic().Vehicles(), [&](const AmbientTrafficVehicle& car) {
                    return car.Active && car.Speed == 0 && FlatDistance(car.Position(), obstacle) < 12 &&
                           FlatDistance(car.Position(), middle) > FlatDistance(obstacle, middle);
                });
            };
            bool ready = false;
            for (int frame = 0; frame < 200 * 30 && !ready; ++frame) {
                Tick(1 / 30.f);
                ready = waitsAt(ownerAt) && waitsAt(vanAt);
            }
            queued += ready;
            owner.SetPosition(away);
            van.SetPosition(away + Vec3(20, 0, 0));
            for (int frame = 0; frame < 40 * 30; ++frame) {
                Tick(1 / 30.f);
                ASSERT_FALSE(TwoDriveThroughAJunction(Traffic())) << "at " << frame / 30.f << " s";
                // Two cars standing, each holding one of the two junctions and near the other.
                const auto stands = [&](std::size_t held, std::size_t wanted) {
                    const int holder = owners[held];
                    if (holder < 0) return -1;
                    const AmbientTrafficVehicle& car = Traffic().Vehicles()[holder];
                    return car.BlockedTime > 10 && FlatDistance(car.Position(), junctions[wanted]) < 15 ? holder : -1;
                };
                const int first = stands(a, b), second = stands(b, a);
                ASSERT_FALSE(first >= 0 && second >= 0 && first != second)
                    << Traffic().Vehicles()[first].Transform->Name() << " and "
                    << Traffic().Vehicles()[second].Transform->Name() << " hold each other up";
            }
        }
    }
    EXPECT_GE(pairs, 5);
    EXPECT_GE(queued, 3) << "cars came from both ends";
    fmt::print("{} pairs, cars from both ends at {}\n", pairs, queued);
    camera.orthographic = false;
    owner.SetPosition(ownerHome);
    van.SetPose(vanHome, vanTurn);
    eye.SetPose(eyeHome, eyeTurn);
    Tick(1 / 30.f);
}

}  // namespace
}  // namespace lumora
