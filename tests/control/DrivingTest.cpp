/*
 * Drives the real game through simulated keys, mouse and gamepad, then checks what the van, the
 * cars, the walkers and the running cost did. Each test starts at the wheel of a new game held by
 * the fixture, parks the van or stands the owner where a situation begins, steps frames with input
 * held, and reads the drive model, the scene nodes or the notice. Situations the village may not
 * offer at once are searched for, and closing counts make sure enough of them were really met.
 * Keys stay down until set up again, so tests that steer by hand release what they pressed.
 */
#include <gmock/gmock.h>

#include "ambient/AmbientTraffic.h"
#include "control/RouteGuidance.h"
#include "control/VanDriving.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/game/TestGame.h"
#include "support/village/DrawnGround.h"
#include "support/village/TestVillage.h"
#include "text/PlayerTextController.h"
#include "text/PlayerTextHazards.h"
#include "ui/TouchControls.h"
#include "world/Footprint.h"
#include "world/LowParts.h"
#include "world/PositionResolver.h"
#include "world/StreetNetwork.h"
#include "world/WorldSectors.h"

namespace lumora {
namespace {

using engine::Key;
using testing::StartsWith;

// Shared ground for the driving tests: gtest builds a new fixture for each test, so every test has
// its own game and nothing driven in one carries over to another.
class DrivingTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may take it that the
    // owner sits in the van.
    void SetUp() override { ASSERT_TRUE(play.NewGameAtTheWheel()); }

    // The driving control with its model: speed, heading, steering, gear. The van's node in the
    // scene is World().Van(), which Position() below reads; the tests compare the two, so keep
    // them apart.
    VanDriving& Van() { return play.Game().Driving(); }
    Vec3 Position() const { return play.World().Van().Position(); }

    /// Stands the van on a service route, facing away from the kitchen.
    void ParkOnRoute(int route, float metres) {
        // Along fills in the road's direction at that point as well, and its yaw becomes the van's
        // heading. The metres are counted from the kitchen's end of the route.
        Vec3 tangent;
        const Vec3 point = WorldMapLayout::Along(WorldMapLayout::Routes()[route], metres, &tangent);
        play.Park(point, YawOf(tangent));
    }

    /// The van follows the middle of the road, where it may brush an oncoming car: that is no fault of the road.
    bool BesideACar() const {
        // Cars that are not active are passed over, as they are no part of the traffic on the
        // road. The 6 m are measured flat, middle to middle.
        return std::ranges::any_of(play.World().Traffic()->Vehicles(), [&](const AmbientTrafficVehicle& car) {
            return car.Active && FlatDistance(car.Position(), Position()) < 6;
        });
    }

    /// Follows a service route by gamepad to its end. Returns the most speed lost in a frame at full throttle.
    float DriveRoute(int route) {
        // Steers toward a point that is kept about 5 m ahead of the van on the route. Losses of
        // speed that have another cause than the road, namely braking for a bend or a car close
        // by, are left out of the result.
        const Polyline& path = WorldMapLayout::Routes()[route];
        const auto ahead = [&](float metres) { return WorldMapLayout::Along(path, metres); };
        // Metres along the route of the point steered at. It starts at the van's own place and
        // moves on in half metres until it is 5 m off or is the route's end, and it never goes
        // back. The loss starts at 0, so frames that gain speed leave it alone.
        float progress = 6, worstLoss = 0;
        ParkOnRoute(route, progress);

        // Ends within 5 m of the route's last point. A van held up for good would never get there,
        // so after 24,000 frames the drive throws with the metres it had reached, which fails the
        // test instead of hanging it.
        for (int frame = 0; FlatDistance(Position(), path.back()) > 5; ++frame) {
            if (frame > 60 * 400) throw std::runtime_error(fmt::format("stuck at {} m of route {}", progress, route));
            while (FlatDistance(ahead(progress), Position()) < 5 && ahead(progress) != path.back()) progress += 0.5f;
            // Degrees from the van's heading to the route's point at `metres`, signed, so that the
            // sign gives the side to steer to.
            const auto bearing = [&](float metres) {
                return DeltaAngle(Van().Model().Heading(), YawOf(ahead(metres) - Position()));
            };
            // Read before the step, so that the loss below compares the speeds on either side of
            // one frame.
            const float speed = Van().Model().Speed();
            // A bend is seen 14 m beyond the point steered at. Above a speed of 5 the van brakes
            // for it; below that it goes on at full throttle, so it cannot come to rest in the
            // bend.
            const bool slow = std::abs(bearing(progress + 14)) > 12 && speed > 5;
            // Steers in proportion to the error: 6 degrees off gives half lock, 12 degrees or more
            // full lock.
            play.Post(engine::PadAxisEvent{engine::PadAxis::LeftX, Clamp(bearing(progress) / 12, -1, 1)});
            play.Post(engine::PadAxisEvent{engine::PadAxis::RightTrigger, 1});
            // The brake is posted as 0 too, since a gamepad axis keeps its last value until
            // another is posted.
            play.Post(engine::PadAxisEvent{engine::PadAxis::LeftTrigger, slow ? 1.f : 0.f});
            play.Step();
            // A braked frame loses speed on purpose, and off the road the drag does it, so neither
            // says anything about seams or ramps.
            if (!slow && play.World().OnDriveableRoad(Position(), -1) && !BesideACar()) {
                worstLoss = std::max(worstLoss, speed - Van().Model().Speed());
            }
        }
        return worstLoss;
    }

    // Counts the van's drawn parts whose box holds the camera. The eye is taken into each part's
    // own space, so the boxes are tested as they are turned, not by a wider box in world axes. A
    // part forced off is not drawn and does not count.
    int DrawnVanPartsAroundCamera() {
        const Vec3 eye = play.World().Camera().Owner().Position();
        int count = 0;
        play.World().Van().ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
            // Adds a truth value: 1 for a part round the eye, 0 otherwise.
            count += !part.ForcedOff() && part.LocalBounds().Contains(part.Owner().ToLocalPoint(eye));
        });
        return count;
    }
    // How many of the van's parts are switched off from drawing, which tells whether the camera
    // had to look through the van.
    int HiddenVanParts() {
        int count = 0;
        play.World().Van().ForEachBelow<engine::MeshRenderer>(
            [&](engine::MeshRenderer& part) { count += part.ForcedOff(); });
        return count;
    }

    // Declared in the fixture rather than in each test, so that the helpers above can reach the
    // world, the input and the simulation.
    test::TestGame play;
};

// The worst loss in a frame must stay under 0.1, which a kerb or a step between two road pieces
// would exceed.
TEST_F(DrivingTest, EveryRouteIsDrivenToItsSchoolWithoutLosingSpeedOnSeamsOrRamps) {
    // Money stolen on the way leaves the cash but is added up in securityLoss, so the sum of both
    // falls by the cost of driving and not by a theft.
    const auto cashAndStolen = [&] { return play.State().cash + play.State().securityLoss; };
    for (int route = 0; route < Simulation::SchoolCount; ++route) {
        const std::int64_t before = cashAndStolen();
        EXPECT_LT(DriveRoute(route), 0.1f) << "route " << route;
        const float length = WorldMapLayout::Length(WorldMapLayout::Routes()[route]);
        // 1500 for each 50 m. A route of 1000 m should cost 30,000, give or take 3500: the charge
        // comes in whole steps, and the van cuts or widens bends, so its own metres differ from
        // the route's length.
        EXPECT_NEAR(before - cashAndStolen(), length / 50 * 1500, 2500 + length) << "route " << route;
        play.Photograph(fmt::format("school{}", route));
    }
}

// The van is left in motion, so the saved place has to be the one it rolled to, not the one where
// it was parked.
TEST_F(DrivingTest, QuittingAtTheWheelResumesAtTheSamePlaceAndHeading) {
    ParkOnRoute(2, 300);
    play.Hold(Key::W, 1);
    // Still rolling after a second of throttle, the van must not let the owner out: F is answered
    // with a notice instead.
    play.Tap(Key::F);
    EXPECT_EQ(play.Notice(), PlayerText::ControllerCopy::ParkFirst);

    // Taken just before the restart with no step between, so that the tolerances below measure
    // saving and loading alone.
    const Vec3 position = Position();
    const float heading = Van().Model().Heading();
    play.Restart();
    play.Game().Begin(true);
    ASSERT_TRUE(play.Game().InVehicle());
    EXPECT_LT(FlatDistance(Position(), position), 0.1f);
    EXPECT_NEAR(DeltaAngle(Van().Model().Heading(), heading), 0, 0.1f);

    // The same key that was refused on the move now puts the owner on foot, which shows that the
    // van came back at rest.
    play.Tap(Key::F);
    EXPECT_TRUE(play.Game().FirstPerson());
}

// Backs into a wall put up behind the van, checks van and camera, then frees the van from a place
// off the road.
TEST_F(DrivingTest, AWallStopsTheVanAndPullsTheCameraInAndRecoveryFreesIt) {
    ParkOnRoute(2, 300);
    // The van's own -z is behind it, so the wall stands 5 m behind its middle. It takes the van's
    // rotation, which lets the checks below read distances straight off the wall's local z.
    engine::Node& wall = play.App().CurrentScene().CreateNode("wall", play.World().Van().ToWorldPoint({0, 0, -5}),
                                                              play.World().Van().Rotation());
    // 30 m wide and 20 m high, so neither the van nor the camera can get past it; only 0.1 m
    // thick, so its face is at about z = 0.05.
    wall.Add<engine::BoxCollider>(Vec3(0), Vec3(30, 20, 0.1f));
    play.Hold(Key::S, 3);
    EXPECT_EQ(Van().VehicleGear(), 0);
    // Starting at z = 5, the van's middle would pass 0 if it went through. More than 2 m are left
    // because its rear half touches first.
    EXPECT_GT(wall.ToLocalPoint(Position()).z, 2);
    // The camera follows behind the van and would end up beyond the wall; it has to stay on the
    // van's side of the face.
    EXPECT_GT(wall.ToLocalPoint(play.World().Camera().Owner().Position()).z, 0.2f);
    EXPECT_EQ(DrawnVanPartsAroundCamera(), 0) << "the camera is not in the cargo box";
    EXPECT_EQ(HiddenVanParts(), 0) << "the camera rises over the roof and sees the whole van";
    EXPECT_GT(play.World().Camera().Owner().Position().y, Position().y + 2.5f);

    play.Park({-60, 0, -45}, 0);
    play.Tap(Key::R);
    EXPECT_THAT(play.Notice(), StartsWith("Mobil dibebaskan"));
    EXPECT_TRUE(play.World().OnDriveableRoad(Position(), -0.25f));
    // A recovery starts a waiting time during which the next is refused; after the 8 s below it
    // must have run out.
    EXPECT_FALSE(Van().CanUnstuckVehicle());
    play.Wait(8);
    EXPECT_TRUE(Van().CanUnstuckVehicle());
    EXPECT_EQ(HiddenVanParts(), 0);
}

// Recovers the van 16 times beside a moving car and watches for 3 s each time, as a car may drive
// into the freed van just after it is set down.
TEST_F(DrivingTest, RecoveryBesideMovingCarsNeverLeavesTheVanOrTheCameraInOne) {
    ParkOnRoute(2, 300);
    // Room for the colliders of one overlap query. A query writes into it and returns their
    // number, so only that many from the front are valid, and the next query overwrites them.
    std::array<engine::Collider*, 48> found;
    const auto cars = [&] { return play.World().Traffic()->Vehicles(); };
    const auto isCar = [&](const engine::Collider* collider) {
        return std::ranges::any_of(cars(),
                                   [&](const AmbientTrafficVehicle& car) { return car.Collider.Get() == collider; });
    };
    int tries = 0;
    // Waits share the count with tries: up to 300 rounds, in each of which either half a second
    // passes or a recovery is tried.
    for (int wait = 0; wait < 300 && tries < 16; ++wait) {
        const auto moving = std::ranges::find_if(cars(), [&](const AmbientTrafficVehicle& car) {
            return car.Active && car.Speed > 3 && FlatDistance(car.Position(), Position()) < 120;
        });
        // No car fast and near enough, or the last recovery's waiting time still runs. Without
        // this check R would be refused and the notice below would be another.
        if (moving == cars().end() || !Van().CanUnstuckVehicle()) {
            play.Wait(0.5f);
            continue;
        }
        // The place of a car on the road must be refused as a place to set the van down, for all
        // the active cars at this moment.
        for (const AmbientTrafficVehicle& car : cars()) {
            if (!car.Active) continue;
            EXPECT_FALSE(play.World().Driving().SafeVehicleRecoveryPose(car.Position(), YawOf(car.Heading)));
        }
        // Stuck off the road beside the car's way, a little behind or ahead of it.
        const Vec3 side = Normalized(Cross(Axis::Up, moving->Heading));
        // Goes from 9 m behind the car to 12 m ahead of it in steps of 3 m, then through the same
        // eight places again: try 0 gives -9, try 3 gives 0, try 7 gives 12.
        const float ahead = -9.f + 3.f * static_cast<float>(tries % 8);
        // Turned 40 degrees to the road, so that the recovery has to find a heading as well as a
        // place.
        play.Park(moving->Position() + moving->Heading * ahead + side * 6.f, YawOf(moving->Heading) + 40);
        ++tries;
        play.Tap(Key::R);
        ASSERT_THAT(play.Notice(), StartsWith("Mobil dibebaskan"));
        for (float t = 0; t < 3; t += test::TestGame::FrameSeconds) {
            play.Step();
            // The body box is built anew from the van's place and heading in each frame, as either
            // may change once it is set down.
            const VehicleBody body = play.World().Positions().VehicleBodyBox(Position(), Van().Model().Heading());
            const auto& physics = play.App().CurrentScene().System<engine::Physics>();
            const auto inBody =
                std::span(found).first(physics.OverlapBox(body.center, body.half, body.rotation, found));
            ASSERT_FALSE(std::ranges::any_of(inBody, isCar))
                << "the van in a car, try " << tries << " at " << t << " s";
            // A ball of 0.1 m round the eye stands for the camera. The van's and the owner's own
            // colliders may touch it; a car, a wall or the ground may not.
            const Vec3 eye = play.World().Camera().Owner().Position();
            const auto atEye = std::span(found).first(physics.OverlapSphere(eye, 0.1f, found));
            ASSERT_FALSE(std::ranges::any_of(atEye,
                                             [&](const engine::Collider* collider) {
                                                 return !collider->IsUnder(play.World().Van()) &&
                                                        !collider->IsUnder(play.World().Player());
                                             }))
                << "the camera in something, try " << tries << " at " << t << " s";
        }
    }
    // Fewer would mean that the waiting rounds ran out, and the checks above would have covered
    // fewer places than meant.
    EXPECT_EQ(tries, 16);
}

// Two things are checked in every frame: no car's collider is in the van's body, and no car's
// outline comes within a margin of the van's.
TEST_F(DrivingTest, CarsPassingTheVanAtAnAngleKeepOutOfItsLongBody) {
    ParkOnRoute(2, 300);
    const auto cars = [&] { return play.World().Traffic()->Vehicles(); };
    std::array<engine::Collider*, 48> found;
    // Asks the physics for what lies in the body box and looks for cars among it, so that poles,
    // kerbs and the van's own colliders do not count.
    const auto carInTheVan = [&] {
        const VehicleBody body = play.World().Positions().VehicleBodyBox(Position(), Van().Model().Heading());
        const auto& physics = play.App().CurrentScene().System<engine::Physics>();
        const auto inBody = std::span(found).first(physics.OverlapBox(body.center, body.half, body.rotation, found));
        return std::ranges::any_of(inBody, [&](const engine::Collider* collider) {
            return std::ranges::any_of(
                cars(), [&](const AmbientTrafficVehicle& car) { return car.Active && car.Collider.Get() == collider; });
        });
    };
    // Beside a car's lane and turned across it, so that a corner of the van reaches toward the lane while its middle
    // stays well off it. From 4.2 m the corner leaves the car room to pass; from 3.3 m it reaches into the car's way,
    // and the car must wait short of it rather than drive on until it touches.
    const auto carNearTheVan = [&] {
        // May be empty, in which case nothing counts as near; the check with the physics above
        // still holds then.
        const auto outline = play.World().Driving().Outline();
        return std::ranges::any_of(cars(), [&](const AmbientTrafficVehicle& car) {
            // A footprint takes whole width and length while a car keeps halves, hence the
            // doubling.
            const DressingFootprint body{
                car.Position(), Yaw(YawOf(car.Heading)), {2 * car.HalfWidth, 2 * car.HalfLength}};
            return car.Active && outline && DressingOverlap(body, *outline, 0.25f);
        });
    };
    // Where the van stands to the lane: `side` is 1 for right and -1 for left of the car's
    // heading, `turn` the degrees it is turned from that heading, `off` the metres from the lane
    // to its middle.
    struct Case {
        float side;
        float turn;
        float off;
    };
    int passed = 0;
    for (const Case c :
         {Case{1, 60, 4.2f}, Case{-1, 60, 4.2f}, Case{1, -60, 4.2f}, Case{-1, -60, 4.2f}, Case{1, 120, 4.2f},
          Case{-1, 120, 4.2f}, Case{1, 60, 3.3f}, Case{-1, -60, 3.3f}, Case{1, 120, 3.3f}}) {
        SCOPED_TRACE(fmt::format("side {} turned {} at {} m", c.side, c.turn, c.off));
        const AmbientTrafficVehicle* car = nullptr;
        // Waits up to 60 s for a car that is moving and has over 60 m of its lane left: the van is
        // put 20 m ahead of it, and it needs room to come up and pass.
        for (int wait = 0; wait < 120 && !car; ++wait) {
            for (const AmbientTrafficVehicle& candidate : cars()) {
                const AmbientTraffic::Lane& lane = play.World().Traffic()->Lanes()[candidate.LaneIndex];
                if (candidate.Active && candidate.Speed > 3 && lane.length - candidate.Distance > 60) car = &candidate;
            }
            if (!car) play.Wait(0.5f);
        }
        ASSERT_NE(car, nullptr);
        Vec3 point, heading, center;
        // The lane's point 20 m ahead of the car and the heading there, so a bend in between does
        // not put the van at the wrong angle.
        play.World().Traffic()->Lanes()[car->LaneIndex].Sample(car->Distance + 20, point, heading, center);
        // A negative side turns the offset to the left: side -1 at 4.2 m gives -4.2 m along the
        // right.
        play.Park(point + RightOf(heading) * (c.off * c.side), YawOf(heading) + c.turn);
        const Vec3 parked = Position();
        bool reached = false;
        for (float t = 0; t < 8; t += test::TestGame::FrameSeconds) {
            play.Step();
            ASSERT_FALSE(carInTheVan()) << "at " << t << " s";
            ASSERT_FALSE(carNearTheVan()) << "at " << t << " s";
            // The car starts about 20 m short of the van. Once it is less than 12 m short,
            // measured along the lane, it has met the situation, whether it then passes or waits.
            reached |= car->Active && Dot(car->Position() - parked, heading) > -12;
        }
        passed += reached;
    }
    // A car may be held up or taken off the road before it arrives, and such a case proves
    // nothing. At least five of the nine must have had one come up.
    EXPECT_GE(passed, 5) << "cars came up to the van";
}

// The reverse of the test before: here the van is already at the car's flank, and a car that
// waited for it would block both for good.
TEST_F(DrivingTest, ACarWithTheVansNoseAtItsSideDrivesOnAndFreesTheVan) {
    ParkOnRoute(2, 300);
    const auto cars = [&] { return play.World().Traffic()->Vehicles(); };
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side);
        const AmbientTrafficVehicle* car = nullptr;
        for (int wait = 0; wait < 120 && !car; ++wait) {
            for (const AmbientTrafficVehicle& candidate : cars()) {
                const AmbientTraffic::Lane& lane = play.World().Traffic()->Lanes()[candidate.LaneIndex];
                // The 40 m left in the lane leave room for the metres the car must drive on below.
                if (candidate.Active && candidate.Speed > 3 && lane.length - candidate.Distance > 40) car = &candidate;
            }
            if (!car) play.Wait(0.5f);
        }
        ASSERT_NE(car, nullptr);

        // The van has just driven up to the car's side and stopped a hand's breadth short of it, the car hidden from
        // the chase camera by the cargo box.
        const float halfLength = play.World().Positions().VehicleBodyBox(Position(), 0).half.z;
        const Vec3 across = RightOf(car->Heading) * side;
        // The van faces the car with its middle half a body length behind its nose. With a half
        // width of 0.9 m and a half length of 2.5 m it stands 0.9 + 0.1 + 2.5 = 3.5 m from the
        // car's middle.
        play.Park(car->Position() + across * (car->HalfWidth + 0.1f + halfLength), YawOf(-across));
        const float start = car->Distance;
        play.Wait(4);
        // A car taken off the road would stop counting its distance, so that has to be ruled out
        // before the distance is compared.
        ASSERT_TRUE(car->Active);
        EXPECT_GT(car->Distance, start + 6) << "the car drove on past the van's nose";
        play.Photograph(fmt::format("car-past-the-nose-{}", side));
        const Vec3 parked = Position();
        play.Hold(Key::W, 2);
        EXPECT_GT(FlatDistance(Position(), parked), 1) << "the van drove on";
    }
}

TEST_F(DrivingTest, TheOwnerGetsInAndOutOnlyOnTheVansSideOfTheCooperativesGlass) {
    engine::Node* canopy = play.App().CurrentScene().Root().FindDescendant("Kanopi teduh teras koperasi");
    ASSERT_NE(canopy, nullptr);
    // The canopy's own axes give the way out to the road and the way along the shop front, so the
    // test holds however the shop is turned.
    const Vec3 out = canopy->Rotation() * Axis::Back, along = canopy->Rotation() * Axis::Right;
    const Vec3 glass = WithY(canopy->Position(), 0) - out * 1.225f + along * 2.5f;  // a display window
    // Positive on the road's side of the window's plane, negative in the shop.
    const auto outside = [&] { return Dot(play.World().Player().Position() - glass, out) > 0; };

    // Along the shop's front, its right side toward the window.
    play.Park(glass + out * 2.6f, YawOf(-along));
    play.Tap(Key::F);
    ASSERT_FALSE(play.Game().InVehicle());
    EXPECT_TRUE(outside()) << "out on the road side, not through the glass";
    play.Photograph("out-of-the-van-before-the-cooperative");

    // In the shop, 0.7 m behind the window and 3.3 m from the van's middle, looking at it. That is
    // hardly farther than the 2.9 m from which getting in works below, so it is the glass that
    // makes the difference.
    play.Stand(glass - out * 0.7f, glass + out * 2.6f + Axis::Up);
    ASSERT_FALSE(outside());
    play.Tap(Key::F);
    EXPECT_FALSE(play.Game().InVehicle()) << "the van 3 m away behind the glass";
    EXPECT_EQ(play.Notice(), PlayerText::ControllerCopy::ApproachCar(false));
    play.Photograph("the-van-behind-the-cooperatives-glass");

    // Across the van from the window, with nothing between the owner and the van.
    play.Stand(glass + out * 5.5f, glass + out * 2.6f + Axis::Up);
    play.Tap(Key::F);
    EXPECT_TRUE(play.Game().InVehicle());
}

// The eight corners of a box, one bit of the index for each axis: 5 is binary 101, so it takes the
// greatest x, the least y and the greatest z.
std::array<Vec3, 8> Corners(const Bounds& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    return corners;
}

// From the road before the cooperative, straight or at an angle.
TEST_F(DrivingTest, ThePickupTableStopsTheVanThatDrivesAtIt) {
    engine::Node* table = play.App().CurrentScene().Root().FindDescendant("Belanjaan di teras Koperasi");
    ASSERT_NE(table, nullptr);
    const PositionResolver& positions = play.World().Positions();
    // Straight at the table from its open side at 180 degrees, and up to 45 degrees to either side
    // of that.
    for (const float bearing : {135.f, 160.f, 180.f, 200.f, 225.f}) {
        SCOPED_TRACE(bearing);
        const Vec3 away = table->Rotation() * Yaw(bearing) * Axis::Forward;
        // Starts 7 m off, facing the table, and a little over the ground.
        play.Park(WithY(table->Position() + away * 7.f, 0.3f), YawOf(-away));
        play.Hold(Key::W, 3);
        const VehicleBody body = positions.VehicleBodyBox(Position(), Van().Model().Heading());
        // Without having come near, the van would pass the checks below with nothing tested.
        ASSERT_LT(FlatDistance(Position(), table->Position()), 5) << "the van drove up to the table";
        // Neither a corner of what the table draws lies in the van's body, nor a corner of the body in the table.
        const Mat4 toBody = glm::inverse(Compose(body.center, body.rotation));
        // Into the body's own axes, then compared with its half size less 5 cm, so that merely
        // touching the table does not count as being in it.
        const auto inBody = [&](Vec3 point) {
            return glm::all(glm::lessThan(glm::abs(Vec3(toBody * Vec4(point, 1))), body.half - 0.05f));
        };
        table->ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            if (!part.GetMesh()) return;
            const Mat4 toWorld = part.Owner().WorldMatrix();
            const Bounds drawn = part.LocalBounds();
            for (const Vec3 corner : Corners(drawn)) {
                EXPECT_FALSE(inBody(Vec3(toWorld * Vec4(corner, 1)))) << part.Owner().Name();
            }
            // The other way round: a body corner can poke into a wide table top while all of the
            // top's corners lie outside the body, which the check above would not see.
            const Mat4 toPart = glm::inverse(toWorld);
            // The body's box round its own middle, twice the half size across; each corner is then
            // turned and moved to the world and on into the part's space.
            for (const Vec3 corner : Corners(Bounds::Around(Vec3(0), body.half * 2.f))) {
                const Vec3 local = Vec3(toPart * Vec4(body.center + body.rotation * corner, 1));
                EXPECT_FALSE(drawn.Grown(-0.02f).Contains(local)) << part.Owner().Name();
            }
        });
    }
}

// Driven at the edging of a bed on a lawn, straight or at an angle, the van rolls up onto it or stops short: it never
// leaps, never tips, no tyre sinks into the edging, and it backs off the way it came.
TEST_F(DrivingTest, AVanDrivenAtAGardenBedsEdgingClimbsOrStopsAndBacksOff) {
    // Up to 24 approaches are driven, each from 6 m off, at the right side of an edged bed:
    // straight at it and at 40 degrees.
    const WorldSite& site = play.World().Site();
    const PositionResolver& positions = play.World().Positions();
    int driven = 0, overKerb = 0;
    for (const VillageGardenBed& bed : play.World().Dressing().GardenSurfaces().GardenBeds()) {
        // A bed without edging has nothing to climb. The limit is looked at per bed, so the bed
        // that reaches it is still finished.
        if (!bed.edged || driven >= 24) continue;
        const DressingFootprint& outline = bed.footprint;
        const Vec3 kerb = outline.Point(1, 0);
        for (const float bearing : {0.f, 40.f}) {
            // The way out from the bed's side, turned by the bearing. The van starts along it and
            // drives back against it.
            const Vec3 away = Yaw(bearing) * (outline.rotation * Axis::Right);
            const Vec3 start = site.ground.OnGround(kerb + away * 6.f);
            // Only where the way to the bed is clear, once what stands there has woken: what else stands about is not
            // this test's concern.
            play.Park(start + Axis::Up * 0.3f, YawOf(-away));
            play.Wait(0.5f);
            // The fraction of the 6 m that the body could travel: under 0.99 something else stands
            // in the way and would be what stops the van.
            if (positions.VehicleTravelFraction(start, -away * 6.f, YawOf(-away)) < 0.99f) continue;
            SCOPED_TRACE(testing::Message() << bed.title << " at " << kerb.x << ", " << kerb.z << ", " << bearing);
            ++driven;
            // The van's bounds in its own space, so that points on them can be taken to the world
            // with the van's present tilt.
            const Bounds drawn = positions.VehicleBounds(site.actors.van);
            // Each keeps the worst value over the whole approach, since a leap or a tip may last
            // just a few frames.
            float highest = 0, steepest = 0, sunk = 0;
            for (int frame = 0; frame < 150; ++frame) {
                play.SetKey(Key::W, true);
                play.Step();
                const engine::Node& van = play.World().Van();
                highest = std::max(highest, van.Position().y - site.ground.GroundHeight(van.Position()));
                steepest = std::max(steepest, Angle(van.Up(), Axis::Up));
                // A tyre over the kerb, which runs just inside the bed's outer edge, stands on its top.
                for (const float x : {-0.73f, 0.73f}) {
                    // The tyres are taken at 73 % of the half width and 72 % of the half length,
                    // at the lowest point of what is drawn.
                    for (const float z : {-0.72f, 0.72f}) {
                        const Vec3 tyre =
                            van.ToWorldPoint(WithY(drawn.Center() + drawn.Extents() * Vec3(x, 0, z), drawn.min.y));
                        // How far the tyre is past the outline on each axis, negative inside. On a
                        // bed 2 m by 1 m a tyre at (0.95, 0.1) gives (-0.05, -0.4); the greater,
                        // -0.05, is its distance in from the nearest edge and falls in the strip
                        // from 3 to 8 cm that is looked at.
                        const Vec2 local = glm::abs(outline.ToLocal(tyre)) - outline.size / 2.f;
                        if (std::max(local.x, local.y) > -0.03f || std::max(local.x, local.y) < -0.08f) continue;
                        ++overKerb;
                        // Above 0 as soon as the tyre's lowest point is under the top it should
                        // stand on, by more than the offset laid things have over the ground.
                        sunk = std::max(sunk, site.ground.GroundHeight(tyre) + FlushWithGround - tyre.y);
                    }
                }
            }
            play.SetKey(Key::W, false);
            const Vec3 reached = Position();
            EXPECT_LT(highest, 0.45f) << "the van leapt";
            EXPECT_LT(steepest, 15) << "the van tipped";
            EXPECT_LE(sunk, 0) << "a tyre sank into the edging";
            // Two seconds in reverse must bring it back over a metre, whether it climbed the
            // edging or stopped before it.
            play.Hold(Key::S, 2);
            EXPECT_GT(FlatDistance(Position(), reached), 1) << "the van stuck fast";
        }
    }
    // Beds skipped for a blocked way do not count, so this fails if hardly a bed could be reached.
    // The next check makes sure that tyres did stand over an edging, as `sunk` is 0 otherwise.
    EXPECT_GE(driven, 12);
    EXPECT_GT(overKerb, 0);
}

/// How a drive straight ahead went: how far the van got, and how its wheels stood to the ground as it is drawn.
struct Drive {
    // From start to end in a straight line, not the way driven.
    float metres = 0;
    float sunk = 0;   ///< The deepest a wheel stood under the drawn ground.
    float aloft = 0;  ///< The most that all the wheels and the belly stood over it, where nothing else is laid.
};

// The van is driven from the land onto the rice field that stands highest over the land at its lower side, as a
// terrace does, and across it, and then over the slopes round a stilt house: its wheels stay on the ground as drawn.
TEST_F(DrivingTest, TheVansWheelsStayOnTheDrawnGroundOverATerracedFieldAndASlope) {
    const WorldSite& site = play.World().Site();
    const PositionResolver& positions = play.World().Positions();
    // Heights of the ground as its triangles are drawn, which may differ from the heights the van
    // is set down by; that difference is what this test is after.
    const test::DrawnGround drawn(play.World().Root());
    const Bounds van = positions.VehicleBounds(site.actors.van);
    const auto drive = [&](Vec3 start, float heading, float seconds) {
        // The camera is moved to the start first and the landscape's visibility brought up to date
        // for it, so that the drive begins with the landscape there shown.
        play.World().Camera().Owner().SetPosition(start);
        play.World().Site().kit.Sectors().UpdateLandscapeVisibility(play.World().Camera(), true);
        play.Park(site.ground.OnGround(start, 0.12f), heading);
        Drive result;
        play.SetKey(Key::W, true);
        for (float time = 0; time < seconds; time += test::TestGame::FrameSeconds) {
            play.Step();
            const engine::Node& body = play.World().Van();
            // Starts above any height, so the first point replaces it.
            float lowest = Infinity;
            bool bare = true;  // nothing but the land and the fields is laid under the van
            // Four wheels and, last, the middle of the belly.
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1), Vec2(0)}) {
                const Vec3 contact = body.ToWorldPoint(
                    WithY(van.Center() + van.Extents() * Vec3(0.73f * corner.x, 0, 0.72f * corner.y), van.min.y));
                const float ground = drawn.At(contact.x, contact.z).height;
                const float over = contact.y - ground;
                // The belly may come down over a crest without a wheel sinking, so it is left out
                // here.
                if (corner != Vec2(0)) result.sunk = std::max(result.sunk, -over);
                // The least of the five heights. On uneven ground some wheels hang free while
                // another point bears the van, so it floats only as far as its lowest point does:
                // heights of 0.02, 0.05, 0.1, 0.12 and 0.2 make 0.02.
                lowest = std::min(lowest, over);
                // False as soon as something to stand on lies a centimetre or more over the drawn
                // ground at any of the points, such as a kerb or a slab; the van then rightly
                // stands higher.
                bare = bare && StandingHeight(site, WithY(contact, ground)) < ground + 0.01f;
            }
            if (bare) result.aloft = std::max(result.aloft, lowest);
        }
        play.SetKey(Key::W, false);
        play.Step();
        result.metres = FlatDistance(start, Position());
        return result;
    };

    // The field whose lower side stands highest over the land, of those that the land meets at their upper side.
    const engine::Node* terrace = nullptr;
    float highest = 0;
    Vec3 upper{0};
    play.World().Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const engine::Node& field = part.Owner();
        if (field.Name() != "Sawah mengikuti lahan") return;
        // The field is a box one unit in size, scaled, so its top is half its height scale over
        // its middle.
        const float top = field.Position().y + field.WorldScale().y / 2;
        // The lowest and the highest land at the middles of the field's four sides, with the side
        // where the land is highest kept as the place to drive on from.
        float lowest = Infinity, meeting = -Infinity;
        Vec3 edge{0};
        for (const Vec3 side : {Axis::Right, Axis::Left, Axis::Forward, Axis::Back}) {
            const Vec3 middle = field.ToWorldPoint(side * 0.5f);
            const float land = site.ground.LandHeight(middle.x, middle.z);
            lowest = std::min(lowest, land);
            if (land > meeting) std::tie(meeting, edge) = std::pair(land, middle);
        }
        // The land must come within 15 cm of the top somewhere, or the van could not get on. With
        // a top at 3.0 and land from 1.6 to 2.9, the field is met at 2.9 and stands 1.4 m up; it
        // replaces the best so far if that stood lower.
        if (meeting < top - 0.15f || top - lowest <= highest) return;
        std::tie(terrace, highest, upper) = std::tuple(&field, top - lowest, edge);
    });
    ASSERT_NE(terrace, nullptr);
    SCOPED_TRACE(testing::Message() << "the field at " << terrace->Position().x << ", " << terrace->Position().z
                                    << ", standing up to " << highest << " m over the land");
    EXPECT_GT(highest, 1) << "no field stands as a terrace";
    // From the upper side to the field's middle and on, so the van crosses toward the side
    // opposite.
    const Vec3 across = Normalized(Flat(terrace->Position() - upper));
    // Begins 6 m out on the land, so that the step from land to field is part of the drive.
    const Drive onto = drive(upper - across * 6.f, YawOf(across), 6);
    EXPECT_GT(onto.metres, 20) << "the van did not get across the field";
    EXPECT_LT(onto.sunk, 0.03f) << "a wheel sank into the field";
    EXPECT_LT(onto.aloft, 0.08f) << "the van floated over the field";

    // Round a stilt house, across the slope, wherever the way is clear off the road.
    std::vector<const engine::Node*> stiltHouses;
    play.World().Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        // A house is drawn by many parts, so the search climbs from each part to the nearest node
        // named as a stilt house and keeps that node once.
        for (const engine::Node* node = &part.Owner(); node; node = node->Parent()) {
            const std::string_view name = node->Name();
            if (!name.ends_with("• StiltTeak") && !name.ends_with("• StiltSky")) continue;
            if (std::ranges::find(stiltHouses, node) == stiltHouses.end()) stiltHouses.push_back(node);
            return;
        }
    });
    int drives = 0;
    for (const engine::Node* house : stiltHouses) {
        const std::string_view name = house->Name();
        // Eight places round the house, 45 degrees apart and 14 m out, until eight drives have
        // counted over all the houses.
        for (int side = 0; side < 8 && drives < 8; ++side) {
            const Vec3 start = site.ground.OnGround(house->Position() + Yaw(45.f * side) * Axis::Forward * 14.f, 0.12f);
            // At right angles to the way out from the house, so the van passes it instead of
            // driving at it or away.
            const float heading = 45.f * side + 90;
            if (play.World().OnDriveableRoad(start, 2) || !positions.VehicleOnFirmGround(start, heading) ||
                !positions.VehicleHeadingClear(start, heading) ||
                positions.VehicleTravelFraction(start, Yaw(heading) * Axis::Forward * 8.f, heading) < 1)
                continue;
            SCOPED_TRACE(testing::Message() << name << ", side " << side);
            const Drive round = drive(start, heading, 2.5f);
            // Stopped within 3 m, the van has seen too little of the slope to count.
            if (round.metres < 3) continue;
            ++drives;
            EXPECT_LT(round.sunk, 0.03f) << "a wheel sank into the slope";
            EXPECT_LT(round.aloft, 0.08f) << "the van floated over the slope";
        }
    }
    // Guards against a village in which nearly all the places were skipped.
    EXPECT_GT(drives, 2);
}

// On foot the owner steps up onto the edging of a bed and walks on over it.
TEST_F(DrivingTest, TheOwnerStepsUpOntoABedsEdgingAndWalksOver) {
    play.Tap(Key::F);
    ASSERT_FALSE(play.Game().InVehicle());
    const WorldSite& site = play.World().Site();
    int walked = 0;
    for (const VillageGardenBed& bed : play.World().Dressing().GardenSurfaces().GardenBeds()) {
        if (!bed.edged || walked >= 8) continue;
        const DressingFootprint& outline = bed.footprint;
        const Vec3 kerb = outline.Point(1, 0);
        const Vec3 away = outline.rotation * Axis::Right;
        // 1.5 m out from the edging, looking across it into the bed.
        const Vec3 start = kerb + away * 1.5f;
        play.Stand(start, kerb - away);
        play.Wait(0.5f);
        // Only where the owner stays where put, once what stands there has woken.
        const engine::Node& owner = play.World().Player();
        // The owner's height over the ground at rest. It is taken off below, so that only a rise
        // from the step counts.
        const float lift = owner.Position().y - site.ground.GroundHeight(owner.Position());
        // Moved aside by something or standing on something: the walk would not begin at the
        // ground before the edging.
        if (FlatDistance(owner.Position(), start) > 0.05f || std::abs(lift) > FlushWithGround) continue;
        SCOPED_TRACE(testing::Message() << bed.title << " at " << kerb.x << ", " << kerb.z);
        ++walked;
        // Minus infinity marks that the feet never came near the edging, which is checked apart
        // from how far they rose.
        float onKerb = -Infinity;  // the most the feet rose while over the edging or beside it
        play.SetKey(Key::W, true);
        for (int frame = 0; frame < 90; ++frame) {
            play.Step();
            const Vec3 feet = owner.Position();
            // Near 0 at the outline, on either side of it. The feet count while the walking radius
            // reaches over the edge, as that is when the edging can lift them.
            const Vec2 local = glm::abs(outline.ToLocal(feet)) - outline.size / 2.f;
            if (std::abs(std::max(local.x, local.y)) < PositionResolver::WalkingRadius)
                onKerb = std::max(onKerb, feet.y - site.ground.GroundHeight(feet) - lift);
        }
        play.SetKey(Key::W, false);
        play.Step();
        ASSERT_GT(onKerb, -Infinity) << "the owner never came to the edging";
        EXPECT_GT(onKerb, FlushWithGround) << "the owner walked through the edging";
        // Measured outward from the edging, so a value below -0.3 is over 30 cm into the bed.
        EXPECT_LT(Dot(owner.Position() - kerb, away), -0.3f) << "the owner did not get over the edging";
    }
    EXPECT_GE(walked, 4);
}

// Beside the van where it starts the day, a step from its body on any side, F gets in.
TEST_F(DrivingTest, TheOwnerGetsInFromBesideEverySideOfTheVanAtItsBay) {
    play.Tap(Key::F);
    ASSERT_FALSE(play.Game().InVehicle());
    const engine::Node& van = play.World().Van();
    // In the van's own space, which lets the stances below be given by its sides and taken to the
    // world through its node.
    const Bounds body = play.World().Positions().VehicleBounds(play.World().Van());
    const Vec3 middle = body.Center();
    // Metres from the body's box to the owner's feet.
    constexpr float Step = 0.6f;
    const std::pair<const char*, Vec3> stances[] = {
        {"left", {body.min.x - Step, 0, middle.z}},
        {"right", {body.max.x + Step, 0, middle.z}},
        {"back", {middle.x, 0, body.min.z - Step}},
        {"left rear", {body.min.x - Step, 0, middle.z - 1}},
        {"right rear", {body.max.x + Step, 0, middle.z - 1}},
        {"front", {middle.x, 0, body.max.z + Step}},
        {"left front", {body.min.x - Step, 0, body.max.z - 0.3f}},
        {"right front", {body.max.x + Step, 0, body.max.z - 0.3f}},
    };
    for (const auto& [side, local] : stances) {
        const Vec3 feet = van.ToWorldPoint(local);
        play.Stand(feet, van.Position());
        // Stand may not put the owner where asked; this makes sure that the van is within 4 m
        // before F is tried.
        ASSERT_LT(Distance(play.World().Player().Position(), van.Position()), 4) << side;
        play.Tap(Key::F);
        EXPECT_TRUE(play.Game().InVehicle()) << side << ": " << play.Notice();
        // Out again, so that the next stance starts on foot. If getting in failed the owner is on
        // foot already, and F would get in.
        if (play.Game().InVehicle()) play.Tap(Key::F);
        ASSERT_FALSE(play.Game().InVehicle()) << side;
    }
}

TEST_F(DrivingTest, TheKitchensDoorwaysStopTheVanAndRecoveryLeavesRoomToDriveOff) {
    // From the home bay the nose points at the loading doorway, which is wide and tall enough for the van's box.
    constexpr float FrontWallFace = 5 - 0.125f;
    play.Hold(Key::W, 3);
    EXPECT_EQ(Van().VehicleGear(), 0);
    // Adding the bounds' greatest z to the world z holds because the van faces along +z at the
    // home bay.
    const float nose = Position().z + play.World().Positions().VehicleBounds(play.World().Van()).max.z;
    EXPECT_LT(nose, FrontWallFace) << "the van stays out of the kitchen, its nose out of the wall";
    // With the wall's face at 4.875, the nose must end between 4.575 and 4.875: neither in the
    // wall nor stopped well short of it.
    EXPECT_GT(nose, FrontWallFace - 0.3f) << "it drove up to the wall";
    play.Photograph("at-the-loading-doorway");

    play.Tap(Key::R);
    ASSERT_THAT(play.Notice(), StartsWith("Mobil dibebaskan"));
    // The 4 m ahead must be wholly clear: a van set back down right before the wall would be freed
    // in name only.
    const Vec3 ahead = Yaw(Van().Model().Heading()) * Axis::Forward * 4.f;
    EXPECT_GE(play.World().Positions().VehicleTravelFraction(Position(), ahead, Van().Model().Heading()), 1);
    play.Hold(Key::W, 1);
    EXPECT_GT(Van().VehicleSpeedKph(), 5) << "the freed van drives off";
}

TEST_F(DrivingTest, TheFrontWheelsFollowTheStickAndTheVanSlowsOffTheRoad) {
    engine::Node& van = play.World().Van();
    const engine::Node& front = *van.FindDescendant("RULO_Wheel_fl");
    const engine::Node& rear = *van.FindDescendant("RULO_Wheel_rr");
    // The direction of each axle in the wheel's own space, taken while the wheels stand straight.
    // Rolling turns a wheel about this very direction, so it shows steering and leaves out the
    // spin.
    const Vec3 frontAxle = front.ToLocalDirection(van.Right());
    const Vec3 rearAxle = rear.ToLocalDirection(van.Right());
    // Degrees the axle is turned from the van's right, negative to the left.
    const auto turned = [&](const engine::Node& wheel, Vec3 axle) {
        return DeltaAngle(YawOf(van.Right()), YawOf(wheel.ToWorldDirection(axle)));
    };

    ParkOnRoute(2, 300);
    play.SetKey(Key::A, true);
    play.Hold(Key::W, 0.5f);
    EXPECT_LT(turned(front, frontAxle), -10) << "a left turn";
    EXPECT_NEAR(turned(rear, rearAxle), 0, 0.5f);
    play.SetKey(Key::A, false);

    // Top speed on the road, then in a field, where the drag holds the van to a lower limit.
    const auto topSpeed = [&](Vec3 start, float heading) {
        play.Park(start, heading);
        play.Hold(Key::W, 4);
        return Van().Model().Speed();
    };
    ParkOnRoute(2, 300);
    const float onRoad = topSpeed(Position(), Van().Model().Heading());
    EXPECT_NEAR(onRoad, VehicleDriveModel::ForwardLimit, 0.1f);
    Vec3 tangent;
    const Vec3 roadside = WorldMapLayout::Along(WorldMapLayout::Routes()[0], 300, &tangent);
    // At right angles to the road and 30 m from it: a tangent (0, 0, 1) gives (1, 0, 0).
    const Vec3 field = roadside + 30.f * Normalized(Vec3(tangent.z, 0, -tangent.x));
    ASSERT_FALSE(play.World().OnDriveableRoad(field, 0));
    EXPECT_NEAR(topSpeed(field, YawOf(tangent)), VehicleDriveModel::OffRoadLimit, 0.1f);
    // Had the van come back onto a road on the way, the speed measured would not be the field's.
    EXPECT_FALSE(play.World().OnDriveableRoad(Position(), 0)) << "still in the field";
}

TEST_F(DrivingTest, LetGoTheSteeringCentresAndTheVanHoldsItsWayAlongEveryStreet) {
    // Each stretch between two bends of a street, through the junctions on it: a short turn, let go, and on with only
    // the throttle. Wherever nothing holds the van up, it keeps its heading and goes where it points.
    constexpr float Lead = 8, Turn = 0.25f;  // metres into the stretch; seconds of steering
    // Counted over all the streets and judged at the end, so that one bad stretch does not hide
    // how many others are bad.
    int stretches = 0, frames = 0, turned = 0, slid = 0;
    std::string worst;
    float worstSlide = 0;
    for (const StyledRoad& road : play.World().Site().streets.StyledRoads()) {
        for (std::size_t corner = 0; corner + 1 < road.corners.size(); ++corner) {
            const Vec3 from = road.corners[corner], to = road.corners[corner + 1];
            const float length = FlatDistance(from, to);
            // The lead of 8 m, the steering and the 4 m kept clear before the next bend would
            // leave too little to watch on a shorter stretch.
            if (length < 40) continue;
            const Vec3 along = Normalized(Flat(to - from));
            const Vec3 start = from + along * Lead;
            // The surroundings are shown before the van is put there, as each stretch may lie far
            // from the last.
            test::ShowAround(play.World(), start);
            play.Park(start, YawOf(along));
            ++stretches;

            // Odd stretches steer right, even ones left, so that both sides are tried.
            const Key steer = stretches % 2 ? Key::D : Key::A;
            play.SetKey(Key::W, true);
            play.SetKey(steer, true);
            play.Wait(Turn);
            play.SetKey(steer, false);
            play.Wait(0.3f);
            // Exactly 0: any rest of steering would go on turning the van.
            EXPECT_EQ(Van().VehicleSteering(), 0) << "the steering let go on road " << road.index;

            // Ends after 4 s or 4 m before the next bend. On a stretch of 40 m that is 40 - 8 - 4
            // = 28 m from the start.
            for (float t = 0; t < 4 && FlatDistance(Position(), start) < length - Lead - 4; t += play.FrameSeconds) {
                const Vec3 before = Position();
                const float heading = Van().Model().Heading(), speed = Van().Model().Speed();
                play.Step();
                // A van held up by something (a car, a kerb, a pole, a walker) loses speed for it.
                if (Van().Model().Speed() < speed - 0.0001f || speed < 0.5f) continue;
                ++frames;
                // Set down on the ground, the van is drawn facing the model's way too.
                const float drawn = YawOf(play.World().Van().Forward());
                // A frame counts once, whether the model's heading changed or the drawn van faces
                // another way than the model.
                turned += std::abs(DeltaAngle(heading, Van().Model().Heading())) > 0.001f ||
                          std::abs(DeltaAngle(heading, drawn)) > 0.01f;
                // The part of the frame's movement that goes to the side of the heading; a van
                // that goes where it points has next to none.
                const float slide = std::abs(Dot(Flat(Position() - before), RightOf(Yaw(heading) * Axis::Forward)));
                slid += slide > 0.005f;
                if (slide > worstSlide) {
                    worstSlide = slide;
                    worst = fmt::format("road {} at ({:.1f}, {:.1f})", road.index, before.x, before.z);
                }
            }
            play.SetKey(Key::W, false);
        }
    }
    // Both counts keep the zeros below from being met by having looked at nothing.
    EXPECT_GT(stretches, 40);
    EXPECT_GT(frames, 40 * 60);
    EXPECT_EQ(turned, 0) << "frames of " << frames << " on " << stretches << " stretches";
    EXPECT_EQ(slid, 0) << "frames of " << frames << " on " << stretches << " stretches; most " << worstSlide << " m, "
                       << worst;
}

// Holds the steering by key, gamepad, and on-screen stick, ends each hold in a different way, and
// checks that the steering comes back to 0 and the van runs straight.
TEST_F(DrivingTest, NoSteeringOutlivesWhatHeldIt) {
    using engine::MouseButton, engine::MouseButtonEvent, engine::MouseMoveEvent, engine::PadAxis, engine::PadAxisEvent;
    play.UI().SetScreenControls(true);
    // Puts the mouse `right` pixels beside the stick's middle, and presses there if asked. Without
    // the press it drags a stick already held.
    const auto stickAt = [&](bool down, float right) {
        const Vec2 at = play.UI().Stick().ScreenCenter() + Vec2(right, 0);
        play.Post(MouseMoveEvent{at});
        if (down) play.Post(MouseButtonEvent{MouseButton::Left, true, at});
    };
    // A way to let go that several cases share: nothing posts the key's or the stick's release, so
    // losing the focus has to end the steering by itself.
    const auto focus = [&] {
        // As the window tells it: whatever was held is let go, and the game pauses.
        play.Post(engine::CancelEvent{});
        play.App().SetFocused(false);
        play.Step();
        play.App().SetFocused(true);
        EXPECT_TRUE(play.Game().Paused());
        play.Game().ResumeGameplay();
    };
    // `hold` starts the steering and `letGo` ends it. Both run while W is held.
    struct Case {
        const char* name;
        std::function<void()> hold, letGo;
    };
    const Case cases[] = {
        {"D", [&] { play.SetKey(Key::D, true); }, [&] { play.SetKey(Key::D, false); }},
        {"A and the left arrow, let go in one frame as S goes down",
         [&] {
             play.SetKey(Key::A, true);
             play.SetKey(Key::LeftArrow, true);
         },
         [&] {
             play.SetKey(Key::A, false);
             play.SetKey(Key::LeftArrow, false);
             play.SetKey(Key::S, true);
             // A frame with S down and both steering keys up, so the releases and the new key
             // reach the game together.
             play.Step();
             play.SetKey(Key::S, false);
         }},
        {"D let go behind the tablet", [&] { play.SetKey(Key::D, true); },
         [&] {
             play.Tap(Key::Tab);
             EXPECT_TRUE(play.UI().ModalOpen());
             // The key comes up while the tablet is open, when driving takes no input; the release
             // must count all the same.
             play.SetKey(Key::D, false);
             play.Tap(Key::Tab);
         }},
        {"D held as the window loses the focus", [&] { play.SetKey(Key::D, true); }, focus},
        {"the gamepad's stick",
         [&] {
             play.Post(PadAxisEvent{PadAxis::LeftX, 1});
         },
         [&] {
             play.Post(PadAxisEvent{PadAxis::LeftX, 0});
         }},
        {"the gamepad's stick held as the window loses the focus",
         [&] {
             play.Post(PadAxisEvent{PadAxis::LeftX, -1});
         },
         focus},
        {"the on-screen stick under the mouse", [&] { stickAt(true, 60); },
         [&] {
             // Dragged far out before the button comes up, so the release falls outside the stick.
             stickAt(false, 300);
             play.Post(MouseButtonEvent{MouseButton::Left, false, play.UI().Stick().ScreenCenter() + Vec2(300, 0)});
         }},
        {"the on-screen stick held by the mouse as the map opens", [&] { stickAt(true, -60); },
         [&] {
             // The mouse button is never released here: opening the map has to end the hold.
             play.Tap(Key::V);
             EXPECT_TRUE(play.Game().Overview());
             play.Tap(Key::V);
         }},
        {"the on-screen stick held by the mouse as the window loses the focus", [&] { stickAt(true, 60); }, focus},
    };

    for (const Case& held : cases) {
        SCOPED_TRACE(held.name);
        ParkOnRoute(2, 300);
        play.SetKey(Key::W, true);
        held.hold();
        play.Wait(0.5f);
        // Shows that the hold did steer; otherwise the 0 below would prove nothing.
        EXPECT_GT(std::abs(Van().VehicleSteering()), 0.5f) << "steered";

        held.letGo();
        // Some ways of letting go drop the throttle as well, and the van must be moving for its
        // heading to tell anything.
        play.SetKey(Key::W, true);
        play.Wait(0.3f);
        EXPECT_EQ(Van().VehicleSteering(), 0);
        const float heading = Van().Model().Heading();
        play.Wait(0.5f);
        EXPECT_GT(Van().Model().Speed(), 1);
        // Equal to the last bit, as no steering means that nothing is added to the heading.
        EXPECT_EQ(Van().Model().Heading(), heading);
        play.SetKey(Key::W, false);
        // Lets go of what the case still holds, such as a mouse button or an axis, before the next
        // one begins.
        play.Post(engine::CancelEvent{});
        play.Step();
    }
}

TEST_F(DrivingTest, HittingAPersonMakesOneRoadIncidentWhileTheVanStillTouches) {
    ParkOnRoute(2, 300);
    SidewalkPedestrianSystem& walkers = *play.World().SidewalkPedestrians();
    // 12 m ahead of the van in its own space, so it drives straight at the person.
    engine::Node& person = play.World().Site().people.MakePerson("Warga penyeberang",
                                                                 play.World().Van().ToWorldPoint({0, 0, 12}), "C17A54");
    // The person was made after the game began, so the walkers are told to gather the residents
    // anew.
    walkers.RefreshResidents();

    play.Hold(Key::W, 4);
    ASSERT_EQ(play.Sim().RoadIncidents(), 1);
    EXPECT_GE(play.State().roadIncidents.back().speed, 2);
    EXPECT_LT(FlatDistance(Position(), person.Position()), 4) << "the van stopped at the person";
    const RoadIncident& incident = play.State().roadIncidents.back();
    // Built from the incident's own points and the new total, so the notice must carry the same
    // numbers as the state.
    const std::string told = PlayerText::ViralCopy::Collision(incident.viralPoints, play.Sim().ViralPoints());
    EXPECT_EQ(play.Notice(), told) << "the player is told";

    // Pushing on against the person, long past the latch's 3 s, is still the same incident.
    play.Hold(Key::W, 5);
    // Still one: contact that goes on must not be counted again when the time has run out.
    EXPECT_EQ(play.Sim().RoadIncidents(), 1);
}

TEST_F(DrivingTest, AWalkerMeetingTheVansNoseTurnsBackRatherThanHoldItThere) {
    SidewalkPedestrianSystem& walkers = *play.World().SidewalkPedestrians();
    // A walker on the move with over 20 m left in the direction it goes. Going up the route that
    // is the length less its distance, going down it is the distance itself: at 30 m of 100, 70 m
    // or 30 m.
    const auto walking = [&]() -> const SidewalkPedestrian* {
        for (const SidewalkPedestrian& actor : walkers.Actors()) {
            const float room = walkers.Routes()[actor.RouteIndex].Length() - actor.Distance;
            if (actor.Active && actor.Speed > 0 && (actor.direction > 0 ? room : actor.Distance) > 20) return &actor;
        }
        return nullptr;
    };
    // Points into the walkers' own list and is read again after many steps, so it shows the same
    // walker as it changes.
    const SidewalkPedestrian* walker = nullptr;
    for (int wait = 0; wait < 60 && !walker; ++wait) {
        play.Wait(0.5f);
        walker = walking();
    }
    ASSERT_NE(walker, nullptr);

    // The van stands on the sidewalk, its nose toward the walker coming along it, where the chase camera cannot see
    // in front of the nose.
    Vec3 point, heading;
    // 9 m farther on in the walker's own direction, with the heading it will have there.
    walkers.Routes()[walker->RouteIndex].Sample(walker->Distance + walker->direction * 9.f, walker->direction, point,
                                                heading);
    play.Park(point, YawOf(-heading));
    const Vec3 parked = Position();
    bool stopped = false;
    for (float t = 0; t < 6 && !stopped; t += test::TestGame::FrameSeconds) {
        play.Step();
        // Near and at a standstill together: a walker that pauses elsewhere does not count.
        stopped = FlatDistance(walker->Position(), parked) < 4 && walker->Speed == 0;
    }
    ASSERT_TRUE(stopped) << "the walker came up to the nose";

    play.Wait(1);
    EXPECT_GT(walker->Speed, 0);
    // Nearly opposite to the way it came; -1 would be exactly opposite.
    EXPECT_LT(Dot(walker->Heading, heading), -0.9f) << "the walker turned back";
    play.Photograph("walker-turned-at-the-nose");
    play.Hold(Key::W, 2);
    EXPECT_GT(Dot(Position() - parked, -heading), 1) << "the van drove on";
}

TEST_F(DrivingTest, CarsAndWalkersStandStillWhileTheGameIsPaused) {
    // The places of the cars and walkers that are active. One that came or went would change the
    // length of the list, and so the comparison as well.
    const auto poses = [&] {
        std::vector<Vec3> at;
        for (const AmbientTrafficVehicle& car : play.World().Traffic()->Vehicles()) {
            if (car.Active) at.push_back(car.Position());
        }
        for (const SidewalkPedestrian& walker : play.World().SidewalkPedestrians()->Actors()) {
            if (walker.Active) at.push_back(walker.Position());
        }
        return at;
    };
    play.Wait(3);
    // Two empty lists would be equal, so there must be something that could move.
    ASSERT_GT(play.World().Traffic()->ActiveCount(), 0);
    ASSERT_GT(play.World().SidewalkPedestrians()->ActiveCount(), 0);

    play.Game().TogglePause();
    const std::vector<Vec3> paused = poses();
    play.Wait(2);
    // Compared without tolerance: nothing may creep on even a little.
    EXPECT_EQ(poses(), paused);
    play.Game().TogglePause();
    play.Wait(2);
    EXPECT_NE(poses(), paused);
}

// The cost falls due at each full 50 m, so metres short of that are carried from drive to drive,
// but not from game to game.
TEST_F(DrivingTest, MetresDrivenInOneGameAreNotChargedInTheNext) {
    const auto cashAndStolen = [&] { return play.State().cash + play.State().securityLoss; };
    const auto drive = [&](float metres) {
        ParkOnRoute(2, 300);
        const Vec3 start = Position();
        const std::int64_t before = cashAndStolen();
        play.SetKey(Key::W, true);
        while (FlatDistance(Position(), start) < metres) play.Step();
        play.SetKey(Key::W, false);
        // Parking brings the van to rest, so it does not roll on and add metres to the next drive.
        play.Park(Position(), Van().Model().Heading());
        return before - cashAndStolen();
    };
    EXPECT_EQ(drive(40), 0);

    ASSERT_TRUE(play.NewGameAtTheWheel());
    // Had the 40 m been kept, these 20 would make 60 and cost 1500.
    EXPECT_EQ(drive(20), 0) << "the last game's 40 m are gone";
    // 20 + 35 = 55 m in this game, past the first 50, so one charge is due.
    EXPECT_EQ(drive(35), 1500);
}

TEST_F(DrivingTest, TheRunningCostIsARuleThatAnOnlineKitchenLeavesToTheService) {
    std::vector<OnlineSimulationCommand> sent;
    // With a router set, commands go to it instead of being carried out here; the test collects
    // them and answers none.
    play.Game().Sim().SetOnlineCommandRouter([&](const OnlineSimulationCommand& command) { sent.push_back(command); });
    ParkOnRoute(2, 300);
    const Vec3 start = Position();
    const std::int64_t cash = play.State().cash, expenses = play.State().expenses;
    play.SetKey(Key::W, true);
    while (FlatDistance(Position(), start) < 120) play.Step();
    play.SetKey(Key::W, false);

    // 120 m would cost 1500 twice in a game without a router. Here neither the cash nor the
    // expenses move, and no command asks for the charge.
    EXPECT_EQ(play.State().cash, cash);
    EXPECT_EQ(play.State().expenses, expenses);
    EXPECT_TRUE(sent.empty());
}

TEST_F(DrivingTest, GuidanceCountsDownAlongTheRoadAndAnnouncesTheArrival) {
    RouteGuidance& guidance = play.Game().Navigation();
    // An unknown place is refused and starts no guidance.
    EXPECT_FALSE(guidance.StartNavigation("nowhere"));
    ASSERT_TRUE(guidance.StartNavigation("school2"));
    EXPECT_TRUE(guidance.NavigationUsesRoads());
    const float whole = guidance.NavigationDistance();

    // Goes up when a route is planned, so an unchanged number shows that none was.
    const int revision = guidance.NavigationRevision();
    play.Wait(2);
    EXPECT_EQ(guidance.NavigationRevision(), revision) << "standing still never plans anew";
    ParkOnRoute(2, 500);
    // Put 500 m along the route, the van must have over 400 m less to go; the margin allows for
    // the way from the bay to the route's start.
    EXPECT_LT(guidance.NavigationDistance(), whole - 400);
    // The way to go and the van's nose agree to within about 37 degrees.
    EXPECT_GT(Dot(guidance.NavigationDirection(), play.World().Van().Forward()), 0.8f);

    // 5 m from the target is near enough to arrive, which clears the target and tells the player.
    play.Park(guidance.NavigationTarget()->position + Vec3(5, 0, 0), 0);
    EXPECT_FALSE(guidance.NavigationTarget());
    EXPECT_THAT(play.Notice(), StartsWith("Tiba di "));
}

}  // namespace
}  // namespace lumora
