#include <gmock/gmock.h>

#include "control/CameraRig.h"
#include "control/VanDriving.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "support/game/TestGame.h"
#include "world/BuildingPlots.h"
#include "world/PositionResolver.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// Walks and drives where the village is tightest, and looks at where the camera stands in every frame.
class CameraClearanceTest : public testing::Test {
protected:
    static constexpr float EyeRadius = 0.1f;  // the near plane's corners lie about this far from the eye

    Vec3 Eye() const { return play.World().Camera().Owner().Position(); }

    /// The solid colliders that the eye is in, by name; the owner's own body and the driven van do not count.
    std::string SolidsAroundEye() {
        std::array<engine::Collider*, 32> found;
        const engine::QueryFilter everything{.layers = engine::AllLayers};
        const std::size_t count =
            play.App().CurrentScene().System<engine::Physics>().OverlapSphere(Eye(), EyeRadius, found, everything);
        std::string names;
        for (const engine::Collider* collider : std::span(found).first(count)) {
            if (collider->IsUnder(play.World().Player())) continue;
            if (play.Game().InVehicle() && collider->IsUnder(play.World().Van())) continue;
            names += collider->Owner().Name() + "; ";
        }
        return names;
    }

    /// The parts of the van whose box holds the eye, drawn or not.
    std::string VanPartsAroundEye() const {
        std::string names;
        play.World().Van().ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
            if (part.Owner().Get<engine::WorldText>()) return;  // a label floats above the roof
            if (part.LocalBounds().Contains(part.Owner().ToLocalPoint(Eye()))) names += part.Owner().Name() + "; ";
        });
        return names;
    }

    /// In the van, whether the way from the chase camera's pivot to the eye passes through something solid.
    std::string SolidsBeforeEye() {
        if (!play.Game().InVehicle()) return "";
        const Vec3 pivot = play.World().Van().Position() + Axis::Up * 1.5f;
        std::array<engine::Hit, 32> hits;
        const std::size_t count = play.App().CurrentScene().System<engine::Physics>().Raycast(
            {pivot, Normalized(Eye() - pivot)}, Distance(pivot, Eye()), hits);
        std::string names;
        for (const engine::Hit& hit : std::span(hits).first(count)) {
            if (!hit.collider->IsUnder(play.World().Player()) && !hit.collider->IsUnder(play.World().Van()))
                names += hit.collider->Owner().Name() + "; ";
        }
        return names;
    }

    /// Steps with the keys held, checking the camera in every frame.
    void Play(std::initializer_list<Key> keys, float seconds, const std::string& where) {
        for (const Key key : keys) play.SetKey(key, true);
        for (float t = 0; t < seconds; t += test::TestGame::FrameSeconds) {
            play.Step();
            EXPECT_EQ(SolidsAroundEye(), "") << where << " at " << t << " s";
            EXPECT_EQ(VanPartsAroundEye(), "") << where << " at " << t << " s";
            EXPECT_EQ(SolidsBeforeEye(), "") << where << " at " << t << " s";
            if (play.Game().InVehicle()) {
                EXPECT_TRUE(play.World().Positions().VehicleHeadingClear(play.World().Van().Position(),
                                                                         play.Game().Driving().Model().Heading()))
                    << "the van is in a wall " << where << " at " << t << " s";
            }
            if (HasFailure()) break;
        }
        for (const Key key : keys) play.SetKey(key, false);
        play.Step();
    }

    /// Turns the chase camera or the view by a mouse drag, `pixels` to the right.
    void Drag(float pixels) {
        play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, true, {640, 360}});
        play.Post(engine::MouseMoveEvent{{640, 360}, {pixels, 0}});
        play.Step();
        play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, false, {640, 360}});
        play.Step();
    }

    test::TestGame play;
};

TEST_F(CameraClearanceTest, OnFootTheEyeStaysOutOfWallsAndTheVan) {
    play.NewGame();
    const Vec3 van = play.World().Van().Position();
    // Into the van from behind, from the side and from the front, then against the kitchen's front.
    for (const float side : {0.f, 90.f, 180.f, 270.f}) {
        const Vec3 start = van + Yaw(side) * (play.World().Van().Rotation() * Axis::Back) * 6.f;
        play.Stand(start, van + Axis::Up * 1.5f);
        Play({Key::W}, 2.5f, fmt::format("walking at the van from {} degrees", side));
    }
    play.Stand(FacilityLayout::PlayerSpawn, FacilityLayout::PlayerSpawn + Vec3(0, 1.5f, 10));
    Play({Key::W, Key::D}, 3, "walking into the kitchen's corridor");
    // Against the wall, to the map and back with the key still held: the owner stays on this side of it.
    play.SetKey(Key::W, true);
    const Vec3 stood = play.World().Player().Position();
    for (int round = 0; round < 3; ++round) {
        play.Tap(Key::V);
        play.App().Frame(0.4f);
        play.Tap(Key::V);
        play.App().Frame(0.4f);
    }
    play.SetKey(Key::W, false);
    EXPECT_LT(FlatDistance(play.World().Player().Position(), stood), 0.3f);
    Play({}, 0.5f, "back from the map against the corridor's wall");
    Play({Key::S, Key::A}, 3, "walking back out of it");

    // Straight at the cooperative's pickup table, which stands before the shop's front.
    engine::Node* table = play.App().CurrentScene().Root().FindDescendant("Belanjaan di teras Koperasi");
    ASSERT_NE(table, nullptr);
    play.Stand(table->ToWorldPoint({0, 0, -2.5f}), table->ToWorldPoint({0, 1.5f, 3}));
    Play({Key::W}, 2, "walking at the cooperative's pickup table");
    constexpr float TableFront = -0.47f;
    EXPECT_LT(table->ToLocalPoint(play.World().Player().Position()).z, TableFront - PositionResolver::WalkingRadius)
        << "the owner stops before the table";
    play.Photograph("before-the-pickup-table");

    // Straight at the hand-wash basin outside the kitchen's front, and along it.
    engine::Node* basin = play.App().CurrentScene().Root().FindDescendant("Wastafel luar RULO");
    ASSERT_NE(basin, nullptr);
    const auto* counter = basin->Get<engine::MeshRenderer>();
    ASSERT_NE(counter, nullptr);
    const Vec3 edge = basin->ToWorldPoint(counter->LocalBounds().min);
    const Vec3 front(basin->Position().x, 0, edge.z);
    play.Stand(front + Axis::Back * 2.5f, front + Axis::Up * 1.05f);
    Play({Key::W}, 2, "walking at the hand-wash basin");
    EXPECT_LT(play.World().Player().Position().z, front.z - PositionResolver::WalkingRadius + 0.01f)
        << "the owner stops before the basin";
    play.Photograph("before-the-hand-wash-basin");
    Play({Key::W, Key::D}, 1.5f, "walking along the hand-wash basin");
}

TEST_F(CameraClearanceTest, OnFootAtASchoolTheEyeStaysOutOfItsPillarsAndLowWalls) {
    play.NewGame();
    engine::Node* school = play.App().CurrentScene().Root().FindDescendant("Sekolah Indonesia • SD Tunas Bangsa");
    ASSERT_NE(school, nullptr);
    constexpr std::array Pieces{"Tiang beranda sekolah", "Pilar gerbang sekolah", "Dinding bawah jendela kelas",
                                "Pembatas halaman sekolah"};
    std::vector<engine::Node*> pieces;
    school->ForEachBelow<engine::BoxCollider>([&](engine::BoxCollider& box) {
        if (std::ranges::count(Pieces, box.Owner().Name()) > 0) pieces.push_back(&box.Owner());
    });
    ASSERT_GE(pieces.size(), 10u);
    // From either side straight at each pillar of the veranda and the gate and at the low walls under the windows
    // and along the yard, and past a pillar on either hand, over their green feet.
    for (engine::Node* piece : pieces) {
        const auto at = [&](Vec3 offset) { return piece->Position() + piece->Rotation() * offset; };
        for (const float from : {-3.f, 3.f}) {
            for (const float across : {-0.6f, 0.f, 0.6f}) {
                const std::string where = fmt::format("{} from {} m, {} m across", piece->Name(), from, across);
                play.Stand(WithY(at({across, 0, from}), 0.3f), at({across, 0, -from}) + Axis::Up * 1.5f);
                Play({Key::W}, 2.5f, "walking at the " + where);
                Play({Key::W, Key::A}, 1, "turning left at the " + where);
                Play({Key::W, Key::D}, 2, "turning right at the " + where);
            }
        }
    }
    // At either side wall from outside, along it and round its front corner onto the veranda.
    std::vector<engine::Node*> sides;
    school->ForEachBelow<engine::BoxCollider>([&](engine::BoxCollider& box) {
        if (box.Owner().Name() == "Dinding samping kelas") sides.push_back(&box.Owner());
    });
    ASSERT_EQ(sides.size(), 2u);
    for (engine::Node* wall : sides) {
        const auto at = [&](Vec3 offset) { return wall->Position() + wall->Rotation() * offset; };
        const float out = Dot(wall->Position() - school->Position(), school->Rotation() * Axis::Right) > 0 ? 1 : -1;
        const float front = -wall->Get<engine::BoxCollider>()->Size().z * wall->LocalScale().z / 2;
        for (const float along : {front + 0.3f, front + 2, 0.f}) {
            const std::string where = fmt::format("side wall {} m along", along);
            play.Stand(WithY(at({out * 3, 0, along}), 0.3f), at({0, 1.5f, along}));
            Play({Key::W}, 2.5f, "walking at the " + where);
            Play({Key::W, Key::A}, 2, "turning left at the " + where);
            Play({Key::W, Key::D}, 3, "turning right at the " + where);
        }
    }
    play.Photograph("along-a-school-yard-wall");
}

TEST_F(CameraClearanceTest, TheChaseCameraStaysOutOfWallsRoofsAndTheVanThroughTheTightSpots) {
    ASSERT_TRUE(play.NewGameAtTheWheel());

    // Out of the yard and back in reverse, looking around on the way.
    Play({Key::W}, 2, "leaving the home bay");
    Drag(600);
    Play({Key::S}, 4, "backing into the yard");
    Drag(600);
    Play({Key::W, Key::A}, 3, "turning out of the yard");

    // Along the cooperative's terrace roof and against its front, forward and in reverse.
    engine::Node* canopy = play.App().CurrentScene().Root().FindDescendant("Kanopi teduh teras koperasi");
    ASSERT_NE(canopy, nullptr);
    const Vec3 out = canopy->Rotation() * Axis::Back, along = canopy->Rotation() * Axis::Right;
    const Vec3 terrace = WithY(canopy->Position(), 0);
    for (const float side : {-1.f, 1.f}) {
        play.Park(terrace + out * 4.f + along * (7 * side), YawOf(-along * side));
        Drag(400 * side);
        Play({Key::W}, 3, fmt::format("driving along the cooperative's front, side {}", side));
        play.Photograph(fmt::format("along-the-cooperative-{}", side));
        Play({Key::S, Key::D}, 3, fmt::format("backing toward the cooperative's front, side {}", side));
    }
    // Backing up to the entrance, which is wide enough for the van but lets only the owner through.
    play.Park(terrace + out * 6.f, YawOf(out));
    Play({Key::S}, 4, "backing up to the cooperative's entrance");
    const Vec3 wall = terrace - out * 1.225f;
    EXPECT_GT(Dot(play.World().Van().Position() - wall, out), 2) << "the van stays out of the shop";
    play.Photograph("backed-up-to-the-entrance");

    // Backing up to a display window, with the camera between the two.
    play.Park(terrace + out * 6.f + along * 5.4f, YawOf(out));
    Play({Key::S}, 4, "backing up to the cooperative's front");
    play.Photograph("backed-up-to-the-cooperative");

    // Nose first at the kitchen's east window, square and at a slant: the van stops with its cab short of the glass.
    constexpr float EastWallFace = 2 + 0.12f;
    for (const float slant : {0.f, -25.f, 25.f}) {
        play.Park({8, 0, 15.8f}, YawOf(Axis::Left) + slant);
        Play({Key::W}, 3, fmt::format("driving at the kitchen's east window at {} degrees", slant));
        const Bounds body = play.World().Positions().VehicleBounds(play.World().Van());
        for (const float x : {body.min.x, body.max.x}) {
            for (const float z : {body.min.z, body.max.z}) {
                EXPECT_GT(play.World().Van().ToWorldPoint({x, 0, z}).x, EastWallFace - 0.02f)
                    << "a corner of the van is in the kitchen's wall at " << slant << " degrees";
            }
        }
        EXPECT_LT(play.World().Van().Position().x, 6.5f) << "it drove up to the wall";
    }
    play.Photograph("at-the-kitchens-east-window");
}

// At the cooperative the van stands with a wheel on the kerb, its back doors open as the owner comes near, and the load
// zone lets the owner reach into its cargo: carrying a parcel there and walking on in every direction, turning the
// while, neither the owner nor the eye gets into the van's body.
TEST_F(CameraClearanceTest, CarryingAParcelToTheVanAtTheCooperativeKeepsTheEyeOutOfTheVan) {
    play.NewGame();
    play.Sim().BuyBasket();
    play.Step();
    SupplyViews& supplies = play.World().Supplies();
    const SettlementPlot& cooperative = *play.World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
    const Vec3 front = cooperative.rotation * Axis::Back, right = cooperative.rotation * Axis::Right;
    const Vec3 table = supplies.SupplyPickupPosition();
    const int id = play.State().supplies.front().id;

    struct Pose {
        float out, along, turn;  ///< From the table, in metres, and from facing the shop, in degrees
    };
    // Nose to the shop and tail to it, on the road and across its kerb; and along the kerb, tilted on it.
    const Pose poses[] = {{4.5f, 0, 0}, {5.5f, -3, 25}, {7, 3, 180}, {5, 0, 90}, {14.5f, 0, 270}};
    for (const Pose& pose : poses) {
        const std::string where =
            fmt::format("the van {} m out, {} m along, turned {}", pose.out, pose.along, pose.turn);
        if (!play.Game().HoldingSupply()) {
            play.Park(table + front * 20.f, YawOf(front));
            play.Stand(table + front * 1.9f, supplies.GetSupplyView(id)->Owner().Position() + Axis::Up * 0.1f);
            play.Click({640, 360});
            ASSERT_TRUE(play.Game().HoldingSupply()) << where;
        }
        play.Park(table + front * pose.out + right * pose.along, YawOf(-front) + pose.turn);
        const Vec3 van = play.World().Van().Position() + Axis::Up * 1.5f;
        // Forward into the van's back, backwards, and sideways both ways, turning a little all along.
        for (const auto& [key, facing] : {std::pair{Key::W, 0.f}, {Key::S, 180.f}, {Key::A, 90.f}, {Key::D, -90.f}}) {
            for (const float spin : {-2.f, 2.f}) {
                play.Stand(supplies.VehicleSupplyDropPosition(), van);
                play.Game().Cameras().yaw += facing;
                play.SetKey(key, true);
                for (float t = 0; t < 2.5f && !HasFailure(); t += test::TestGame::FrameSeconds) {
                    play.Game().Cameras().yaw += spin;
                    play.Step();
                    EXPECT_EQ(SolidsAroundEye() + VanPartsAroundEye(), "")
                        << where << ", " << t << " s after the load zone";
                }
                play.SetKey(key, false);
            }
        }
        if (HasFailure()) break;
    }
    play.Photograph("carrying-at-the-vans-back");
}

TEST_F(CameraClearanceTest, TheVansOpenBackDoorsStopTheOwner) {
    play.NewGame();
    play.Sim().BuyBasket();
    play.Sim().TryLoadSupply(play.State().supplies.front().id);  // a load opens the doors to whoever comes near
    play.Park({-28.5f, 0, 25.7f}, 270);
    for (const char* name : {"RULO_BoxDoor_l", "RULO_BoxDoor_r"}) {
        const engine::Node* leaf = play.World().Van().FindDescendant(name);
        ASSERT_NE(leaf, nullptr) << name;
        for (const float side : {-1.f, 1.f}) {
            play.Stand(play.World().Supplies().VehicleSupplyDropPosition(), play.World().Van().Position());
            const Bounds drawn = leaf->Get<engine::MeshRenderer>()->LocalBounds();
            const Vec3 middle = leaf->ToWorldPoint(drawn.Center()), across = Flat(leaf->Forward()) * side;
            ASSERT_LT(std::abs(Dot(leaf->Forward(), play.World().Van().Forward())), 0.5f) << name << " stands open";
            play.Stand(WithY(middle + across * 1.5f, 0), middle);
            Play({Key::W}, 1.5f, fmt::format("walking at {} from its side {}", name, side));
            EXPECT_GT(Dot(play.World().Player().Position() - middle, across), PositionResolver::WalkingRadius - 0.05f)
                << "the owner stops before " << name << " from its side " << side;
            play.Photograph(fmt::format("before-the-open-door-{}-{}", leaf->Name(), side));
        }
    }
}

TEST_F(CameraClearanceTest, UTurnsIntoAFrontYardStopAtItsLampItsFurnitureAndTheHouse) {
    ASSERT_TRUE(play.NewGameAtTheWheel());

    // The house nearest the kitchen, with its porch lantern by the door.
    const SettlementPlot* house = nullptr;
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        if (plot.name == "RUMAH WARGA" && (!house || Length(plot.center) < Length(house->center))) house = &plot;
    }
    ASSERT_NE(house, nullptr);
    const engine::Node* lantern = house->structure->FindDescendant("Lampu teras");
    ASSERT_NE(lantern, nullptr);
    const Vec3 along = house->rotation * Axis::Right;

    // Each body corner in the house's frame, at the lantern's glass.
    const auto bodyCorners = [&] {
        const VehicleBody body = play.World().Positions().VehicleBodyBox(play.World().Van().Position(),
                                                                         play.Game().Driving().Model().Heading());
        std::vector<Vec3> corners;
        for (const float x : {-1.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                corners.push_back(
                    house->structure->ToLocalPoint(body.center + body.rotation * (body.half * Vec3(x, 0, z))));
            }
        }
        return corners;
    };
    for (const float side : {1.f, -1.f}) {
        // Along the street past the house, then round toward it at full lock, which takes the van into its yard.
        play.Park(play.World().Site().ground.OnGround(house->roadEntry - along * (9 * side), 0.3f),
                  YawOf(along * side));
        Play({Key::W, side > 0 ? Key::A : Key::D}, 5, fmt::format("turning into a front yard, side {}", side));
        play.Photograph(fmt::format("u-turn-into-a-front-yard-{}", side));

        const VehicleBody body = play.World().Positions().VehicleBodyBox(play.World().Van().Position(),
                                                                         play.Game().Driving().Model().Heading());
        const Vec3 glass = glm::inverse(body.rotation) * (lantern->Position() + Axis::Up * 1.5f - body.center);
        EXPECT_FALSE(glm::all(glm::lessThan(glm::abs(glass), body.half))) << "the lantern in the van, side " << side;
        EXPECT_LT(Distance(house->center, play.World().Van().Position()), 14) << "it turned into the yard";
        for (const Vec3 corner : bodyCorners()) {
            EXPECT_FALSE(std::abs(corner.x) < house->footprint.x / 2 && corner.z > -house->footprint.y / 2)
                << "the van in the house, side " << side;
        }
    }
}

}  // namespace
}  // namespace lumora
