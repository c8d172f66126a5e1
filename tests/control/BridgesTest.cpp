#include <gmock/gmock.h>

#include "ambient/AmbientTraffic.h"
#include "control/VanDriving.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "facilities/DrivenVan.h"
#include "region/WorldMapLayout.h"
#include "support/game/TestGame.h"
#include "world/Footprint.h"
#include "world/LowParts.h"
#include "world/PositionResolver.h"
#include "world/Terrain.h"

namespace lumora {
namespace {

/// The deepest drawn water a wheel may stand in (metres).
constexpr float WheelDepth = 0.3f;
/// The van leans no further than what it stands on slopes, but for what a kerb or a seam tips it (degrees).
constexpr float TiltBeyondTheSlope = 7;
/// Where drawn water comes this near a road's edge the van can be driven into it from the road (metres).
constexpr float WaterReach = 40;

/// The water as it is drawn: the river, the lake and the sea are flat surfaces at the water's level.
class DrawnWater {
public:
    DrawnWater() = default;
    explicit DrawnWater(engine::Node& root) {
        root.ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            const std::string& name = part.Owner().Name();
            if (name != "Sungai berkelok" && name != "Danau tepian alami" && name != "Pesisir timur") return;
            const engine::MeshData& mesh = part.GetMesh()->Data();
            const Mat4 toWorld = part.Owner().WorldMatrix();
            for (const engine::Triangles& triangles : mesh.subMeshes) {
                for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                    std::array<Vec2, 3> corners;
                    for (int k = 0; k < 3; ++k)
                        corners[k] = XZ(Vec3(toWorld * Vec4(mesh.positions[triangles[i + k]], 1)));
                    triangles_.push_back(corners);
                }
            }
        });
    }

    bool Over(Vec3 point) const {
        const Vec2 p = XZ(point);
        return std::ranges::any_of(triangles_, [&](const std::array<Vec2, 3>& t) {
            const auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
            const float ab = side(t[0], t[1]), bc = side(t[1], t[2]), ca = side(t[2], t[0]);
            return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
        });
    }
    /// How deep something standing at that height there would be under the drawn water.
    float Depth(Vec3 standing) const { return Over(standing) ? std::max(0.f, WaterLevel - standing.y) : 0.f; }

private:
    std::vector<std::array<Vec2, 3>> triangles_;
};

/// A stretch of a road that drawn water comes near, with the side of the road it lies on.
struct WaterSide {
    int road;
    float metres;
    float side;  ///< 1 to the road's right, -1 to its left.
    Vec3 water;  ///< The nearest point of it on that side.
};

class BridgesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.NewGameAtTheWheel());
        water = DrawnWater(play.World().Site().kit.Root());
        railings = FindRailings();
    }

    engine::Node& Van() { return play.World().Van(); }
    VanDriving& Driving() { return play.Game().Driving(); }
    float Tilt() { return Angle(Van().Up(), Axis::Up); }
    /// How steeply what the van stands on slopes under it, over its length and its width (degrees).
    float SlopeUnder() {
        const WorldSite& site = play.World().Site();
        const Vec3 middle = Van().Position(), along = Flat(Van().Forward()) * 2.5f, across = RightOf(along) * 0.44f;
        const float rise = StandingHeight(site, middle + along) - StandingHeight(site, middle - along);
        const float side = StandingHeight(site, middle + across) - StandingHeight(site, middle - across);
        return Degrees(std::atan(Length(Vec2(rise / 5, side / 2.2f))));
    }
    float VanDepth() { return water.Depth(Van().Position()); }

    /// Every 4 m of every road that the player can drive, on each side where drawn water over the land lies within
    /// `reach` of its edge.
    std::vector<WaterSide> WaterSides(float reach) const {
        std::vector<WaterSide> found;
        const auto roads = WorldMapLayout::AllRoadPaths();
        for (int road = 0; road < static_cast<int>(roads.size()); ++road) {
            const float half = WorldMapLayout::NetworkRoadWidth(road) / 2;
            for (float metres = 0; metres <= WorldMapLayout::Length(roads[road]); metres += 4) {
                Vec3 tangent;
                const Vec3 middle = WorldMapLayout::Along(roads[road], metres, &tangent);
                for (const float side : {1.f, -1.f}) {
                    for (float out = half; out <= half + reach; out += 1) {
                        const Vec3 point = middle + Normalized(RightOf(tangent)) * (side * out);
                        const float land = play.World().Site().ground.LandHeight(point.x, point.z);
                        if (water.Depth(WithY(point, land)) > WheelDepth) {
                            found.push_back({road, metres, side, point});
                            break;
                        }
                    }
                }
            }
        }
        return found;
    }

    static float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

    /// A railing's line seen from above, and the side of it that its road lies on.
    struct Railing {
        Vec2 a, b;
        float roadSide;
    };

    /// How many corners of the van's plan stand on the far side of a railing from the road it guards.
    int CornersPastARailing() {
        const std::optional<DressingFootprint> outline = play.World().Driving().Outline();
        int past = 0;
        for (const Railing& railing : railings) {
            if (Distance(railing.a, XZ(Van().Position())) > 30) continue;
            const Vec2 along = railing.b - railing.a;
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                const Vec2 p = XZ(outline->Point(corner.x, corner.y)) - railing.a;
                const float t = Dot(p, along) / Dot(along, along);
                past += t > 0 && t < 1 && Cross2(along, p) * railing.roadSide < 0;
            }
        }
        return past;
    }

    std::vector<Railing> FindRailings() {
        std::vector<Railing> found;
        play.World().Site().kit.Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            if (part.Owner().Name() != "Pagar jembatan") return;
            const Bounds local = part.LocalBounds();
            const Vec2 a = XZ(part.Owner().ToWorldPoint({0, 0, local.min.z}));
            const Vec2 b = XZ(part.Owner().ToWorldPoint({0, 0, local.max.z}));
            Vec3 nearest{0};
            float nearestDistance = std::numeric_limits<float>::max();
            for (const Polyline& road : WorldMapLayout::AllRoadPaths()) {
                const Vec3 point = WorldMapLayout::ClosestPoint(FromXZ(a, 0), road);
                if (FlatDistance(point, FromXZ(a, 0)) < nearestDistance) {
                    nearest = point;
                    nearestDistance = FlatDistance(point, FromXZ(a, 0));
                }
            }
            found.push_back({a, b, Cross2(b - a, XZ(nearest) - a) > 0 ? 1.f : -1.f});
        });
        return found;
    }

    void Drive(float stick, float throttle, float seconds) {
        for (float t = 0; t < seconds; t += test::TestGame::FrameSeconds) {
            Frame(stick, throttle);
        }
        play.Post(engine::PadAxisEvent{engine::PadAxis::RightTrigger, 0});
    }

    void Frame(float stick, float throttle) {
        play.Post(engine::PadAxisEvent{engine::PadAxis::LeftX, stick});
        play.Post(engine::PadAxisEvent{engine::PadAxis::RightTrigger, throttle});
        play.Step();
        worstDepth = std::max(worstDepth, VanDepth());
        worstTilt = std::max(worstTilt, Tilt() - SlopeUnder());
        worstPast = std::max(worstPast, CornersPastARailing());
    }

    test::TestGame play;
    DrawnWater water;
    std::vector<Railing> railings;
    float worstDepth = 0, worstTilt = 0;
    int worstPast = 0;
};

TEST_F(BridgesTest, TheVanDrivenOffAnyRoadTowardTheWaterNeverEndsInItAndNeitherDoTheDriverNorTheRecovery) {
    const std::vector<WaterSide> sides = WaterSides(WaterReach);
    ASSERT_GT(sides.size(), 20u) << "the river is crossed";
    int inWater = 0, tilted = 0, exitsInWater = 0, recoveriesInWater = 0;
    for (const auto& [road, metres, side, wet] : sides) {
        const auto where = [&] { return fmt::format("road {} at {} m, side {}", road, metres, side); };
        Vec3 tangent;
        const Vec3 middle = WorldMapLayout::Along(WorldMapLayout::AllRoadPaths()[road], metres, &tangent);
        const float half = WorldMapLayout::NetworkRoadWidth(road) / 2;
        const Vec3 lane = middle + Normalized(RightOf(tangent)) * (side * half * 0.5f);
        // Straight at the water, and at a slant off the road toward it.
        for (const float heading : {YawOf(wet - lane), YawOf(tangent) + side * 35}) {
            play.Park(lane, heading);
            worstDepth = worstTilt = 0;
            Drive(0, 1, 6);
            inWater += worstDepth > WheelDepth;
            tilted += worstTilt > TiltBeyondTheSlope;
            EXPECT_LE(worstDepth, WheelDepth) << where() << " heading " << heading;
            EXPECT_LE(worstTilt, TiltBeyondTheSlope) << where() << " heading " << heading;

            if (const std::optional<Vec3> exit = play.World().Driving().TryVehicleExit()) {
                exitsInWater += water.Depth(*exit) > WheelDepth;
                EXPECT_LE(water.Depth(*exit), WheelDepth) << "got out " << where();
            }
            if (const auto pose = play.World().Driving().TryRecoverVehicle()) {
                recoveriesInWater += water.Depth(pose->position) > WheelDepth;
            }
        }
    }
    RecordProperty("drives", static_cast<int>(sides.size() * 2));
    std::cout << fmt::format("{} drives: {} in water, {} tilted, {} exits in water, {} recoveries in water\n",
                             sides.size() * 2, inWater, tilted, exitsInWater, recoveriesInWater);
    EXPECT_EQ(recoveriesInWater, 0);
}

TEST_F(BridgesTest, TheVanCrossesEveryBridgeAtTheRoadsSpeedAndTurnsOnItsDeckWithinTheRailings) {
    // The stretches of road that cross drawn water, each from its first such spot to its last.
    std::map<int, std::pair<float, float>> crossings;
    for (const auto& [road, metres, side, wet] : WaterSides(2)) {
        auto [entry, isNew] = crossings.try_emplace(road, metres, metres);
        entry->second.first = std::min(entry->second.first, metres);
        entry->second.second = std::max(entry->second.second, metres);
    }
    ASSERT_FALSE(crossings.empty());
    ASSERT_FALSE(railings.empty());
    // Only the bridge may hold the van up: the cars that meet it there are passed through.
    for (const AmbientTrafficVehicle& car : play.World().Traffic()->Vehicles()) {
        if (car.Collider) car.Collider->SetEnabled(false);
    }

    for (const auto& [road, stretch] : crossings) {
        const Polyline& path = WorldMapLayout::AllRoadPaths()[road];
        const float half = WorldMapLayout::NetworkRoadWidth(road) / 2;
        const auto lanePoint = [&](float metres, float lane) {
            Vec3 tangent;
            const Vec3 middle = WorldMapLayout::Along(path, metres, &tangent);
            return std::pair{middle + Normalized(RightOf(tangent)) * (lane * half), tangent};
        };
        // Along it at the road's speed, both ways in the van's own lane, in its middle and by its edge.
        for (const float direction : {1.f, -1.f}) {
            for (const float lane : {0.5f, 0.7f}) {
                const auto where = [&] { return fmt::format("road {} way {} lane {}", road, direction, lane); };
                const float from = direction > 0 ? stretch.first - 80 : stretch.second + 80;
                const float to = direction > 0 ? stretch.second + 30 : stretch.first - 30;
                const auto [start, tangent] = lanePoint(from, -lane * direction);
                play.Park(start, YawOf(tangent * direction));
                worstDepth = worstTilt = 0;
                worstPast = 0;
                float progress = from, fastest = 0;
                for (int still = 0; (to - progress) * direction > 0; ++still) {
                    ASSERT_LT(still, 60 * 5) << "stuck at " << progress << " m, " << where();
                    while (FlatDistance(lanePoint(progress, -lane * direction).first, Van().Position()) < 9) {
                        progress += direction;
                        still = 0;
                    }
                    const Vec3 aim = lanePoint(progress, -lane * direction).first;
                    const float bearing = DeltaAngle(Driving().Model().Heading(), YawOf(aim - Van().Position()));
                    Frame(Clamp(bearing / 12, -1, 1), 1);
                    fastest = std::max(fastest, Driving().Model().Speed());
                }
                EXPECT_GT(fastest, 12) << where();
                EXPECT_LE(worstDepth, WheelDepth) << where();
                EXPECT_LE(worstTilt, TiltBeyondTheSlope) << where();
                EXPECT_EQ(worstPast, 0) << where();
            }
        }
        // Turned hard on the deck, either way, from both lanes.
        for (float metres = stretch.first; metres <= stretch.second; metres += 8) {
            for (const float lane : {-0.6f, 0.6f}) {
                for (const float stick : {-1.f, 1.f}) {
                    const auto [start, tangent] = lanePoint(metres, lane);
                    play.Park(start, YawOf(tangent));
                    worstDepth = worstTilt = 0;
                    worstPast = 0;
                    Drive(stick, 0.7f, 5);
                    const auto where = [&] {
                        return fmt::format("road {} at {} m lane {} stick {}", road, metres, lane, stick);
                    };
                    EXPECT_LE(worstDepth, WheelDepth) << where();
                    EXPECT_LE(worstTilt, TiltBeyondTheSlope) << where();
                    EXPECT_EQ(worstPast, 0) << where();
                }
            }
        }
    }
}

TEST_F(BridgesTest, TheVanPutDownInTheWaterOverAnyBankStandsOnFirmGround) {
    // Spots in the drawn water where the layout has dry land: along both banks of the river, round the lake and down
    // the coast, where a saved van or one set down by a fallback could be asked to stand.
    const Ground& ground = play.World().Site().ground;
    const auto wet = [&](Vec3 point) {
        return !WorldMapLayout::IsWater(point) && water.Depth(WithY(point, ground.LandHeight(point.x, point.z))) > 0.6f;
    };
    std::vector<Vec3> spots;
    const auto firstWet = [&](Vec3 from, Vec3 outward) {
        for (float out = 0; out < 40; out += 1) {
            if (wet(from + outward * out)) return spots.push_back(from + outward * out);
        }
    };
    const Polyline& river = WorldMapLayout::River();
    for (std::size_t i = 1; i < river.size(); i += 4) {
        const Vec3 across = Normalized(RightOf(river[i] - river[i - 1]));
        for (const float side : {1.f, -1.f}) firstWet(river[i], across * side);
    }
    const Polyline& lake = WorldMapLayout::Lake();
    for (std::size_t i = 0; i < lake.size(); i += 3)
        firstWet(lake[i], Normalized(Flat(lake[i] - WorldMapLayout::LakeCenter)));
    for (float z = -1900; z <= 1900; z += 100) firstWet({WorldMapLayout::CoastX(z), 0, z}, {-1, 0, 0});
    ASSERT_GT(spots.size(), 100u);

    int inWater = 0;
    for (const Vec3 spot : spots) {
        for (const float heading : {0.f, 90.f}) {
            const Vec3 put = play.World().Positions().ResolveVehiclePosition(spot, heading);
            const VehicleBody body = play.World().Positions().VehicleBodyBox(put, heading);
            float deepest = water.Depth(WithY(put, ground.GroundHeight(put)));
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                const Vec3 wheel = body.center + body.rotation * (FromXZ(corner) * body.half);
                deepest = std::max(deepest, water.Depth(WithY(wheel, StandingHeight(play.World().Site(), wheel))));
            }
            inWater += deepest > WheelDepth;
            EXPECT_LE(deepest, WheelDepth) << "asked for (" << spot.x << ", " << spot.z << "), heading " << heading;
        }
    }
    std::cout << fmt::format("{} spots put down: {} in water\n", spots.size() * 2, inWater);
}

TEST(Bridges, TheVanPushedAtARailingStandsLevelOnTheDeckInTheChaseCamera) {
    test::DrawnGame play({640, 360});
    ASSERT_TRUE(play.NewGameAtTheWheel());

    // Over the river on the road to SMP Danau Asri, a little before its far bank, heading for the right railing.
    const Polyline& route = WorldMapLayout::Routes()[3];
    float farBank = 0;
    for (float metres = 0; metres < WorldMapLayout::Length(route); metres += 1) {
        if (WorldMapLayout::IsWater(WorldMapLayout::Along(route, metres))) farBank = metres;
    }
    ASSERT_GT(farBank, 0);
    Vec3 tangent;
    const Vec3 point = WorldMapLayout::Along(route, farBank - 4, &tangent);
    play.Park(point + Normalized(RightOf(tangent)) * 2.f, YawOf(tangent) + 30);
    for (int frame = 0; frame < 150; ++frame) {
        play.Post(engine::PadAxisEvent{engine::PadAxis::RightTrigger, 0.6f});
        play.Step();
    }
    play.Post(engine::PadAxisEvent{engine::PadAxis::RightTrigger, 0});
    play.Step(40);
    play.Photograph("bridge-railing");

    const engine::Node& van = play.World().Van();
    EXPECT_LT(Angle(van.Up(), Axis::Up), TiltBeyondTheSlope);
    EXPECT_GT(van.Position().y, WaterLevel) << "on the deck, not in the river under it";
    const float fromTheMiddle = FlatDistance(WorldMapLayout::ClosestPoint(van.Position(), route), van.Position());
    EXPECT_LT(fromTheMiddle, WorldMapLayout::PrimaryRoadWidth(3) / 2 + 2.05f) << "within the railings";
}

}  // namespace
}  // namespace lumora
