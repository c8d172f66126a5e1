#include <functional>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "control/CameraRig.h"
#include "control/JumpMotionModel.h"
#include "control/OwnerOnFoot.h"
#include "control/VanDriving.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "facilities/DrivenVan.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "support/game/EyeSight.h"
#include "support/game/TestGame.h"
#include "support/village/TestVillage.h"
#include "world/BuildingPlots.h"
#include "world/LowParts.h"
#include "world/PositionResolver.h"
#include "world/Sight.h"
#include "world/WorldMapNavigation.h"
#include "world/WorldSectors.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;
using test::OpenSidesOf;
using test::PlotSide;
using test::SidesOf;
constexpr float Step = 1 / 20.f;  // seconds; the owner's moves are cut into sixtieths all the same

/// A side of the van's box, in the van's own space: the way out of it, the way along it, the spot `off` out from its
/// middle on the ground, and its length.
struct VanSide {
    Vec3 out, along, middle;
    float length;
};

VanSide SideOfTheVan(const Bounds& body, int edge, float off) {
    const bool lengthwise = edge % 2 == 0;
    const float sign = edge < 2 ? 1.f : -1.f;
    const Vec3 out = lengthwise ? Vec3(sign, 0, 0) : Vec3(0, 0, sign);
    const Vec3 middle = WithY(body.Center(), 0) + out * ((lengthwise ? body.Extents().x : body.Extents().z) + off);
    return {out, lengthwise ? Vec3(0, 0, 1) : Vec3(1, 0, 0), middle, lengthwise ? body.Size().z : body.Size().x};
}

/// Sweeps the village for where the camera's eye stands: by the colliders it must keep clear of, by the van's box and
/// by what is drawn, as a player would see it. Only the soft kinds, which the owner and the van pass through, are
/// left out; the leaves of a tree or a clump, which the chase camera keeps out of, are not.
class EyeClearanceTest : public testing::Test {
protected:
    void SetUp() override {
        play.NewGame();
        sight.Survey();
    }

    Vec3 Eye() const { return play.World().Camera().Owner().Position(); }

    /// The faults of this frame's eye; empty when it is clean.
    std::string Faults() const {
        const engine::Node& owner = play.World().Player();
        if (play.Game().InVehicle()) {
            // The chase camera looks at a point in the van, whose own parts the van's box stands for.
            const Vec3 pivot = play.World().Van().Position() + Axis::Up * 1.5f;
            const std::vector<const engine::Node*> ignored{&owner, &play.World().Van()};
            return sight.SolidFaults(pivot, ignored) + sight.Faults(pivot, ignored) +
                   (sight.InVan() ? "in the van; " : "") + (PressedToTheVan() ? "pressed to the van's side; " : "");
        }
        const Vec3 chest = owner.Position() + Axis::Up;
        return sight.SolidFaults(chest, {&owner}) + sight.Faults(chest, {&owner}) +
               (sight.InVan() ? "in the van; " : "");
    }

    /// Whether the chase camera's eye stands beside the van so near its skin that the van fills the view, rather than
    /// behind it or over its roof.
    bool PressedToTheVan() const {
        const Bounds body = play.World().Positions().VehicleBounds(play.World().Van());
        const Vec3 local = play.World().Van().ToLocalPoint(Eye());
        const Vec3 outside = glm::max(glm::max(body.min - local, local - body.max), Vec3(0));
        return local.y < body.max.y && Length(outside) < 1;
    }

    /// Whether the chase camera sees no more of the van than a stretch of its roof: a corner of the roof lies out of
    /// the view, as from an eye over the roof or close above it, where the roof fills the lower half of the picture.
    bool RoofRunsOutOfTheView() const {
        const engine::Camera& camera = play.World().Camera();
        engine::Node& van = play.World().Van();
        const Bounds body = play.World().Positions().VehicleBounds(van);
        for (const float x : {body.min.x, body.max.x}) {
            for (const float z : {body.min.z, body.max.z}) {
                const Vec3 seen = camera.WorldToViewportPoint(van.ToWorldPoint({x, body.max.y, z}));
                if (seen.z < camera.nearPlane || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return true;
            }
        }
        return false;
    }

    /// The nearest thing over `from`, within `reach`, that the eye keeps out of, the owner's own body aside.
    const engine::Collider* OverheadOf(const engine::Physics& physics, Vec3 from, float reach) const {
        std::array<engine::Hit, 16> hits;
        const std::size_t count = physics.Raycast({from, Axis::Up}, reach, hits, SightFilter);
        const engine::Collider* nearest = nullptr;
        float distance = reach;
        for (const engine::Hit& hit : std::span(hits).first(count)) {
            if (hit.distance > distance || hit.collider->IsUnder(play.World().Player()) ||
                !KeepsOutTheEye(*hit.collider))
                continue;
            nearest = hit.collider;
            distance = hit.distance;
        }
        return nearest;
    }

    /// Whether the owner's body stands in something solid, as nothing walked there does.
    bool InSomethingSolid() {
        const engine::CharacterController& body = play.World().Controller();
        const Vec3 feet = play.World().Player().Position();
        const float low = body.Center().y - body.Height() / 2 + body.Radius();
        std::array<engine::Collider*, 16> found;
        const std::size_t count = play.App().CurrentScene().System<engine::Physics>().OverlapCapsule(
            feet + Axis::Up * low, feet + Axis::Up * (low + body.Height() - 2 * body.Radius()), body.Radius(), found);
        return std::ranges::any_of(std::span(found).first(count), [&](const engine::Collider* collider) {
            return !collider->IsUnder(play.World().Player()) && !play.World().Site().ground.IsGround(*collider);
        });
    }

    /// What the owner's body stands in deeper than a hair: every solid collider, the van's and the ground's included,
    /// with how deep when `deep`, or only those under `within`. Empty where he stands clear, as the controller leaves
    /// him after any move.
    std::string BodyFaults(bool deep = false, engine::Node* within = nullptr) {
        constexpr float Hair = 0.02f;  // metres; the controller keeps its skin of 0.08 to everything
        const engine::CharacterController& body = play.World().Controller();
        const engine::Physics& physics = play.App().CurrentScene().System<engine::Physics>();
        const Vec3 feet = play.World().Player().Position();
        const float low = body.Center().y - body.Height() / 2 + body.Radius();
        std::array<engine::Collider*, 32> found;
        const std::size_t count =
            physics.OverlapCapsule(feet + Axis::Up * low, feet + Axis::Up * (low + body.Height() - 2 * body.Radius()),
                                   body.Radius(), found, {.layers = engine::AllLayers});
        std::string faults;
        for (const engine::Collider* collider : std::span(found).first(count)) {
            if (collider->IsUnder(play.World().Player()) || (within && !collider->IsUnder(*within))) continue;
            const std::optional<engine::Penetration> in = physics.ComputePenetration(body, *collider);
            if (in && in->depth > Hair)
                faults += deep ? fmt::format("in {} by {:.2f} m; ", collider->Owner().Name(), in->depth)
                               : fmt::format("in {}; ", collider->Owner().Name());
        }
        return faults;
    }

    /// What the owner went through between being set down at `from` and standing at `to`: what his middle, over the
    /// steps he takes and under what he passes below, meets on the straight way across both there and back, having
    /// stood in it at neither end, but for what is under `passed`. Empty when nothing.
    std::string Crossed(Vec3 from, Vec3 to, const engine::Node* passed = nullptr) {
        constexpr float Core = 0.005f;  // metres
        const engine::CharacterController& body = play.World().Controller();
        const Vec3 way = Flat(to - from);
        if (Length(way) < 0.01f) return "";
        const float low = std::max(from.y, to.y) + body.stepOffset + Core;
        const float high = std::min(from.y, to.y) + body.Center().y + body.Height() / 2 - Core;
        const engine::Physics& physics = play.App().CurrentScene().System<engine::Physics>();
        const auto met = [&](Vec3 start, Vec3 along) {
            std::array<engine::Hit, 32> hits;
            const std::size_t count = physics.CapsuleCast(WithY(start, low), WithY(start, high), Core, along,
                                                          Length(along), hits, {.layers = engine::AllLayers});
            std::set<const engine::Collider*> entered;
            for (const engine::Hit& hit : std::span(hits).first(count)) {
                if (hit.distance > 0 && !hit.collider->IsUnder(play.World().Player()) &&
                    !(passed && hit.collider->Owner().IsUnder(*passed)) &&
                    !play.World().Site().ground.IsGround(*hit.collider))
                    entered.insert(hit.collider);
            }
            return entered;
        };
        const std::set<const engine::Collider*> there = met(from, way), back = met(to, -way);
        std::string crossed;
        for (const engine::Collider* solid : there) {
            if (back.contains(solid)) crossed += fmt::format("through {}; ", solid->Owner().Name());
        }
        return crossed;
    }

    /// Whether the owner's body with its skin stands clear at `to`, with room to spare, of all but the ground and what
    /// he steps up on, and goes there straight from `from`, a step up, meeting nothing it does not already stand in.
    bool RoomFor(Vec3 from, Vec3 to) {
        const engine::CharacterController& body = play.World().Controller();
        const engine::Physics& physics = play.App().CurrentScene().System<engine::Physics>();
        constexpr float Spare = 0.15f;  // metres round about, where the search every 15 degrees comes by
        const float radius = body.Radius() + body.skinWidth, low = body.Center().y - body.Height() / 2 + body.Radius();
        const Vec3 up = Axis::Up * (body.Height() - 2 * body.Radius());
        const auto harmless = [&](const engine::Collider* in) {
            return in->IsUnder(play.World().Player()) || play.World().Site().ground.IsGround(*in) ||
                   in->WorldBounds().max.y < to.y + body.stepOffset;
        };
        std::array<engine::Collider*, 32> found;
        const Vec3 there = to + Axis::Up * low;
        const std::size_t count =
            physics.OverlapCapsule(there, there + up, radius + Spare, found, {.layers = engine::AllLayers});
        if (!engine::Physics::AllHarmless(found, count, harmless)) return false;
        const Vec3 start = WithY(from, std::max(from.y, to.y) + body.stepOffset + low), way = Flat(to - from);
        std::array<engine::Hit, 32> hits;
        const std::size_t met =
            physics.CapsuleCast(start, start + up, radius, way, Length(way), hits, {.layers = engine::AllLayers});
        return engine::Physics::AllHarmless(
            hits, met, [&](const engine::Hit& hit) { return hit.distance == 0 || harmless(hit.collider); });
    }

    /// Where the owner is set down in a solid piece: on a grid a quarter of a metre apart over what it covers, a tenth
    /// within its sides or on its middle line where it is thinner, as far as `reach` from `near`; with no reach, at
    /// the spot of the grid nearest to `near`, and at the middle where that is within an escape's reach of `near`. Of
    /// what is not a box, the middle of its bounds.
    static std::vector<Vec3> SpotsIn(const engine::Collider& piece, Vec3 near, std::optional<float> reach = {}) {
        const auto* box = dynamic_cast<const engine::BoxCollider*>(&piece);
        if (!box) return {piece.WorldBounds().Center()};
        constexpr float Apart = 0.25f, Within = 0.1f;  // metres
        const engine::Node& node = piece.Owner();
        const Vec3 scale = glm::abs(node.WorldScale());
        const auto along = [&](int axis) {
            const float half = box->Size()[axis] / 2 * scale[axis], inset = std::min(Within, half);
            std::vector<float> marks;
            const int count = static_cast<int>((half - inset) * 2 / Apart);
            for (int i = 0; i <= count; ++i) marks.push_back(-(half - inset) + static_cast<float>(i) * Apart);
            if (count > 0) marks.push_back(half - inset);
            return std::pair{marks, half - inset};
        };
        const auto at = [&](float x, float z) {
            return node.ToWorldPoint(box->Center() + Vec3(x / scale.x, 0, z / scale.z));
        };
        const auto [xs, xReach] = along(0);
        const auto [zs, zReach] = along(2);
        if (!reach) {
            const Vec3 local = (node.ToLocalPoint(near) - box->Center()) * scale;
            std::vector<Vec3> spots{at(Clamp(local.x, -xReach, xReach), Clamp(local.z, -zReach, zReach))};
            if (FlatDistance(at(0, 0), near) <= engine::CapsuleMover::EscapeReach) spots.push_back(at(0, 0));
            return spots;
        }
        std::vector<Vec3> spots;
        for (const float x : xs) {
            for (const float z : zs) {
                if (const Vec3 spot = at(x, z); FlatDistance(spot, near) <= *reach) spots.push_back(spot);
            }
        }
        return spots;
    }

    /// The faults of this frame's eye that concern the van alone.
    std::string VanFaults() const {
        const std::string faults = sight.SolidFaults(Eye(), {&play.World().Player()});
        return (faults.find(play.World().Van().Name()) != std::string::npos ? "the van is at the eye; " : "") +
               std::string(sight.InVan() ? "in the van; " : "");
    }

    /// Walks with the stick held for `metres`, the eye placed after every step as the frame would. With `vanOnly`
    /// only the van is judged: the owner set down in a wall is pushed out of it, and of the wall's faults the walk
    /// tells nothing; nor of his body, which stays in the wall where no spot near it on his side stands clear.
    void Walk(Vec2 stick, float metres, const std::string& where, bool vanOnly = false) {
        for (float walked = 0; walked < metres && !HasFailure(); walked += OwnerOnFoot::WalkSpeed * Step) {
            play.Game().Walking().Walk(stick, Step);
            play.Game().Cameras().UpdateCamera(Step);
            EXPECT_EQ(vanOnly ? VanFaults() : Faults(), "") << where << " after " << walked << " m";
            if (const std::string fault = bodyFaults && !vanOnly ? BodyFaults() : ""; !fault.empty())
                Tally(*bodyFaults, fault, fmt::format("{} after {:.2f} m", where, walked), BodyFaults(true));
        }
    }

    /// Faults counted by kind, each with the first place it was seen.
    using Tallies = std::map<std::string, std::pair<int, std::string>>;
    static void Tally(Tallies& tallies, const std::string& fault, const std::string& where,
                      const std::string& detail = "") {
        if (fault.empty()) return;
        auto& [count, first] = tallies[fault];
        if (count++ == 0) first = where + (detail.empty() ? "" : ": " + detail);
    }
    static std::string Report(const Tallies& tallies) {
        std::string report;
        int total = 0;
        for (const auto& [fault, seen] : tallies) {
            report += fmt::format("{}{} times, first {}\n", fault, seen.first, seen.second);
            total += seen.first;
        }
        return report.empty() ? report : fmt::format("{} in all:\n{}", total, report);
    }

    /// Sets the owner down in that piece at every spot of `SpotsIn`, lets the moves of a frame push him out of it, and
    /// counts where one of them took him through something. Where `free` stands clear within reach, straight out from
    /// there, it also counts where he is left standing in something after: he had somewhere to go.
    void SetDownIn(const engine::Collider& piece, const std::vector<Vec3>& spots, std::optional<Vec3> free,
                   const std::string& where, Tallies& faults, int& placings) {
        constexpr float WellWithinReach = 1.2f;  // metres: what the search every 15 degrees cannot miss
        engine::Node& owner = play.World().Player();
        for (const Vec3 spot : spots) {
            const Vec3 feet = WithY(spot, StandingHeight(play.World().Site(), spot) + 0.1f);
            owner.SetPosition(feet);
            ++placings;
            std::string fault;
            for (int move = 0; move < 3; ++move) {
                const Vec3 before = owner.Position();
                play.World().Controller().Move(Axis::Down * 0.05f);
                fault += Crossed(before, owner.Position());
            }
            const bool room = free && FlatDistance(*free, feet) < WellWithinReach && Crossed(feet, *free).empty() &&
                              RoomFor(feet, *free);
            if (room) fault += BodyFaults();
            Tally(faults, fault,
                  fmt::format("{}, set down in {} at {:.2f} {:.2f}, out at {:.2f} {:.2f}", where, piece.Owner().Name(),
                              feet.x, feet.z, owner.Position().x, owner.Position().z),
                  room ? BodyFaults(true) : "");
        }
    }

    /// Shows the sectors round `place`, and surveys the drawn parts again, where that changes what is shown.
    void ShowAround(Vec3 place) {
        engine::Node& eye = play.World().Camera().Owner();
        if (FlatDistance(eye.Position(), place) < WorldSectors::Size) return;
        test::ShowAround(play.World(), place);
        sight.Survey();
    }

    /// Puts the owner down there, looking along `heading`.
    void Put(Vec3 feet, float heading) {
        ShowAround(feet);
        play.World().Player().SetPosition(play.World().Site().ground.OnGround(feet, 0.1f));
        play.Game().Walking().ResetOwnerJump();
        play.Game().Cameras().yaw = heading;
        play.Game().Cameras().pitch = CameraRig::RestPitch;
    }

    /// Stands the van there with the owner at its wheel.
    /// Parks the van beside a side of a lot, turned to `heading`, as close as it fits within 6 m, and gets out; false
    /// where it fits nowhere or the owner stays in.
    bool GetOutBeside(const SettlementPlot& plot, const PlotSide& side, float heading) {
        const std::optional<Vec3> spot = CloseBeside(plot.center + side.out * (side.depth + 1.5f), side, heading);
        if (!spot) return false;
        Park(*spot, heading);
        play.Game().Driving().ToggleVehicle();
        return !play.Game().InVehicle();
    }

    /// Where the van, turned to `heading`, first fits going out from `spot` past that side of a lot, within 6 m.
    std::optional<Vec3> CloseBeside(Vec3 spot, const PlotSide& side, float heading) const {
        const PositionResolver& positions = play.World().Positions();
        for (int tries = 0; tries < 24; ++tries, spot += side.out * 0.25f) {
            if (positions.VehicleHeadingClear(play.World().Site().ground.OnGround(spot, 0.12f), heading)) return spot;
        }
        return std::nullopt;
    }

    /// Gets out of the van beside every side of every lot, school and facility, nose first and tail first, as close
    /// as it fits, and has `there` look round with where that is and where the owner stepped out; then puts him back
    /// at the wheel. The number of times out.
    int AtEveryGettingOut(const std::function<void(const std::string& where, Vec3 stepped)>& there) {
        int exits = 0;
        for (const SettlementPlot& plot : play.World().Site().plots.All()) {
            ShowAround(plot.center);
            for (const PlotSide& side : SidesOf(plot)) {
                for (const float turn : {90.f, 270.f}) {
                    if (!GetOutBeside(plot, side, YawOf(side.out) + turn)) continue;
                    ++exits;
                    const Vec3 stepped = play.World().Player().Position();
                    const std::string where = fmt::format("beside the van along {} at {:.0f} {:.0f} turned {}",
                                                          plot.name, plot.center.x, plot.center.z, Repeat(turn, 360));
                    there(where, stepped);
                    if (HasFailure()) return exits;
                    play.World().Player().SetPosition(stepped);
                    play.Game().Driving().ToggleVehicle();
                    EXPECT_TRUE(play.Game().InVehicle()) << where;
                    if (!play.Game().InVehicle()) return exits;
                }
            }
        }
        return exits;
    }

    void Park(Vec3 position, float heading) {
        if (!play.Game().InVehicle()) {
            const std::optional<Vec3> beside = play.World().Driving().TryVehicleExit();
            ASSERT_TRUE(beside);
            play.Stand(*beside, play.World().Van().Position());
            play.Game().Driving().ToggleVehicle();
            ASSERT_TRUE(play.Game().InVehicle());
        }
        ShowAround(position);
        const Vec3 ground = play.World().Site().ground.OnGround(position, 0.12f);
        play.World().Driving().GroundVehicle(play.World().Van(), ground, Yaw(heading) * Axis::Forward);
        play.World().Player().SetPosition(ground);
        play.Game().Driving().ResetVehicleDriving(true);
    }

    /// Stands the van on a service route, in the open.
    void ParkInTheOpen() {
        Vec3 tangent;
        const Vec3 point = WorldMapLayout::Along(WorldMapLayout::Routes()[2], 300, &tangent);
        Park(point, YawOf(tangent));
    }

    /// A box that is solid and nothing else, in the van's own frame.
    engine::Node& Block(Vec3 center, Vec3 size) {
        engine::Node& van = play.World().Van();
        engine::Node& block =
            play.App().CurrentScene().CreateNode("Penghalang uji", van.ToWorldPoint(center), van.Rotation());
        block.Add<engine::BoxCollider>(Vec3(0), size);
        return block;
    }

    test::TestGame play;
    test::EyeSight sight{play};
    Tallies* bodyFaults = nullptr;  ///< Where walks also judge the owner's body.
};

TEST_F(EyeClearanceTest, WalkingAlongTheOutsideOfEverySchoolHouseRowAndFacilityKeepsTheEyeOnTheOwnersSide) {
    // Close along every side of each school and facility, and along the street front of every house, pressing into
    // it, from corner to corner.
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        for (const PlotSide& side : OpenSidesOf(plot)) {
            Put(plot.center + side.out * (side.depth + 0.7f) - side.along * (side.half + 1), YawOf(side.along));
            // Facing along the side, the wall lies to the right.
            Walk({0.5f, 0.87f}, 2 * side.half + 2, fmt::format("along {} facing {}", plot.name, YawOf(side.out)));
        }
        if (HasFailure()) break;
    }
}

TEST_F(EyeClearanceTest, JumpingWhereverTheOwnerStandsUnderSomethingKeepsTheEyeUnderIt) {
    // Every metre over and round every lot, the kitchen's, the houses', the schools' and the facilities', where
    // something hangs over the spot within a jump's reach of the eyes: a veranda's ceiling, a roof's edge, eaves, a
    // canopy, a crown. The owner stands there and rises as a jump lifts him, stopped by what stops him; the eye is
    // judged at every tenth of a metre of the rise.
    constexpr float Rise = 0.1f;
    const float reach = play.World().PlayerEyeHeight() + JumpMotionModel::JumpHeight;
    engine::Physics& physics = play.App().CurrentScene().System<engine::Physics>();
    engine::CharacterController& body = play.World().Controller();
    engine::Node& owner = play.World().Player();
    Tallies faults;
    int spots = 0, views = 0;
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        ShowAround(plot.center);
        const Vec2 half = plot.footprint / 2.f + 2.f;
        for (float x = -half.x; x <= half.x; x += 1) {
            for (float z = -half.y; z <= half.y; z += 1) {
                const Vec3 spot = plot.center + plot.rotation * Vec3(x, 0, z);
                const Vec3 feet = WithY(spot, StandingHeight(play.World().Site(), spot));
                const engine::Collider* over = OverheadOf(physics, feet + Axis::Up * 0.4f, reach);
                if (!over) continue;
                owner.SetPosition(feet + Axis::Up * 0.1f);
                play.Game().Walking().ResetOwnerJump();
                body.Move(Axis::Down * 0.2f);
                if (InSomethingSolid() || FlatDistance(owner.Position(), feet) > 0.05f) continue;
                ++spots;
                for (float risen = 0; risen <= JumpMotionModel::JumpHeight; risen += Rise) {
                    play.Game().Cameras().UpdateCamera(Step);
                    ++views;
                    Tally(faults, Faults(),
                          fmt::format("{} at {:.1f} {:.1f}, risen {:.1f} m under {}", plot.name, feet.x, feet.z, risen,
                                      over->Owner().Name()));
                    body.Move(Axis::Up * Rise);
                }
            }
        }
    }
    std::cout << spots << " spots, " << views << " views\n";
    EXPECT_GT(spots, 1000);
    EXPECT_EQ(Report(faults), "") << "over " << spots << " spots";
}

TEST_F(EyeClearanceTest, OnFootInTheDistrictTownsTheEyeKeepsOutOfWhatIsDrawn) {
    // Every lot of the three district towns and their schools: along each of its four sides at the walker's closest,
    // pressing in from corner to corner and looking round every two metres; then into every lamp and lantern there,
    // from all round, the view turned down, level and up. The faults are gathered, each with the first place of it.
    const auto inTown = [](Vec3 place) {
        const int town = WorldMapNavigation::TownLevel(place);
        return town >= 2 && FlatDistance(place, WorldMapNavigation::TownCenter(town)) < 170;
    };
    std::map<std::string, std::pair<int, std::string>> faults;
    int views = 0;
    const auto look = [&](const std::string& where) {
        play.Game().Cameras().UpdateCamera(Step);
        ++views;
        if (const std::string fault = Faults(); !fault.empty()) {
            auto& [count, first] = faults[fault];
            if (count++ == 0) first = where;
        }
    };
    const auto walk = [&](Vec2 stick, float metres, const std::string& where) {
        for (float walked = 0; walked < metres; walked += OwnerOnFoot::WalkSpeed * Step) {
            play.Game().Walking().Walk(stick, Step);
            look(fmt::format("{} after {:.1f} m", where, walked));
        }
    };

    int sides = 0;
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        if (!inTown(plot.center)) continue;
        for (const PlotSide& side : SidesOf(plot)) {
            for (const float way : {1.f, -1.f}) {
                ++sides;
                const float heading = YawOf(side.along * way);
                Put(plot.center + side.out * (side.depth + 0.6f) - side.along * (way * (side.half + 1.5f)), heading);
                const std::string where = fmt::format("along {} at {:.0f} {:.0f} facing {:.0f}", plot.name,
                                                      plot.center.x, plot.center.z, heading);
                // The wall lies to the right walking along `along`, to the left walking back.
                for (float walked = 0; walked < 2 * side.half + 3; walked += 2) {
                    walk({0.5f * way, 0.87f}, 2, where);
                    for (float turn = 60; turn < 360; turn += 60) {
                        play.Game().Cameras().yaw = heading + turn;
                        look(fmt::format("{} after {} m, turned {}", where, walked + 2, turn));
                    }
                    play.Game().Cameras().yaw = heading;
                }
            }
        }
    }
    EXPECT_GT(sides, 600);

    std::vector<const engine::Node*> lamps;
    play.App().CurrentScene().Root().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
        const engine::Node& node = part.Owner();
        const bool lamp = node.Name() == "Lampu teras" || node.Name() == "Tiang dan rumah lampu malam";
        if (lamp && inTown(node.Position())) lamps.push_back(&node);
    });
    std::ranges::sort(lamps, {},
                      [](const engine::Node* lamp) { return WorldMapNavigation::TownLevel(lamp->Position()); });
    for (const engine::Node* lamp : lamps) {
        for (float around = 0; around < 360; around += 45) {
            for (const float pitch : {-50.f, CameraRig::RestPitch, 60.f}) {
                Put(lamp->Position() + Yaw(around) * Axis::Forward * 1.2f, around + 180);
                if (InSomethingSolid()) break;  // in the house behind the lantern, where no walker stands
                play.Game().Cameras().pitch = pitch;
                walk({0, 1}, 1.2f,
                     fmt::format("into the {} at {:.1f} {:.1f} from {}, pitch {}", lamp->Name(), lamp->Position().x,
                                 lamp->Position().z, around, pitch));
            }
        }
    }
    EXPECT_GT(lamps.size(), 250u);

    std::string found;
    for (const auto& [fault, seen] : faults)
        found += fmt::format("{}{} times, first {}\n", fault, seen.first, seen.second);
    EXPECT_EQ(found, "") << "in " << views << " views";
}

TEST_F(EyeClearanceTest, GettingOutAtEverySideOfTheVanBesideEverySchoolAndFacilityPutsTheEyeInTheClear) {
    const PositionResolver& positions = play.World().Positions();
    int exits = 0;
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        if (!plot.publicBuilding) continue;
        ShowAround(plot.center);
        for (const PlotSide& side : SidesOf(plot)) {
            for (float along = -side.half; along <= side.half; along += 3.5f) {
                // Nose in, tail in, and along the wall both ways: where the van stops against the building.
                for (const float turn : {0.f, 180.f, 90.f, 270.f}) {
                    const float heading = YawOf(side.out) + turn;
                    Vec3 spot = plot.center + side.out * side.depth + side.along * along;
                    int tries = 0;
                    for (; tries < 40 &&
                           !positions.VehicleHeadingClear(play.World().Site().ground.OnGround(spot, 0.12f), heading);
                         ++tries)
                        spot += side.out * 0.25f;
                    if (tries == 40) continue;  // a lot stands there too, with no room for the van
                    Park(spot, heading);
                    play.Game().Driving().ToggleVehicle();
                    if (play.Game().InVehicle()) continue;
                    const Vec3 stepped = play.World().Player().Position();
                    ++exits;
                    // The first frame on foot, then looking round where the owner stands.
                    const std::string where =
                        fmt::format("out of the van {} m along {} turned {}", along, plot.name, Repeat(turn, 360));
                    play.Game().Cameras().UpdateCamera(Step);
                    EXPECT_EQ(Faults(), "") << where;
                    for (const auto& [look, pitch] : {std::pair{0.f, -40.f},
                                                      {0.f, 60.f},
                                                      {90.f, CameraRig::RestPitch},
                                                      {180.f, CameraRig::RestPitch},
                                                      {270.f, CameraRig::RestPitch}}) {
                        play.Game().Cameras().yaw = heading + look;
                        play.Game().Cameras().pitch = pitch;
                        play.Game().Cameras().UpdateCamera(Step);
                        EXPECT_EQ(Faults(), "") << where << ", looking " << look << " and " << pitch;
                    }
                    if (HasFailure()) return;
                    // Back in from where the owner got out.
                    play.World().Player().SetPosition(stepped);
                    play.Game().Driving().ToggleVehicle();
                    ASSERT_TRUE(play.Game().InVehicle()) << where;
                }
            }
        }
    }
    EXPECT_GT(exits, 200);
}

TEST_F(EyeClearanceTest, WalkingAlongEverySideOfTheVanParkedBesideTheHousesKeepsTheEyeOutOfIt) {
    const PositionResolver& positions = play.World().Positions();
    const Bounds body = positions.VehicleBounds(play.World().Van());
    const auto& plots = play.World().Site().plots.All();
    int walks = 0, exits = 0;
    Tallies gettingOut, walking;
    bodyFaults = &walking;
    for (std::size_t index = 0; index < plots.size(); index += 9) {
        const SettlementPlot& plot = plots[index];
        ShowAround(plot.center);
        for (const PlotSide& side : SidesOf(plot)) {
            // Along the porch and the front wall, nose first and tail first.
            for (const float turn : {90.f, 270.f}) {
                const float heading = YawOf(side.out) + turn;
                if (!GetOutBeside(plot, side, heading)) continue;
                ++exits;
                const std::string out = fmt::format("out of the van by {} turned {}", plot.name, Repeat(turn, 360));
                if (const std::string fault = BodyFaults(); !fault.empty())
                    Tally(gettingOut, fault, out, BodyFaults(true));
                const engine::Node& van = play.World().Van();
                // Two seconds' walk from where the owner got out, every way round.
                const Vec3 stepped = play.World().Player().Position();
                for (float look = 0; look < 360; look += 90) {
                    Put(stepped, heading + look);
                    ++walks;
                    Walk(Vec2(0, 1), 2 * OwnerOnFoot::WalkSpeed,
                         fmt::format("out of the van by {} turned {}, walking {}", plot.name, Repeat(turn, 360), look));
                    if (HasFailure()) return;
                }
                // Round the van close by its skin, each side walked both ways, straight along it and leaning in.
                const float off = PositionResolver::WalkingRadius + 0.2f;
                for (int edge = 0; edge < 4; ++edge) {
                    const auto [out, along, middle, reach] = SideOfTheVan(body, edge, off);
                    for (const float way : {1.f, -1.f}) {
                        for (const float lean : {0.f, 0.4f}) {
                            const Vec3 start = play.World().Site().ground.OnGround(
                                van.ToWorldPoint(middle - along * way * (reach / 2 + 0.6f)), 0.1f);
                            // A start in a porch post or a fence is kept: the owner is pushed out of it, against
                            // the van or into it, as when something shoves him there.
                            const bool shoved = !positions.PlayerPositionClear(start, false);
                            const Vec3 facing = van.Rotation() * (along * way);
                            Put(start, YawOf(facing));
                            // Leaning is toward the van: left or right of the way walked.
                            const float inward = Dot(Cross(Axis::Up, facing), van.Rotation() * out) > 0 ? -1.f : 1.f;
                            ++walks;
                            Walk(Vec2(lean * inward, 1), reach + 1.2f,
                                 fmt::format("along side {} of the van by {} turned {}, way {}, leaning {}", edge,
                                             plot.name, Repeat(turn, 360), way, lean),
                                 shoved);
                            if (HasFailure()) return;
                        }
                    }
                }
                play.World().Player().SetPosition(stepped);
                play.Game().Driving().ToggleVehicle();
            }
        }
    }
    EXPECT_GT(walks, 400);
    EXPECT_EQ(Report(gettingOut), "") << "the owner's body, in " << exits << " times out of the van";
    EXPECT_EQ(Report(walking), "") << "the owner's body, over " << walks << " walks";
}

TEST_F(EyeClearanceTest, GettingOutBesideEveryLotSchoolAndFacilityLeavesTheOwnersBodyStandingInNothing) {
    // The van along every side of every lot, nose first and tail first, as close as it fits; the owner gets out, then
    // walks a second toward the van and a second away from it, past the posts, fences and walls that stand there.
    Tallies gettingOut, walking;
    const int exits = AtEveryGettingOut([&](const std::string& where, Vec3 stepped) {
        if (const std::string fault = BodyFaults(); !fault.empty()) Tally(gettingOut, fault, where, BodyFaults(true));
        const float toVan = YawOf(Flat(play.World().Van().Position() - stepped));
        for (const float look : {0.f, 180.f}) {
            Put(stepped, toVan + look);
            for (int frame = 0; frame < 20; ++frame) {
                play.Game().Walking().Walk(Vec2(0, 1), Step);
                if (const std::string fault = BodyFaults(); !fault.empty())
                    Tally(walking, fault, fmt::format("{}, walking {}, frame {}", where, look, frame),
                          BodyFaults(true));
            }
        }
    });
    EXPECT_GT(exits, 2000);
    EXPECT_EQ(Report(gettingOut), "") << "the owner's body, in " << exits << " times out of the van";
    EXPECT_EQ(Report(walking), "") << "the owner's body, walking from the van";
}

TEST_F(EyeClearanceTest, SetDownInWhatStandsBesideTheVanOrInTheKitchensWallsTheOwnerComesOutOnHisOwnSide) {
    // Shoved into a porch post, a fence or a wall within reach of where he gets out of the van, beside every side of
    // every lot, school and facility, the owner is pushed out to where he stands in nothing, and never through a wall
    // into the house, the yard or the building beyond.
    const engine::Physics& physics = play.App().CurrentScene().System<engine::Physics>();
    const auto solid = [&](const engine::Collider* piece) {
        return !piece->IsUnder(play.World().Player()) && !play.World().Site().ground.IsGround(*piece);
    };
    Tallies faults;
    int placings = 0;
    std::array<engine::Collider*, 64> found;
    const int exits = AtEveryGettingOut([&](const std::string& where, Vec3 stepped) {
        const std::optional<std::array<Vec3, 4>> spots = play.World().Driving().ExitSpots();
        ASSERT_TRUE(spots);
        for (const Vec3 spot : *spots) {
            const Vec3 feet = play.World().Site().ground.OnGround(spot);
            const std::size_t count =
                physics.OverlapCapsule(feet + Axis::Up * 0.4f, feet + Axis::Up * 1.75f,
                                       engine::CapsuleMover::EscapeReach, found, {.layers = engine::AllLayers});
            for (const engine::Collider* piece : std::span(found).first(count)) {
                // Not in the van itself, which its driver leaves by the spots beside it.
                if (solid(piece) && !piece->IsUnder(play.World().Van()))
                    SetDownIn(*piece, SpotsIn(*piece, spot), stepped, where, faults, placings);
            }
        }
    });

    // Along the kitchen's walls and partitions and in everything that stands inside, at the doorways too.
    if (play.Game().InVehicle()) {
        const std::optional<Vec3> beside = play.World().Driving().TryVehicleExit();
        ASSERT_TRUE(beside);
        play.World().Player().SetPosition(*beside);
        play.Game().Driving().ToggleVehicle();
    }
    const DressingFootprint kitchen = play.World().Site().kitchenPlan.Outline();
    ShowAround(kitchen.center);
    std::vector<engine::Collider*> inside(4096);
    const float floor = play.World().Site().ground.GroundHeight(kitchen.center);
    const std::size_t count =
        physics.OverlapBox(WithY(kitchen.center, floor + 1), Vec3(kitchen.size.x / 2, 0.6f, kitchen.size.y / 2),
                           kitchen.rotation, inside, {.layers = engine::AllLayers});
    ASSERT_LT(count, inside.size());
    int pieces = 0;
    for (const engine::Collider* piece : std::span(inside).first(count)) {
        if (!solid(piece)) continue;
        ++pieces;
        SetDownIn(*piece, SpotsIn(*piece, kitchen.center, 1000), {}, "in the kitchen", faults, placings);
    }
    EXPECT_GT(exits, 2000);
    EXPECT_GT(pieces, 50);
    EXPECT_EQ(Report(faults), "") << "in " << placings << " placings";
}

TEST_F(EyeClearanceTest, TheChaseCameraStaysInTheClearOverADriveAlongTheLawnsAndOutOfTheLeaves) {
    // Along the lawns of the six houses nearest the kitchen both ways, steering into their porches, and looking round
    // where the van is stopped.
    std::vector<const SettlementPlot*> houses;
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        if (plot.name == "RUMAH WARGA") houses.push_back(&plot);
    }
    std::ranges::sort(houses, {}, [](const SettlementPlot* house) { return Length(house->center); });
    ASSERT_GE(houses.size(), 6u);
    for (const SettlementPlot* house : std::span(houses).first(6)) {
        const Vec3 toRoad = Normalized(Flat(house->roadEntry - house->center));
        const float lawn = Distance(house->center, house->roadEntry) - house->footprint.y / 2;
        for (const float side : {-1.f, 1.f}) {
            const Vec3 start = house->roadEntry - toRoad * (lawn / 2) - RightOf(toRoad) * (8 * side);
            Park(start, YawOf(RightOf(toRoad) * side));
            const std::string where = fmt::format("on the lawn of the house at {:.0f} {:.0f}, way {}", house->center.x,
                                                  house->center.z, side);
            play.SetKey(Key::W, true);
            play.SetKey(side > 0 ? Key::A : Key::D, true);
            for (int frame = 0; frame < 150 && !HasFailure(); ++frame) {
                play.Step();
                EXPECT_EQ(Faults(), "") << where << ", frame " << frame;
            }
            play.SetKey(Key::W, false);
            play.SetKey(side > 0 ? Key::A : Key::D, false);
            play.Game().Driving().Stop();
            for (float yaw = 0; yaw < 360 && !HasFailure(); yaw += 15) {
                play.Game().Cameras().yaw = yaw;
                play.Game().Cameras().UpdateCamera(Step);
                EXPECT_EQ(Faults(), "") << where << ", looking from " << yaw;
            }
            if (HasFailure()) return;
        }
    }

    // With a banana clump behind the van, the boom reaching into its leaves.
    std::vector<Vec3> clumps;
    play.App().CurrentScene().Root().ForEachBelow<engine::Collider>([&](const engine::Collider& trunk) {
        if (trunk.Owner().Name() == "Aksesori desa • tree_small") clumps.push_back(trunk.Owner().Position());
    });
    std::ranges::sort(clumps, {}, [](Vec3 clump) { return Length(clump); });
    int views = 0;
    for (const Vec3 clump : std::span(clumps).first(std::min<std::size_t>(clumps.size(), 12))) {
        for (float around = 0; around < 360; around += 45) {
            const Vec3 away = Yaw(around) * Axis::Forward;
            const Vec3 spot = play.World().Site().ground.OnGround(clump + away * 4.5f, 0.12f);
            if (!play.World().Positions().VehicleHeadingClear(spot, around)) continue;
            Park(spot, around);
            ++views;
            for (float turn = -40; turn <= 40 && !HasFailure(); turn += 10) {
                play.Game().Cameras().yaw = Repeat(around + turn, 360);
                play.Game().Cameras().UpdateCamera(Step);
                EXPECT_EQ(Faults(), "") << "before the banana clump at " << clump.x << " " << clump.z << " from "
                                        << around << ", looking from " << turn;
            }
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(views, 30);
}

TEST_F(EyeClearanceTest, TheChaseCameraStaysInTheClearDrivingAlongTheLawnsBesideEveryLot) {
    // Beside every lot of the village and the towns: along the side that faces its street, or along every side of a
    // school or facility, with the van's middle 3.5 m and 7 m out from its footprint, throttle held past the far
    // corner or until something stops it; and from both steering in at full lock, into the porch or the wall.
    // Where it stops, the view is turned all round.
    constexpr float Frame = 0.05f;
    struct Drive {
        float away;  ///< From the footprint to the van's side, in metres.
        bool turnIn;
    };
    Tallies faults;
    int drives = 0, frames = 0;
    const PositionResolver& positions = play.World().Positions();
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        for (const PlotSide& side : OpenSidesOf(plot)) {
            for (const auto [away, turnIn] : {Drive{2.5f, false}, Drive{2.5f, true}, Drive{6, false}, Drive{6, true}}) {
                const Vec3 along = side.along * (away < 3 ? 1.f : -1.f);
                const Vec3 start = plot.center + side.out * (side.depth + away + 1) - along * (side.half + 4);
                const float heading = YawOf(along);
                // A day of driving ends, or a walker is hit and the kitchen closed: the sweep goes on in a new game.
                if (!play.Game().InControl()) {
                    play.NewGame();
                    sight.Survey();
                }
                ShowAround(start);
                const Vec3 ground = play.World().Site().ground.OnGround(start, 0.12f);
                if (play.World().OnDriveableRoad(ground, 0) || !positions.VehicleOnFirmGround(ground, heading) ||
                    !positions.VehicleHeadingClear(ground, heading))
                    continue;
                Park(ground, heading);
                if (HasFatalFailure()) return;
                ++drives;
                play.Game().Cameras().yaw = heading;
                const Key steer = Dot(RightOf(along), side.out) < 0 ? Key::D : Key::A;
                play.SetKey(Key::W, true);
                if (turnIn) play.SetKey(steer, true);
                float still = 0;
                for (float time = 0; time < 12; time += Frame) {
                    const Vec3 from = play.World().Van().Position();
                    if (FlatDistance(from, start) > 2 * side.half + 8) break;
                    play.App().Frame(Frame);
                    ++frames;
                    Tally(faults, Faults(),
                          fmt::format("beside {} at {:.0f} {:.0f}, {} m out{}, after {:.2f} s", plot.name,
                                      plot.center.x, plot.center.z, away, turnIn ? " turning in" : "", time));
                    still = FlatDistance(from, play.World().Van().Position()) < 0.01f ? still + Frame : 0;
                    if (still > 0.5f) break;
                }
                play.SetKey(Key::W, false);
                play.SetKey(steer, false);
                play.App().Frame(Frame);
                // Stopped there, looking round.
                for (float yaw = 0; yaw < 360; yaw += 45) {
                    play.Game().Cameras().yaw = Repeat(heading + yaw, 360);
                    play.Game().Cameras().UpdateCamera(Frame);
                    ++frames;
                    Tally(faults, Faults(),
                          fmt::format("stopped beside {} at {:.0f} {:.0f}, {} m out{}, looking from {}", plot.name,
                                      plot.center.x, plot.center.z, away, turnIn ? " turning in" : "", yaw));
                }
            }
        }
    }
    std::cout << drives << " drives, " << frames << " views\n";
    EXPECT_GT(drives, 200);
    EXPECT_EQ(Report(faults), "") << "over " << drives << " drives, " << frames << " frames";
}

TEST_F(EyeClearanceTest, TheEyeIsNeverInTheVansCargoBoxOpenOrShut) {
    const Bounds body = play.World().Positions().VehicleBounds(play.World().Van());
    // On foot, at the van from all round, its back doors shut and then open.
    for (const bool open : {false, true}) {
        play.Park({-28.5f, 0, 25.7f}, 270);
        if (open) {
            play.Sim().BuyBasket();
            play.Sim().TryLoadSupply(play.State().supplies.front().id);
            play.Stand(play.World().Supplies().VehicleSupplyDropPosition(), play.World().Van().Position());
            play.Step(30);  // the doors swing open
        }
        for (float around = 0; around < 360; around += 30) {
            const Vec3 start = play.World().Van().ToWorldPoint(body.Center()) +
                               play.World().Van().Rotation() * (Yaw(around) * Axis::Back * 5.f);
            Put(start, YawOf(play.World().Van().Position() - start));
            for (const Vec2 stick : {Vec2(0, 1), Vec2(-0.7f, 0.7f), Vec2(0.7f, 0.7f)})
                Walk(stick, 3.5f, fmt::format("walking at the van from {} degrees, doors open {}", around, open));
        }
    }

    // At the wheel, walled in behind and at the sides and roofed over lower and lower.
    ParkInTheOpen();
    const float roof = body.max.y;
    Block({0, 1, body.min.z - 0.6f}, {6, 6, 0.2f});
    for (const float x : {body.min.x - 0.6f, body.max.x + 0.6f}) Block({x, 1, 0}, {0.2f, 6, 12});
    for (const float gap : {1.f, 0.6f, 0.35f}) {
        engine::Node& lid = Block({0, roof + gap + 0.1f, 0}, {8, 0.2f, 12});
        for (float yaw = 0; yaw < 360; yaw += 15) {
            play.Game().Cameras().yaw = Repeat(YawOf(play.World().Van().Forward()) + yaw, 360);
            play.Game().Cameras().UpdateCamera(Step);
            EXPECT_EQ(Faults(), "") << "looking from " << yaw << " degrees with " << gap << " m over the roof, eye at "
                                    << play.World().Van().ToLocalPoint(Eye()).x << " "
                                    << play.World().Van().ToLocalPoint(Eye()).y << " "
                                    << play.World().Van().ToLocalPoint(Eye()).z;
        }
        lid.Destroy();
        play.Step();
    }
}

TEST_F(EyeClearanceTest, OnFootRoundTheVanWithItsBackDoorsOpenWhereverItLoadsTheEyeAndTheOwnerKeepOutOfIt) {
    // Where the van is parked to load and unload: before the cooperative's pickup table, the kitchen's front and its
    // store's receiving door, and each school. A parcel in the van opens its back doors to the owner who comes near.
    play.Sim().BuyBasket();
    play.Sim().TryLoadSupply(play.State().supplies.front().id);
    struct Place {
        std::string name;
        Vec3 spot, out;  ///< Where the work is done, and the way out from the building there.
    };
    std::vector<Place> places;
    const SettlementPlot& cooperative = *play.World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
    places.push_back({"the cooperative's pickup", play.World().Supplies().SupplyPickupPosition(),
                      cooperative.rotation * Axis::Back});
    places.push_back({"the kitchen's front", FacilityLayout::RuloEntry, Axis::Back});
    places.push_back({"the store's receiving door", FacilityLayout::ReceivingEntry, Axis::Left});
    for (const InteractionPoint& point : play.World().Points()) {
        if (!point.id.starts_with("school")) continue;
        const SettlementPlot* school = nullptr;
        for (const SettlementPlot& plot : play.World().Site().plots.All()) {
            if (plot.publicBuilding &&
                (!school || Distance(plot.center, point.position) < Distance(school->center, point.position)))
                school = &plot;
        }
        ASSERT_NE(school, nullptr);
        places.push_back({point.id, point.position, Normalized(Flat(point.position - school->center))});
    }
    ASSERT_EQ(places.size(), 8u);

    const PositionResolver& positions = play.World().Positions();
    engine::Node& van = play.World().Van();
    const Bounds body = positions.VehicleBounds(van);
    Tallies eyeFaults, ownerFaults;
    int parkings = 0, views = 0;
    std::string where;
    const auto judge = [&] {
        ++views;
        const Vec3 chest = play.World().Player().Position() + Axis::Up;
        const std::string eye = sight.VanFaults(chest) + (sight.InVan() ? "in the van's box; " : "");
        Tally(eyeFaults, eye, where);
        if (const std::string fault = BodyFaults(false, &van); !fault.empty())
            Tally(ownerFaults, fault, where, BodyFaults(true, &van));
    };
    // Every way round, the view level and turned down.
    const auto lookRound = [&](float heading) {
        for (float turn = 0; turn < 360; turn += 45) {
            for (const float pitch : {0.f, 55.f}) {
                play.Game().Cameras().yaw = heading + turn;
                play.Game().Cameras().pitch = pitch;
                play.Game().Cameras().UpdateCamera(Step);
                judge();
            }
        }
        play.Game().Cameras().yaw = heading;
        play.Game().Cameras().pitch = CameraRig::RestPitch;
    };
    // From `start` along `heading` for `metres`, looking round every metre and a half.
    const auto walk = [&](Vec3 start, float heading, Vec2 stick, float metres) {
        Put(start, heading);
        play.World().Supplies().SyncSupplies(play.Sim());
        if (InSomethingSolid()) return;  // in a wall or a post, where no one walks to
        float looked = 0;
        for (float walked = 0; walked < metres; walked += OwnerOnFoot::WalkSpeed * Step) {
            play.Game().Walking().Walk(stick, Step);
            play.Game().Cameras().UpdateCamera(Step);
            judge();
            if (walked - looked >= 1.5f) {
                looked = walked;
                lookRound(heading);
            }
        }
        lookRound(heading);
    };

    for (const Place& place : places) {
        ShowAround(place.spot);
        int parked = 0;
        // Tail to the building, nose to it and along it both ways, in front of the place and to either side.
        for (const float out : {4.f, 6.f, 8.f}) {
            for (const float aside : {0.f, -3.f, 3.f}) {
                for (const float turn : {0.f, 180.f, 90.f, 270.f}) {
                    if (parked == 6) break;
                    const float heading = YawOf(place.out) + turn;
                    const Vec3 spot = play.World().Site().ground.OnGround(
                        place.spot + place.out * out + RightOf(place.out) * aside, 0.12f);
                    if (!positions.VehicleOnFirmGround(spot, heading) || !positions.VehicleHeadingClear(spot, heading))
                        continue;
                    ++parked;
                    ++parkings;
                    // The owner away while the van is put there, with its doors shut.
                    play.World().Player().SetPosition(spot + place.out * 12.f);
                    play.Park(spot, heading);
                    const std::string at =
                        fmt::format("the van at {} {} m out, {} m aside, turned {}", place.name, out, aside, turn);
                    const auto inVan = [&](Vec3 local) {
                        return play.World().Site().ground.OnGround(van.ToWorldPoint(WithY(local, 0)), 0.1f);
                    };
                    const float vanYaw = YawOf(van.Forward());

                    // Up to the van from every way round.
                    for (float around = 0; around < 360; around += 45) {
                        const Vec3 way = Yaw(around) * Axis::Back;
                        const Vec3 start = body.Center() + way * (Length(XZ(body.Extents())) + 2.5f);
                        where = fmt::format("{}, walking at it from {}", at, around);
                        walk(inVan(start), vanYaw + around, {0, 1}, 3.5f);
                    }
                    // Along its back and sides close by, both ways, straight and leaning in.
                    const float off = PositionResolver::WalkingRadius + 0.2f;
                    for (int edge = 0; edge < 4; ++edge) {
                        const auto [side, along, middle, reach] = SideOfTheVan(body, edge, off);
                        for (const float way : {1.f, -1.f}) {
                            for (const float lean : {0.f, 0.4f}) {
                                const Vec3 facing = van.Rotation() * (along * way);
                                const float inward =
                                    Dot(Cross(Axis::Up, facing), van.Rotation() * side) > 0 ? -1.f : 1.f;
                                where = fmt::format("{}, along its side {} way {} leaning {}", at, edge, way, lean);
                                walk(inVan(middle - along * way * (reach / 2 + 1.2f)), YawOf(facing),
                                     {lean * inward, 1}, reach + 2.4f);
                            }
                        }
                    }
                    // Into each open door from every side.
                    for (const char* name : {"RULO_BoxDoor_l", "RULO_BoxDoor_r"}) {
                        const engine::Node* leaf = van.FindDescendant(name);
                        ASSERT_NE(leaf, nullptr) << name;
                        const Vec3 middle = van.ToLocalPoint(
                            leaf->ToWorldPoint(leaf->Get<engine::MeshRenderer>()->LocalBounds().Center()));
                        for (float around = 0; around < 360; around += 45) {
                            where = fmt::format("{}, into {} from {}", at, name, around);
                            walk(inVan(middle + Yaw(around) * Axis::Back * 1.6f), vanYaw + around, {0, 1}, 2.2f);
                        }
                    }
                    // And where the doors open onto him: up to the back with them shut, then they swing open, in
                    // whole frames of the game, as a parcel loaded or a helper at the van opens them.
                    for (float across = -1.4f; across <= 1.41f; across += 0.35f) {
                        for (const float behind : {0.3f, 0.7f, 1.1f}) {
                            play.World().Player().SetPosition(spot + place.out * 12.f);
                            play.World().Supplies().SyncSupplies(play.Sim());
                            Put(inVan({across, 0, body.min.z - behind}), vanYaw + 180);
                            if (InSomethingSolid()) continue;
                            const std::string opening = fmt::format(
                                "{}, the doors opening {:.2f} m across and {} m behind", at, across, behind);
                            for (int frame = 0; frame < 3; ++frame) {
                                play.Step();
                                where = fmt::format("{}, frame {}", opening, frame);
                                judge();
                            }
                            where = opening + ", looking round";
                            lookRound(vanYaw + 180);
                        }
                    }
                }
            }
        }
        EXPECT_GT(parked, 0) << place.name;
    }
    std::cout << parkings << " parkings, " << views << " views\n";
    EXPECT_EQ(Report(eyeFaults), "") << "the eye, in " << views << " views";
    EXPECT_EQ(Report(ownerFaults), "") << "the owner's body, in " << views << " views";
}

// In first person the eye stands at the owner's head, with a view of 70 degrees and a near plane of 6 cm: against a
// wall the wall fills the view. It comes no nearer to a wall, a corner or a door's jamb than his body lets him come,
// his girth and the skin the controller keeps.
TEST_F(EyeClearanceTest, OnFootTheEyeComesNoNearerToAWallThanTheOwnersBody) {
    const auto& physics = play.App().CurrentScene().System<engine::Physics>();
    // How far the eye is from the nearest wall, level every way round, up to a metre, and what that is.
    const auto clearance = [&] {
        std::array<engine::Hit, 16> hits;
        std::pair<float, std::string> nearest{1, ""};
        for (float way = 0; way < 360; way += 15) {
            const std::size_t count = physics.Raycast({Eye(), Yaw(way) * Axis::Forward}, 1, hits);
            for (const engine::Hit& hit : std::span(hits).first(count)) {
                if (!hit.collider->IsUnder(play.World().Player()) && hit.distance < nearest.first)
                    nearest = {hit.distance, hit.collider->Owner().Name()};
            }
        }
        return nearest;
    };
    struct Door {
        const char* name;
        Vec3 middle, out;  ///< Of the opening, and the way out of the building.
        float width;
    };
    const SettlementPlot& cooperative = *play.World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
    const Door doors[] = {
        {"the kitchen's front door", FacilityLayout::RuloEntry, Axis::Back, 2.4f},
        {"the store's receiving door", FacilityLayout::ReceivingEntry, Axis::Left, 2.6f},
        {"the cooperative's entrance", cooperative.structure->ToWorldPoint({0, 0, -6.875f}),
         cooperative.rotation * Axis::Back, 3.55f},
    };
    float nearest = 1;
    std::string nearestWhere;
    int frames = 0;
    const auto walk = [&](Vec3 start, float heading, Vec2 stick, float metres, const std::string& where) {
        Put(start, heading);
        for (float walked = 0; walked < metres; walked += OwnerOnFoot::WalkSpeed * Step) {
            play.Game().Walking().Walk(stick, Step);
            play.Game().Cameras().UpdateCamera(Step);
            ++frames;
            if (const auto [clear, wall] = clearance(); clear < nearest) {
                nearest = clear;
                nearestWhere = fmt::format("{} after {:.1f} m, {}", where, walked, wall);
            }
        }
    };
    // From the kitchen's work places every way round, into its walls and corners, straight and along them.
    for (const Vec3 place :
         {FacilityLayout::CookPoint, FacilityLayout::PackPoint, FacilityLayout::CleanPoint, FacilityLayout::OfficePoint,
          FacilityLayout::ReceivingPoint, FacilityLayout::PlayerSpawn + Vec3(0, 0, 8)}) {
        for (float heading = 0; heading < 360; heading += 45) {
            for (const Vec2 stick : {Vec2(0, 1), Vec2(0.6f, 0.8f), Vec2(-0.6f, 0.8f)})
                walk(place, heading, stick, 12,
                     fmt::format("in the kitchen from {:.1f} {:.1f} along {}", place.x, place.z, heading));
        }
    }
    for (const Door& door : doors) {
        const Vec3 across = RightOf(door.out);
        // At the jambs and the wall beside them, square and at a slant, then along the wall into the corner.
        for (const float offset : {0.f, 0.5f, 1.f}) {
            for (const float sign : {-1.f, 1.f}) {
                for (const float slant : {-35.f, 0.f, 35.f}) {
                    const Vec3 aim = door.middle + across * (sign * (door.width / 2 + offset - 0.5f));
                    const float heading = YawOf(-door.out) + slant;
                    for (const Vec2 stick : {Vec2(0, 1), Vec2(0.6f, 0.8f), Vec2(-0.6f, 0.8f)})
                        walk(aim - Yaw(heading) * Axis::Forward * 2.5f, heading, stick, 3.5f,
                             fmt::format("{}, {} m off the jamb on side {}, slanted {}", door.name, offset, sign,
                                         slant));
                }
            }
        }
    }
    std::cout << "nearest to a wall: " << nearest << " m at " << nearestWhere << " over " << frames << " frames\n";
    EXPECT_GE(nearest, PositionResolver::WalkingRadius) << nearestWhere;
}

TEST_F(EyeClearanceTest, TheChaseCameraKeepsItsPerchWhileTheVanCreepsToAndFroBeforeAWall) {
    ParkInTheOpen();
    const Bounds body = play.World().Positions().VehicleBounds(play.World().Van());
    engine::Node& wall = Block({0, 1, body.min.z - 0.3f}, {8, 8, 0.2f});
    const Vec3 away = -play.World().Van().Forward();
    // On the boom the eye lies straight back from the pivot along the view; perched, it does not.
    const auto perched = [&] {
        const Vec3 pivot = play.World().Van().Position() + Axis::Up * 1.5f;
        const Vec3 boom = Euler(22, play.Game().Cameras().yaw, 0) * Axis::Back;
        return Angle(Eye() - pivot, boom) > 5;
    };
    play.Game().Cameras().UpdateCamera(Step);
    ASSERT_TRUE(perched()) << "a wall close behind sends the eye over the roof";
    // Back until the boom has room behind the van, then a hair to and fro, as a van creeping along would.
    int moves = 0;
    for (; perched() && moves < 400; ++moves) {
        wall.SetPosition(wall.Position() + away * 0.02f);
        play.Game().Cameras().UpdateCamera(Step);
    }
    ASSERT_FALSE(perched());
    int jumps = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = Eye();
        wall.SetPosition(wall.Position() + away * (frame % 2 == 0 ? -0.03f : 0.03f));
        play.Game().Cameras().UpdateCamera(Step);
        jumps += Distance(before, Eye()) > 1;
    }
    EXPECT_LE(jumps, 1) << "between the boom and the roof";

    // Perched again, with a beam across the risen boom that now cuts it short of room, now misses it: the eye takes
    // another perch once and keeps it.
    wall.SetPosition(play.World().Van().ToWorldPoint({0, 1, body.min.z - 0.3f}));
    play.Game().Cameras().UpdateCamera(Step);
    ASSERT_TRUE(perched());
    const Vec3 pivot = play.World().Van().Position() + Axis::Up * 1.5f;
    const Vec3 risen = Normalized(Eye() - pivot);
    const Vec3 across = Normalized(Cross(risen, play.World().Van().Right()));
    engine::Node& beam = Block(play.World().Van().ToLocalPoint(pivot + risen * 3.f + across * 0.45f), {4, 0.2f, 0.2f});
    beam.SetRotation(LookRotation(risen, across));
    jumps = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = Eye() - pivot;
        beam.SetPosition(beam.Position() + across * (frame % 2 == 0 ? -0.1f : 0.1f));
        play.Game().Cameras().UpdateCamera(Step);
        jumps += Angle(before, Eye() - pivot) > 5;
    }
    EXPECT_EQ(jumps, 1) << "between the perches";
}

TEST_F(EyeClearanceTest, FreedBesideEveryLotSchoolAndFacilityTheChaseCameraSeesTheWholeVan) {
    // Stuck beside the kitchen where a new game starts, and against every side of every lot, school and facility, the
    // van is freed onto the nearest road: often with a wall close behind it. The chase camera is judged as the van
    // stands there, then drives off and backs up to the wall.
    constexpr float Frame = 0.05f;
    Tallies faults;
    std::set<std::tuple<long, long, long>> poses;
    int freeings = 0, frames = 0;
    const auto judge = [&](const std::string& where) {
        ++frames;
        Tally(faults, Faults() + (RoofRunsOutOfTheView() ? "the roof runs out of the view; " : ""), where);
    };
    const auto freeFrom = [&](Vec3 spot, float heading, const std::string& where) {
        if (!play.Game().InControl()) {
            play.NewGame();
            sight.Survey();
        }
        Park(spot, heading);
        play.Game().Driving().ResetTrip();
        play.Game().Driving().UnstuckVehicle();
        if (!play.Notice().starts_with("Mobil dibebaskan")) return;
        // Many a spot is freed onto the same stretch of road.
        const Vec3 freed = play.World().Van().Position();
        if (!poses
                 .insert({std::lround(freed.x), std::lround(freed.z),
                          std::lround(YawOf(play.World().Van().Forward()) / 10)})
                 .second)
            return;
        ++freeings;
        ShowAround(play.World().Van().Position());
        // Standing on the brake, driving off, and backing up past where it was freed.
        for (const auto& [key, seconds, doing] :
             {std::tuple{Key::Space, 0.25f, "standing"}, {Key::W, 0.5f, "driving off"}, {Key::S, 1.5f, "backing"}}) {
            play.SetKey(key, true);
            for (float time = 0; time < seconds && play.Game().InControl(); time += Frame) {
                play.App().Frame(Frame);
                judge(fmt::format("freed from {} at {:.1f} {:.1f}, {} after {:.2f} s", where, spot.x, spot.z, doing,
                                  time));
            }
            play.SetKey(key, false);
        }
        play.Game().Driving().Stop();
    };

    freeFrom(FacilityLayout::VanHomeBay, 0, "the kitchen's loading bay");
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        ShowAround(plot.center);
        for (const PlotSide& side : OpenSidesOf(plot)) {
            const float reach = plot.publicBuilding ? side.half : 0;
            for (float along = -reach; along <= reach; along += 3.5f) {
                const float heading = YawOf(side.along);
                const std::optional<Vec3> spot =
                    CloseBeside(plot.center + side.out * (side.depth + 1.5f) + side.along * along, side, heading);
                if (spot)
                    freeFrom(*spot, heading,
                             fmt::format("beside {} at {:.0f} {:.0f}", plot.name, plot.center.x, plot.center.z));
            }
        }
    }
    std::cout << freeings << " freeings, " << frames << " views\n";
    EXPECT_GT(freeings, 300);
    EXPECT_EQ(Report(faults), "") << "over " << freeings << " freeings, " << frames << " frames";
}

TEST_F(EyeClearanceTest, WhatTheChaseCamerasPivotAlreadyStandsInIsLookedOutOf) {
    // A car that drove into the van takes in its point of view: the boom keeps its whole length.
    ParkInTheOpen();
    const Vec3 pivot = play.World().Van().Position() + Axis::Up * 1.5f;
    Block(play.World().Van().ToLocalPoint(pivot) + Vec3(0, 0, -0.5f), {1.2f, 1.2f, 1.6f});
    play.Game().Cameras().UpdateCamera(Step);
    EXPECT_NEAR(Distance(Eye(), pivot), 7, 0.01f);
}

// Walking into a wall, along it or sideways moves the owner and never the view: only looking turns it, by the same
// angle for the same drag wherever the owner stands.
TEST_F(EyeClearanceTest, OnFootTheViewTurnsOnlyByLookingAndAlwaysAsFarForTheSameDrag) {
    const auto viewYaw = [&] { return EulerAngles(play.World().Camera().Owner().Rotation()).y; };
    struct Walk {
        const char* what;
        float heading;  ///< From facing the kitchen's corridor wall, in degrees.
        std::initializer_list<Key> keys;
    };
    const Walk walks[] = {{"straight at the wall", 90, {Key::W}},
                          {"at the wall at a slant", 60, {Key::W}},
                          {"at the wall at a steep slant", 30, {Key::W}},
                          {"along it, pressing in", 0, {Key::W, Key::D}},
                          {"sideways into it", 0, {Key::D}},
                          {"sideways away from it", 0, {Key::A}}};
    const Vec3 corridor = FacilityLayout::PlayerSpawn + Vec3(0, 0, 8);
    for (const Walk& walk : walks) {
        play.Stand(corridor, corridor + Yaw(walk.heading) * Axis::Forward * 5.f + Axis::Up * 1.5f);
        const float yaw = play.Game().Cameras().yaw, view = viewYaw();
        for (const Key key : walk.keys) play.SetKey(key, true);
        for (int frame = 0; frame < 90; ++frame) {
            play.Step();
            EXPECT_EQ(play.Game().Cameras().yaw, yaw) << walk.what << ", frame " << frame;
            EXPECT_NEAR(DeltaAngle(view, viewYaw()), 0, 0.01f) << walk.what << ", frame " << frame;
        }
        for (const Key key : walk.keys) play.SetKey(key, false);
        play.Step();
        EXPECT_GT(Distance(corridor, play.World().Player().Position()), 1) << walk.what << ": the owner walked";
    }

    // The same drag in the kitchen and outside, in one move or in five.
    for (const Vec3 feet : {corridor, Vec3(-60, 0, -45)}) {
        for (const std::vector<float>& moves : {std::vector<float>{100}, std::vector<float>(5, 20)}) {
            play.Stand(feet, feet + Axis::Forward * 5.f + Axis::Up * 1.5f);
            const float yaw = play.Game().Cameras().yaw;
            play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, true, {640, 360}});
            play.Step();
            for (const float dx : moves) {
                play.Post(engine::MouseMoveEvent{{640, 360}, {dx, 0}});
                play.Step();
            }
            play.Post(engine::MouseButtonEvent{engine::MouseButton::Right, false, {640, 360}});
            play.Step(3);
            EXPECT_NEAR(play.Game().Cameras().yaw - yaw, 14, 0.001f) << "100 px at " << feet.x << " " << feet.z;
        }
    }
}

TEST_F(EyeClearanceTest, ByTheVanAgainstEveryWallTheOwnerIsPutAndPushedOutOnlyOnTheVansSide) {
    // The van nose, tail and side on against every side of every lot, school and facility, the kitchen's too, as
    // close as it fits, at the middle of the side and, along a public building, a third of the way to either corner.
    // The owner gets out each way the game offers, and is put where a resume puts him from spots between the van and
    // the wall. After the moves of a few frames he must stand in nothing, and out of the van never be beyond a wall
    // from its seat.
    Tallies gettingOut, resumed;
    int parks = 0, exits = 0, resumes = 0;
    engine::Node& owner = play.World().Player();
    engine::Node& van = play.World().Van();
    const Bounds body = play.World().Positions().VehicleBounds(van);
    const auto settle = [&] {
        for (int frame = 0; frame < 2; ++frame) play.Game().Walking().Walk(Vec2(0), Step);
        return owner.Position();
    };
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        ShowAround(plot.center);
        for (const PlotSide& side : SidesOf(plot)) {
            for (const float turn : {180.f, 0.f, 90.f, 270.f}) {
                const float heading = YawOf(side.out) + turn;
                for (const float along : plot.publicBuilding ? std::vector{-1 / 3.f, 0.f, 1 / 3.f} : std::vector{0.f}) {
                    const Vec3 middle = plot.center + side.along * (side.half * along);
                    std::optional<Vec3> spot = CloseBeside(middle + side.out * (side.depth + 1.5f), side, heading);
                    if (!spot) continue;
                    // Nearer by as much as fits, to touch.
                    const PositionResolver& positions = play.World().Positions();
                    for (int tries = 0; tries < 12; ++tries) {
                        const Vec3 nearer = *spot - side.out * 0.02f;
                        if (!positions.VehicleHeadingClear(play.World().Site().ground.OnGround(nearer, 0.12f), heading))
                            break;
                        spot = nearer;
                    }
                    Park(*spot, heading);
                    ++parks;
                    const std::string where =
                        fmt::format("the van along {} at {:.0f} {:.0f}, turned {}, at {:.2f} {:.2f}", plot.name,
                                    plot.center.x, plot.center.z, Repeat(turn, 360), spot->x, spot->z);
                    const Vec3 seat = van.Position();
                    const auto backIn = [&] {
                        owner.SetPosition(seat);
                        play.Game().Driving().Seat(true);
                    };

                    const std::optional<std::array<Vec3, 4>> ways = play.World().Driving().ExitSpots();
                    ASSERT_TRUE(ways);
                    for (int way = 0; way < 4; ++way) {
                        const std::optional<Vec3> feet = play.World().Driving().ExitAt((*ways)[way]);
                        if (!feet) continue;
                        ++exits;
                        owner.SetPosition(*feet);
                        play.Game().Driving().Seat(false);
                        play.Game().Walking().ResetOwnerJump();
                        const Vec3 end = settle();
                        Tally(gettingOut, BodyFaults() + Crossed(seat, end, &van),
                              fmt::format("{}, out {} at {:.2f} {:.2f}, ends {:.2f} {:.2f}", where, way, feet->x,
                                          feet->z, end.x, end.z),
                              BodyFaults(true));
                        backIn();
                    }

                    // Between the van's side toward the wall and the wall.
                    const Vec3 toWall = glm::inverse(van.Rotation()) * -side.out;
                    const Vec3 across = Vec3(toWall.z, 0, -toWall.x);
                    const Vec3 face = WithY(body.Center(), 0) + toWall * Dot(glm::abs(toWall), body.Extents());
                    const float width = Dot(glm::abs(across), body.Extents());
                    for (const float off : {0.1f, 0.3f}) {
                        for (const float aside : {-0.6f, 0.f, 0.6f}) {
                            const Vec3 at = van.ToWorldPoint(face + toWall * off + across * (width * aside));
                            const std::string there = fmt::format("{}, at {:.2f} {:.2f}", where, at.x, at.z);

                            ++resumes;
                            play.Game().Driving().Seat(false);
                            owner.SetPosition(play.World().Positions().ResolvePlayerPosition(at, false));
                            const Vec3 stood = settle();
                            Tally(resumed, BodyFaults(),
                                  fmt::format("{}, put at {:.2f} {:.2f}", there, stood.x, stood.z), BodyFaults(true));
                            backIn();
                            if (HasFailure()) return;
                        }
                    }
                }
            }
        }
    }
    // A new day and the online kitchen put him at the kitchen's spot.
    EXPECT_TRUE(play.World().Positions().OwnerFits(FacilityLayout::PlayerSpawn));
    EXPECT_GT(parks, 3000);
    EXPECT_EQ(Report(gettingOut), "") << "the owner getting out, " << exits << " times in " << parks << " parkings";
    EXPECT_EQ(Report(resumed), "") << "the owner put down by the van, " << resumes << " times";
}

TEST_F(EyeClearanceTest, ShovedIntoAnyWallFromOutsideEverySchoolFacilityAndHouseRowTheOwnerComesOutOnHisOwnSide) {
    // Walked up to every side of each school and facility, and to the street front of every house, every half metre
    // from corner to corner, the owner is shoved from where he stopped into what stopped him: deeper and deeper, with
    // his feet on the ground and lifted, as a car or a helper would shove him. Out of it he must never end on its far
    // side, in the room or the yard beyond, even where the wall is thin and has windows.
    engine::Node& owner = play.World().Player();
    const PositionResolver& positions = play.World().Positions();
    Tallies faults;
    int shoves = 0;
    for (const SettlementPlot& plot : play.World().Site().plots.All()) {
        ShowAround(plot.center);
        for (const PlotSide& side : OpenSidesOf(plot)) {
            for (float along = -side.half; along <= side.half; along += 0.5f) {
                const Vec3 start = plot.center + side.out * (side.depth + 2) + side.along * along;
                if (!positions.OwnerFits(play.World().Site().ground.OnGround(start, 0.1f))) continue;
                Put(start, YawOf(-side.out));
                // Up to whatever stops him, short of the lot's middle.
                for (float walked = 0; walked < side.depth + 2; walked += OwnerOnFoot::WalkSpeed * Step) {
                    const Vec3 before = owner.Position();
                    play.Game().Walking().Walk({0, 1}, Step);
                    if (FlatDistance(before, owner.Position()) < 0.01f) break;
                }
                const Vec3 stood = owner.Position();
                if (!BodyFaults().empty()) continue;
                for (const float shove : {0.3f, 0.5f, 0.7f, 0.9f}) {
                    for (const float lift : {0.f, 0.3f}) {
                        // Standing there first, so that the shove starts from where he stood in nothing.
                        owner.SetPosition(stood);
                        play.World().Controller().Move(Vec3(0));
                        const Vec3 shoved = stood - side.out * shove + Axis::Up * lift;
                        owner.SetPosition(shoved);
                        // Only where the shove itself puts him into something, and not through it.
                        if (!InSomethingSolid() || !Crossed(stood, shoved).empty()) continue;
                        ++shoves;
                        for (int frame = 0; frame < 2; ++frame) play.Game().Walking().Walk(Vec2(0), Step);
                        Tally(faults, Crossed(stood, owner.Position()),
                              fmt::format("{} at {:.0f} {:.0f}, shoved {} m in and {} m up from {:.2f} {:.2f}, ends "
                                          "{:.2f} {:.2f}",
                                          plot.name, plot.center.x, plot.center.z, shove, lift, stood.x, stood.z,
                                          owner.Position().x, owner.Position().z));
                    }
                }
            }
        }
    }
    int beyond = 0;
    for (const auto& [fault, seen] : faults) beyond += seen.first;
    std::cout << beyond << " of " << shoves << " shoves end beyond the wall\n";
    EXPECT_GT(shoves, 60000);
    EXPECT_EQ(Report(faults), "") << "over " << shoves << " shoves";
}

}  // namespace
}  // namespace lumora
