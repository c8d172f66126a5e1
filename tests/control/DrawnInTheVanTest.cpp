#include <map>

#include <gmock/gmock.h>

#include "ambient/AmbientTraffic.h"
#include "ambient/DressingProps.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/Clipping.h"
#include "support/game/TestGame.h"
#include "support/village/TestVillage.h"
#include "village/VillageWorld.h"
#include "world/BuildingPlots.h"
#include "world/PositionResolver.h"
#include "world/Solidity.h"
#include "world/WorldSectors.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;
constexpr float Frame = 0.05f;
/// How far inside what the van draws something drawn must lie to be drawn in it, not against it (metres): the van
/// keeps 4 cm to what stops it.
constexpr float Inside = 0.05f;
/// Round a lot's footprint, what is drawn and may come into the van's box on the drives beside it (metres).
constexpr float DriveReach = 20;
/// How far the props driven at from one survey of what is drawn may lie from where it was taken (metres).
constexpr float SurveyShared = 10;

/// A triangle as drawn in the world, with its box.
struct DrawnTriangle {
    std::array<Vec3, 3> corners;
    Bounds box;
    const engine::Node* part;
};

struct Tally {
    int frames = 0, triangles = 0;
    std::string first;
};
using Tallies = std::map<std::string, Tally>;

/// Drives the van into and along every lot, school and facility, and at every piece of furniture along the roads,
/// forward and backing, straight and at full lock, and looks at every frame for what is drawn inside what the van
/// draws: nothing that stops it may be. Which drives of the sweep to take: from the road into the lots, along the lawns
/// beside them, or at the furniture, forward or backing.
struct Drives {
    enum class Way { FromTheRoad, AlongTheLawns, AtTheFurniture } way;
    bool backing;
};

class DrawnInTheVanTest : public testing::TestWithParam<Drives> {
protected:
    void SetUp() override { Board(); }

    void Board() { ASSERT_TRUE(play.NewGameAtTheWheel()); }

    const WorldSite& Site() const { return play.World().Site(); }
    const PositionResolver& Positions() const { return play.World().Positions(); }

    void ShowAround(Vec3 place) { test::ShowAround(play.World(), place); }

    /// Every triangle drawn round the lot by a still part that stops the van where it is drawn: not by a soft part, the
    /// van, its driver, a walker, a car or the ground.
    void SurveyStill(const SettlementPlot& plot) {
        SurveyStill(plot.center, std::max(plot.footprint.x, plot.footprint.y) + 2 * DriveReach);
    }

    /// The same in a square `size` across round `center`.
    void SurveyStill(Vec3 center, float size) {
        stillParts.clear();
        surveyed = {center, size};
        ShowAround(center);
        const Bounds around = Bounds::Around(center, Vec3(size, 80, size));
        const WorldActors& actors = Site().actors;
        play.App().CurrentScene().Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            const engine::Node& node = part.Owner();
            if (!part.Running() || part.ForcedOff() || !part.GetMesh() || part.GetMesh()->IsSkinned()) return;
            if (dynamic_cast<const engine::WorldText*>(&part) || node.GetAbove<SoftPart>()) return;
            const auto under = [&](const engine::NodeRef& mover) { return mover && node.IsUnder(*mover); };
            if (under(actors.player) || under(actors.van) || under(actors.courier) || under(actors.traffic)) return;
            if (const auto* own = node.Get<engine::Collider>(); own && Site().ground.IsGround(*own)) return;
            if (!part.WorldBounds().Intersects(around)) return;
            Collect(part, around, stillParts);
        });
    }

    static void Collect(const engine::MeshRenderer& part, const Bounds& around, std::vector<DrawnTriangle>& into) {
        const Mat4 toWorld = part.Owner().WorldMatrix();
        const engine::MeshData& mesh = part.GetMesh()->Data();
        for (const engine::Triangles& triangles : mesh.subMeshes) {
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                DrawnTriangle triangle{.part = &part.Owner()};
                for (int k = 0; k < 3; ++k) {
                    triangle.corners[k] = Vec3(toWorld * Vec4(mesh.positions[triangles[i + k]], 1));
                    triangle.box.Include(triangle.corners[k]);
                }
                if (triangle.box.Intersects(around)) into.push_back(triangle);
            }
        }
    }

    /// Counts what of `drawn` lies inside the van as drawn, shrunk by `Inside`, between the highest kerb over the
    /// ground under it and the headroom, by part.
    void CountInside(std::span<const DrawnTriangle> drawn, Tallies& tallies, const std::string& where) const {
        const engine::Node& van = *Site().actors.van;
        const Bounds bounds = Positions().VehicleBounds(Site().actors.van);
        const Vec3 scale = glm::abs(van.WorldScale());
        const Vec3 half = glm::max(bounds.Extents() - Vec3(Inside) / scale, Vec3(0));
        const Mat4 toBox = glm::translate(Mat4(1), -bounds.Center()) * glm::inverse(van.WorldMatrix());
        const Mat4 boxToWorld = glm::inverse(toBox);
        Bounds reach;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            reach.Include(Vec3(boxToWorld * Vec4(sign * half, 1)));
        }
        const float ground = Site().ground.GroundHeight(van.Position());
        const float kerb = ground + PositionResolver::HighestKerb, headroom = ground + reach::Headroom;
        std::map<std::string, int> found;
        for (const DrawnTriangle& triangle : drawn) {
            if (!triangle.box.Intersects(reach)) continue;
            std::array<Vec3, 3> inBox;
            for (int k = 0; k < 3; ++k) inBox[k] = Vec3(toBox * Vec4(triangle.corners[k], 1));
            const std::vector<Vec3> polygon = test::ClippedToBox({inBox.begin(), inBox.end()}, half);
            const auto inside = std::ranges::find_if(polygon, [&](Vec3 point) {
                const float y = (boxToWorld * Vec4(point, 1)).y;
                return y > kerb && y < headroom;
            });
            if (inside != polygon.end()) ++found[DrawnBy(*triangle.part, Vec3(boxToWorld * Vec4(*inside, 1)))];
        }
        for (const auto& [part, count] : found) {
            Tally& tally = tallies[part];
            if (tally.frames++ == 0) tally.first = where;
            tally.triangles += count;
        }
    }

    /// The part's path and, where the props are drawn merged, the prop whose place holds the point.
    std::string DrawnBy(const engine::Node& part, Vec3 point) const {
        for (const DressingPlacement& prop : play.World().Dressing().Props().DressingPlacements()) {
            if (!SoftDressing(prop.id) && prop.bounds.Contains(point)) return part.Path() + " • " + prop.id;
        }
        return part.Path();
    }

    /// The traffic's cars as they are drawn now, near the van.
    std::vector<DrawnTriangle> Cars() const {
        std::vector<DrawnTriangle> drawn;
        const AmbientTraffic* traffic = play.World().Traffic();
        if (!traffic) return drawn;
        const Bounds around = Bounds::Around(play.World().Van().Position(), Vec3(16, 40, 16));
        for (const AmbientTrafficVehicle& car : traffic->Vehicles()) {
            if (!car.Transform || !car.Transform->ActiveInHierarchy()) continue;
            if (FlatDistance(car.Position(), play.World().Van().Position()) > 10) continue;
            car.Transform->ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
                if (part.Running() && !part.ForcedOff() && part.GetMesh()) Collect(part, around, drawn);
            });
        }
        return drawn;
    }

    /// Drives from `start` along `heading`, forward or backing, steering with `steer` or not, until the van stops or is
    /// `length` away, counting what is drawn in it every frame. False where the van does not fit at the start.
    bool Drive(Vec3 start, float heading, bool backing, std::optional<Key> steer, float length,
               const std::string& where) {
        // A day of driving ends, or a walker is hit and the kitchen closed: the sweep goes on in a new game.
        if (!play.Game().InControl()) {
            ++restarts;
            Board();
            if (surveyed) SurveyStill(surveyed->first, surveyed->second);
        }
        ShowAround(start);
        const Vec3 ground = Site().ground.OnGround(start, 0.12f);
        if (!Positions().VehicleOnFirmGround(ground, heading) || !Positions().VehicleHeadingClear(ground, heading))
            return false;
        play.Park(ground, heading);
        ++drives;
        const Key pedal = backing ? Key::S : Key::W;
        play.SetKey(pedal, true);
        if (steer) play.SetKey(*steer, true);
        float still = 0;
        for (float time = 0; time < 10; time += Frame) {
            const Vec3 from = play.World().Van().Position();
            if (FlatDistance(from, start) > length) break;
            play.App().Frame(Frame);
            ++frames;
            const std::string at = fmt::format("{} after {:.2f} s at ({:.1f}, {:.1f})", where, time,
                                               play.World().Van().Position().x, play.World().Van().Position().z);
            CountInside(stillParts, stillInside, at);
            CountInside(Cars(), carsInside, at);
            still = FlatDistance(from, play.World().Van().Position()) < 0.01f ? still + Frame : 0;
            if (still > 0.5f) break;
        }
        play.SetKey(pedal, false);
        if (steer) play.SetKey(*steer, false);
        play.App().Frame(Frame);
        return true;
    }

    /// Into every lot from the road, or along the lawns beside it.
    void DriveAtEveryLot(Drives::Way way, bool backing) {
        for (const SettlementPlot& plot : Site().plots.All()) {
            SurveyStill(plot);
            if (way == Drives::Way::FromTheRoad) {
                // From the road at the lot's entrance straight at its middle, or backing in.
                const Vec3 in = Normalized(Flat(plot.center - plot.roadEntry));
                for (const std::optional<Key> steer : Steering) {
                    Drive(plot.roadEntry - in * 3.f, YawOf(backing ? -in : in), backing, steer,
                          Distance(plot.roadEntry, plot.center) + 6,
                          fmt::format("from the road into {}{}", plot.name, backing ? " backing" : ""));
                }
                continue;
            }
            // Along the lawns beside it: the side that faces its street, or every side of a school or facility, with
            // the van's middle 3.5 m and 7 m out from its footprint.
            for (const test::PlotSide& side : test::OpenSidesOf(plot)) {
                for (const float away : {2.5f, 6.f}) {
                    const Vec3 along = side.along * (away < 3 ? 1.f : -1.f);
                    const Vec3 start = plot.center + side.out * (side.depth + away + 1) - along * (side.half + 4);
                    if (play.World().OnDriveableRoad(Site().ground.OnGround(start, 0.12f), 0)) continue;
                    for (const std::optional<Key> steer : Steering) {
                        Drive(start, YawOf(backing ? -along : along), backing, steer, 2 * side.half + 8,
                              fmt::format("beside {}, {} m out{}", plot.name, away, backing ? " backing" : ""));
                    }
                }
            }
        }
    }

    /// At every piece of furniture the village stands about, but what is soft: at the middle of each of its sides from
    /// 3.5 m off, or 6 m where the van does not fit nearer, until it stops the van or the van is past it.
    void DriveAtEveryPieceOfFurniture(bool backing) {
        for (const DressingPlacement& prop : play.World().Dressing().Props().DressingPlacements()) {
            if (SoftDressing(prop.id)) continue;
            ++pieces;
            const DressingFootprint& footprint = prop.footprint;
            if (!surveyed || FlatDistance(surveyed->first, footprint.center) > SurveyShared)
                SurveyStill(footprint.center, 2 * (SurveyShared + DriveReach));
            for (int side = 0; side < 4; ++side) {
                const Vec3 out = footprint.rotation * (Yaw(90.f * static_cast<float>(side)) * Axis::Back);
                const float depth = (side % 2 == 0 ? footprint.size.y : footprint.size.x) / 2;
                for (const float away : {3.5f, 6.f}) {
                    bool drove = false;
                    for (const std::optional<Key> steer : Steering) {
                        drove |=
                            Drive(footprint.center + out * (depth + away), YawOf(backing ? out : -out), backing, steer,
                                  2 * depth + away + 3,
                                  fmt::format("at the {} at ({:.1f}, {:.1f}) from {}°{}", prop.id, footprint.center.x,
                                              footprint.center.z, 90 * side, backing ? " backing" : ""));
                    }
                    if (drove) break;
                }
            }
        }
    }

    static std::string Report(const Tallies& tallies) {
        std::string report;
        for (const auto& [part, tally] : tallies)
            report += fmt::format("{} frames, {} triangles: {}, first {}\n", tally.frames, tally.triangles, part,
                                  tally.first);
        return report;
    }

    static constexpr std::array Steering{std::optional<Key>(), std::optional(Key::A), std::optional(Key::D)};

    mutable test::TestGame play;
    std::optional<std::pair<Vec3, float>> surveyed;  ///< Where and how wide the survey of still parts was taken.
    std::vector<DrawnTriangle> stillParts;
    Tallies stillInside, carsInside;
    int drives = 0, frames = 0, restarts = 0, pieces = 0;
};

TEST_P(DrawnInTheVanTest, NothingIsDrawnInsideTheVan) {
    using enum Drives::Way;
    const auto [way, backing] = GetParam();
    if (way == AtTheFurniture)
        DriveAtEveryPieceOfFurniture(backing);
    else
        DriveAtEveryLot(way, backing);
    std::cout << drives << " drives, " << frames << " frames, " << restarts << " new games"
              << (way == AtTheFurniture ? fmt::format(", {} pieces of furniture", pieces) : "") << "\n"
              << "still parts drawn in the van:\n"
              << Report(stillInside) << "cars drawn in the van:\n"
              << Report(carsInside);
    EXPECT_GT(drives, way == AtTheFurniture ? 3000 : 200);
    EXPECT_EQ(Report(stillInside), "");
    EXPECT_EQ(Report(carsInside), "");
}

std::string DrivesName(const Drives& drives) {
    using enum Drives::Way;
    return std::string(drives.way == FromTheRoad     ? "FromTheRoadIntoEveryLot"
                       : drives.way == AlongTheLawns ? "AlongTheLawnsBesideEveryLot"
                                                     : "AtEveryPieceOfFurniture") +
           (drives.backing ? "Backing" : "Forward");
}

void PrintTo(const Drives& drives, std::ostream* out) {
    *out << DrivesName(drives);
}

// Straight and at full lock either way, each.
INSTANTIATE_TEST_SUITE_P(
    , DrawnInTheVanTest,
    testing::Values(Drives{Drives::Way::FromTheRoad, false}, Drives{Drives::Way::FromTheRoad, true},
                    Drives{Drives::Way::AlongTheLawns, false}, Drives{Drives::Way::AlongTheLawns, true},
                    Drives{Drives::Way::AtTheFurniture, false}, Drives{Drives::Way::AtTheFurniture, true}),
    [](const testing::TestParamInfo<Drives>& drives) { return DrivesName(drives.param); });

}  // namespace
}  // namespace lumora
