#include <map>

#include <gmock/gmock.h>

#include "control/VanDriving.h"
#include "core/Reach.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/Clipping.h"
#include "support/game/TestGame.h"
#include "support/village/TestVillage.h"
#include "world/BuildingPlots.h"
#include "world/PositionResolver.h"
#include "world/Solidity.h"
#include "world/WorldSectors.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;
constexpr float StepSeconds = 0.05f;
/// How far from the van's box something drawn still shows what stopped it (metres): the van keeps 4 cm to what stops
/// it, and the box round something round, a rock or a trunk, stands out past it at its corners by two fifths of its
/// radius.
constexpr float Near = 0.15f;
/// As `Near`, for the van driven straight at a front: a body's box stands out up to `reach::CloseFit` past what it
/// draws, and the van keeps 4 cm to it (metres).
constexpr float NearAtAFront = reach::CloseFit + 0.05f;

/// Drives the van over the lawns and yards beside every lot, as a player does who leaves the road, and looks at each
/// place where it stops: what stopped it, and whether anything drawn and hard stands there at its box.
class VanStopsTest : public testing::Test {
protected:
    void SetUp() override { Board(); }

    /// A new game with the owner at the wheel.
    void Board() { ASSERT_TRUE(play.NewGameAtTheWheel()); }

    const WorldSite& Site() const { return play.World().Site(); }
    const PositionResolver& Positions() const { return play.World().Positions(); }

    void ShowAround(Vec3 place) { test::ShowAround(play.World(), place); }

    /// Whether a drawn, hard part meets the van's box there grown by `near`, above what the van drives over.
    std::string DrawnAt(Vec3 position, float heading, float near = Near) const {
        const VehicleBody body = Positions().VehicleBodyBox(position, heading);
        const Vec3 half = body.half + Vec3(near);
        const Mat4 toWorld = glm::translate(Mat4(1), body.center) * glm::mat4_cast(body.rotation);
        const Mat4 toBox = glm::inverse(toWorld);
        Bounds reach;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            reach.Include(Vec3(toWorld * Vec4(sign * half, 1)));
        }
        const float kerb = body.ground + PositionResolver::HighestKerb;
        const WorldActors& actors = Site().actors;
        std::string found;
        play.App().CurrentScene().Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            const engine::Node& node = part.Owner();
            if (!found.empty() || !part.Running() || part.ForcedOff() || !part.GetMesh()) return;
            if (dynamic_cast<const engine::WorldText*>(&part) || node.GetAbove<SoftPart>()) return;
            const auto under = [&](const engine::NodeRef& mover) { return mover && node.IsUnder(*mover); };
            if (under(actors.player) || under(actors.van)) return;
            if (const auto* own = node.Get<engine::Collider>(); own && Site().ground.IsGround(*own)) return;
            const Bounds world = part.WorldBounds();
            if (world.Empty() || !world.Intersects(reach) || world.max.y <= kerb) return;
            if (part.GetMesh()->IsSkinned()) {
                // A walker's figure is posed by its bones: its bounds, as drawn, stand for it.
                Bounds inBox;
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 pick((corner & 1) ? world.max.x : world.min.x, (corner & 2) ? world.max.y : world.min.y,
                                    (corner & 4) ? world.max.z : world.min.z);
                    inBox.Include(Vec3(toBox * Vec4(pick, 1)));
                }
                if (inBox.Intersects(Bounds{-half, half})) found = node.Path();
                return;
            }
            const Mat4 partToBox = toBox * node.WorldMatrix();
            const engine::MeshData& mesh = part.GetMesh()->Data();
            for (const engine::Triangles& triangles : mesh.subMeshes) {
                for (std::size_t i = 0; i + 2 < triangles.size() && found.empty(); i += 3) {
                    std::vector<Vec3> polygon;
                    for (int k = 0; k < 3; ++k)
                        polygon.emplace_back(partToBox * Vec4(mesh.positions[triangles[i + k]], 1));
                    polygon = test::ClippedToBox(std::move(polygon), half);
                    const bool aboveKerb =
                        std::ranges::any_of(polygon, [&](Vec3 point) { return (toWorld * Vec4(point, 1)).y > kerb; });
                    if (aboveKerb) found = node.Path();
                }
            }
        });
        return found;
    }

    /// What holds the van up there, driving along `heading`: the colliders that its way meets within `Near`, or the
    /// refusal of its way when none does.
    std::string StoppedBy(Vec3 position, float heading) const {
        const VehicleBody body = Positions().VehicleBodyBox(position, heading);
        const Vec3 ahead = Yaw(heading) * Axis::Forward;
        const auto& physics = play.App().CurrentScene().System<engine::Physics>();
        std::array<engine::Hit, 64> hits;
        const std::size_t count = physics.BoxCast(body.center, body.half, body.rotation, ahead, Near, hits);
        std::string bodies;
        for (const engine::Hit& hit : std::span(hits).first(count)) {
            if (Positions().BlocksDriving(*hit.collider, body.ground)) bodies += hit.collider->Owner().Path() + "; ";
        }
        if (!bodies.empty()) return bodies;
        const Vec3 end = position + ahead * Near;
        if (!Positions().VehicleOnFirmGround(end, heading)) return "refused: not firm ground";
        if (!Positions().VehicleHeadingClear(end, heading)) return "refused: not clear";
        return "the character's capsule";
    }

    /// Drives from `start` along `heading` with the throttle held until the van stops off the road or is `length`
    /// away, and keeps each stop where nothing drawn meets its box by its kind.
    void DriveUntilStopped(Vec3 start, float heading, float length, const std::string& where, float near = Near) {
        // A day of driving ends, or a walker is hit and the kitchen closed: the sweep goes on in a new game.
        if (!play.Game().InControl()) {
            ++restarts;
            Board();
        }
        ShowAround(start);
        const Vec3 ground = Site().ground.OnGround(start, 0.12f);
        if (!Positions().VehicleOnFirmGround(ground, heading) || !Positions().VehicleHeadingClear(ground, heading)) {
            ++skipped;
            return;
        }
        play.Park(ground, heading);
        ++drives;
        play.SetKey(Key::W, true);
        float still = 0;
        for (float time = 0; time < 12; time += StepSeconds) {
            const Vec3 from = play.World().Van().Position();
            if (FlatDistance(from, start) > length) break;
            play.App().Frame(StepSeconds);
            // The day ended under way, or a walker was hit and the kitchen closed: the van stands for that.
            if (!play.Game().InControl()) break;
            const Vec3 to = play.World().Van().Position();
            still = FlatDistance(from, to) < 0.01f ? still + StepSeconds : 0;
            if (still < 0.5f || play.World().OnDriveableRoad(to, 0)) continue;
            ++stops;
            const float now = play.Game().Driving().Model().Heading();
            if (DrawnAt(to, now, near).empty()) {
                const std::string cause = StoppedBy(to, now);
                float nearest = near;
                while (nearest < 2 && DrawnAt(to, now, nearest).empty()) nearest += 0.05f;
                unseen[Kind(cause)].push_back(fmt::format(
                    "{} at ({:.1f}, {:.1f}) by {}, the nearest drawn {:.2f} m off", where, to.x, to.z, cause, nearest));
            }
            break;
        }
        play.SetKey(Key::W, false);
        play.App().Frame(StepSeconds);
    }

    /// The kind of cause, from what holds the van up: a refusal of its way, or the name of the first body in it.
    static std::string Kind(const std::string& cause) {
        if (cause.starts_with("refused") || cause.starts_with("the character")) return cause;
        const std::string first = cause.substr(0, cause.find("; "));
        const std::size_t slash = first.rfind('/');
        return first.substr(slash == std::string::npos ? 0 : slash + 1);
    }

    /// Prints the drives and every stop with nothing drawn at the van's box, and answers how many of those stand for
    /// nothing at all. Apart: a city block and a town's filler house stand in one box of their footprint from the
    /// ground up, their eaves and porches included, as they are laid out; a walker's body is rounder than the figure
    /// drawn, who is seen there all the same.
    int Report() const {
        std::string report;
        int phantom = 0, filler = 0, walkers = 0;
        for (const auto& [kind, places] : unseen) {
            report += fmt::format("{} x {}:\n", places.size(), kind);
            for (const std::string& place : places) report += "    " + place + "\n";
            (kind.starts_with("Kavling tambahan • ") || kind == "Dinding gedung kota" ? filler
             : kind.starts_with("Warga ")                                             ? walkers
                                          : phantom) += static_cast<int>(places.size());
        }
        std::cout << drives << " drives, " << stops << " stops, " << skipped << " starts skipped, " << restarts
                  << " new games; stopped with nothing drawn: " << phantom
                  << ", by a city block's or filler house's box " << filler << ", by a walker " << walkers << "\n"
                  << report;
        return phantom;
    }

    mutable test::TestGame play;
    std::map<std::string, std::vector<std::string>> unseen;  // by kind: the places
    int drives = 0, stops = 0, skipped = 0, restarts = 0;
};

TEST_F(VanStopsTest, WhereverTheVanStopsOffTheRoadSomethingHardIsDrawnAtItsBox) {
    // Beside every lot of the village and the towns: along the side that faces its street, or along every side of a
    // school or facility, with the van's middle 3.5 m and 7 m out from its footprint, throttle held past the far
    // corner.
    for (const SettlementPlot& plot : Site().plots.All()) {
        for (const test::PlotSide& side : test::OpenSidesOf(plot)) {
            for (const float away : {2.5f, 6.f}) {
                const Vec3 along = side.along * (away < 3 ? 1.f : -1.f);
                const Vec3 start = plot.center + side.out * (side.depth + away + 1) - along * (side.half + 4);
                if (play.World().OnDriveableRoad(Site().ground.OnGround(start, 0.12f), 0)) {
                    ++skipped;
                    continue;
                }
                DriveUntilStopped(start, YawOf(along), 2 * side.half + 8, plot.name);
            }
        }
    }
    const int phantom = Report();
    EXPECT_GT(drives, 200);
    EXPECT_EQ(phantom, 0);
}

TEST_F(VanStopsTest, DrivenStraightAtAFrontTheVanStopsOnlyAtWhatIsDrawn) {
    // At every lot, school and facility and the kitchen: from the road at its entrance straight at its middle, and from
    // the lawn or the street before each side a player comes along, at its middle and left and right of it, with the
    // van's middle 7 m out from its footprint.
    for (const SettlementPlot& plot : Site().plots.All()) {
        const Vec3 in = Normalized(Flat(plot.center - plot.roadEntry));
        DriveUntilStopped(plot.roadEntry - in * 3.f, YawOf(in), Distance(plot.roadEntry, plot.center) + 6,
                          "from the road into " + plot.name, NearAtAFront);
        for (const test::PlotSide& side : test::OpenSidesOf(plot)) {
            for (const float across : {-0.6f, -0.3f, 0.f, 0.3f, 0.6f}) {
                const Vec3 start = plot.center + side.out * (side.depth + 7) + side.along * (across * side.half);
                DriveUntilStopped(start, YawOf(-side.out), 2 * side.depth + 7, "before " + plot.name, NearAtAFront);
            }
        }
    }
    const int phantom = Report();
    EXPECT_GT(drives, 300);
    EXPECT_EQ(phantom, 0);
}

}  // namespace
}  // namespace lumora
