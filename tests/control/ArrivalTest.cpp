#include <functional>

#include <gmock/gmock.h>

#include "control/CameraRig.h"
#include "control/Interactions.h"
#include "control/OnboardingGuide.h"
#include "control/RouteGuidance.h"
#include "control/SupplyCarrying.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/SupplyViews.h"
#include "region/FacilityLayout.h"
#include "support/game/MarkerView.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"
#include "world/BuildingPlots.h"
#include "world/Footprint.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

constexpr Vec2 ScreenMiddle{640, 360};

/// One step of the first delivery that the guide leads to on foot.
struct GuidedStep {
    const char* name;
    /// Sets the game at the step, the van where it stands then.
    std::function<void()> setUp;
    /// Whether what the step asks is done from where the owner stands: the action answers.
    std::function<bool()> works;
    /// What marks where it is done, each by points on it: one of them seen whole shows the way.
    std::function<std::vector<std::vector<Vec3>>()> marks;
    /// The names of the parts of the marks, which do not hide each other.
    std::vector<std::string> markParts;
};

/// From wherever the first delivery's guide says that a place is reached on foot ("Tiba di ..."), what the step asks is
/// done there, or where it is done is marked and in sight, and a walk straight at the mark gets there.
class ArrivalTest : public testing::Test, protected test::TestGame {
protected:
    ArrivalTest() { NewGame(); }

    /// The first delivery with its guide on, at the stage where the parcels wait at the cooperative, or with all of
    /// them in the van.
    void AtTheParcels(bool loaded) {
        Simulation kitchen;
        kitchen.EnableOnboarding();
        kitchen.RecordOnboardingMovement(5, 90);
        kitchen.BuyBasket();
        if (loaded) {
            for (const SupplyParcel& parcel : std::vector(kitchen.State().supplies)) {
                kitchen.RecordOnboardingSupplyPickup(parcel.id);
                kitchen.TryLoadSupply(parcel.id);
            }
        }
        Resume(kitchen.State());
        UI().CloseToOwner();
    }

    void AtTheStage(GameState state, OnboardingStage stage) {
        state.onboardingEnabled = true;
        state.onboardingStage = stage;
        Resume(state);
        UI().CloseToOwner();
    }

    /// Where the guide leads the van to the place of that id, turned as it comes in.
    void ParkAtTheEndOfTheWay(const char* id) {
        Park(World().Supplies().SupplyPickupPosition() + Vec3(0, 0, -30), 0);
        if (!Game().InVehicle()) {
            Stand(World().Van().Position() - World().Van().Right() * 2.5f, World().Van().Position());
            Tap(Key::F);
        }
        ASSERT_TRUE(Game().InVehicle());
        ASSERT_TRUE(Game().Navigation().StartNavigation(id));
        const std::span<const Vec3> way = Game().Navigation().NavigationRoute();
        const Vec3 end = way.back();
        const float heading = YawOf(way.back() - way[way.size() - 2]);
        Game().Navigation().CancelNavigation();
        Park(end, heading);
        Tap(Key::F);
        ASSERT_FALSE(Game().InVehicle());
    }

    /// Parks the van with its back to the cooperative's pickup table, 6 m before it.
    void ParkAtTheTable() {
        const SettlementPlot* cooperative = World().Site().plots.FindFacility("KOPDES MERAH PUTIH");
        const Vec3 back = cooperative->rotation * Axis::Back;
        Park(World().Supplies().SupplyPickupPosition() + back * 6.f, YawOf(back));
    }

    /// Clicks the parcel of that location nearest to the owner, as a player takes it; the view is given back after.
    bool TakesParcel(SupplyLocation from) {
        const SupplyParcelView* nearest = nullptr;
        for (const SupplyParcel& parcel : State().supplies) {
            const SupplyParcelView* view = World().Supplies().GetSupplyView(parcel.id);
            if (parcel.location != from || !view || !view->Owner().ActiveInHierarchy()) continue;
            if (!nearest ||
                Distance(view->Owner().Position(), Owner()) < Distance(nearest->Owner().Position(), Owner()))
                nearest = view;
        }
        if (!nearest) return false;
        CameraRig& cameras = Game().Cameras();
        const float yaw = cameras.yaw, pitch = cameras.pitch;
        const Vec3 sight = nearest->Owner().Position() + Axis::Up * 0.3f - World().Camera().Owner().Position();
        cameras.yaw = YawOf(sight);
        cameras.pitch = Degrees(std::atan2(-sight.y, Length(XZ(sight))));
        Step();
        Click(ScreenMiddle);
        const bool taken = Game().HoldingSupply();
        cameras.yaw = yaw;
        cameras.pitch = pitch;
        return taken;
    }

    bool AtPoint(const char* id) const {
        const InteractionPoint* nearby = Game().Stations().Nearby();
        return nearby && nearby->id == id;
    }

    /// The middle and corners of a floor zone, a little above it.
    std::vector<Vec3> ZoneMarks(const char* zone, Vec2 size) const {
        const engine::Node* node = World().Root().FindDescendant(zone);
        std::vector<Vec3> marks{node->ToWorldPoint({0, 0.03f, 0})};
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
            marks.push_back(node->ToWorldPoint({corner.x * size.x * 0.4f, 0.03f, corner.y * size.y * 0.4f}));
        return marks;
    }

    /// The disc on the floor and the board over it.
    std::vector<std::vector<Vec3>> PointMarks(const char* id) const {
        const InteractionPoint& point = *World().Site().points.Find(id);
        std::vector<Vec3> disc{point.marker->ToWorldPoint({0, 1.02f, 0})};
        for (int k = 0; k < 4; ++k) disc.push_back(point.marker->ToWorldPoint(Yaw(90.f * k) * Vec3(0, 1.02f, 0.3f)));
        const engine::Node* board = point.beacon->FindDescendant("Papan aksi");
        std::vector<Vec3> face;
        for (const Vec2 at :
             {Vec2(0, 0), Vec2(-0.4f, -0.35f), Vec2(0.4f, -0.35f), Vec2(-0.4f, 0.35f), Vec2(0.4f, 0.35f)})
            face.push_back(board->ToWorldPoint({at.x, at.y, -0.52f}));
        return {disc, face};
    }

    /// The van's load zone and the board behind the van.
    std::vector<std::vector<Vec3>> LoadZoneMarks() const {
        const engine::Node* board = World().Root().FindDescendant("Papan muatan bahan mobil");
        std::vector<Vec3> face;
        for (const float along : {-0.35f, 0.f, 0.35f}) face.push_back(board->ToWorldPoint({along, 0, -0.6f}));
        return {ZoneMarks("Area muat bahan mobil", {2.4f, 2.2f}), face};
    }

    Vec3 Owner() const { return World().Player().Position(); }

    /// The rings round the place, every 22.5 degrees out to its radius, and every spot within the radius on a grid
    /// of a quarter metre that lies in a lot: the rooms of the cooperative, the store and the kitchen.
    std::vector<Vec3> Spots(Vec3 place, float radius) const {
        std::vector<Vec3> spots;
        for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 0.9f, 0.99f}) {
            for (int turn = 0; turn < (share > 0 ? 16 : 1); ++turn)
                spots.push_back(place + Yaw(22.5f * static_cast<float>(turn)) * Axis::Forward * (radius * share));
        }
        constexpr float Spacing = 0.25f;
        const int across = static_cast<int>(radius / Spacing);
        for (int row = -across; row <= across; ++row) {
            for (int column = -across; column <= across; ++column) {
                const Vec3 spot = place + Vec3(static_cast<float>(column), 0, static_cast<float>(row)) * Spacing;
                if (FlatDistance(spot, place) > radius * 0.99f) continue;
                if (std::ranges::any_of(World().Site().plots.All(), [&](const SettlementPlot& lot) {
                        return DressingOverlap({.center = spot}, lot.Outline(), 0);
                    }))
                    spots.push_back(spot);
            }
        }
        return spots;
    }

    /// Turned round, the owner walks on away from the place, a second and a half at most: the word that he is there is
    /// down by the time he stands beyond its radius. Empty when it is.
    std::string WordLeftUp(Vec3 place, float radius) {
        const std::string word = Notice();
        const float away = YawOf(Flat(Owner() - place) + Axis::Forward * 1e-3f);
        std::string left;
        SetKey(Key::W, true);
        for (int frame = 0; frame < 90; ++frame) {
            Game().Cameras().yaw = away;
            Step();
            if (FlatDistance(Owner(), place) <= radius + 0.1f) continue;
            if (Notice() == word) left = fmt::format("'{}' still up {:.1f} m out", word, FlatDistance(Owner(), place));
            break;
        }
        SetKey(Key::W, false);
        Step();
        return left;
    }

    /// The steps of the first delivery that end on foot, each at the stage the guide is asked at.
    std::vector<GuidedStep> Steps() {
        const auto loadZone = [this] { return LoadZoneMarks(); };
        const auto table = [this] {
            const engine::Node* board = World().Root().FindDescendant("Papan ambil belanjaan");
            return std::vector<std::vector<Vec3>>{{board->ToWorldPoint({0, 0, -0.6f}),
                                                   board->ToWorldPoint({-0.4f, 0, -0.6f}),
                                                   board->ToWorldPoint({0.4f, 0, -0.6f})}};
        };
        const auto canPlace = [this] { return Game().Parcels().CanPlaceCarriedSupply(); };
        return {
            {"to the pickup table",
             [this] {
                 AtTheParcels(false);
                 ParkAtTheTable();
             },
             [this] {
                 const bool taken = TakesParcel(SupplyLocation::Cooperative);
                 Game().Parcels().CancelSupplyDrag();
                 return taken;
             },
             table,
             {"Papan ambil belanjaan"}},
            {"with a parcel to the van at the cooperative",
             [this] {
                 AtTheParcels(false);
                 ParkAtTheTable();
                 const Vec3 table = World().Supplies().SupplyPickupPosition();
                 Stand(Lerp(table, World().Supplies().VehicleSupplyDropPosition(), 0.4f), table);
                 ASSERT_TRUE(TakesParcel(SupplyLocation::Cooperative));
             },
             canPlace,
             loadZone,
             {"Area muat bahan mobil", "Papan muatan bahan mobil"}},
            {"to the van's back at the store",
             [this] {
                 AtTheParcels(true);
                 ParkAtTheEndOfTheWay("warehouse");
             },
             [this] {
                 const bool taken = TakesParcel(SupplyLocation::Vehicle);
                 Game().Parcels().CancelSupplyDrag();
                 return taken;
             },
             loadZone,
             {"Area muat bahan mobil", "Papan muatan bahan mobil"}},
            {"with a parcel to the store's receiving point",
             [this] {
                 AtTheParcels(true);
                 ParkAtTheEndOfTheWay("warehouse");
                 Stand(World().Supplies().VehicleSupplyDropPosition(), World().Van().Position());
                 ASSERT_TRUE(TakesParcel(SupplyLocation::Vehicle));
             },
             canPlace,
             [this] {
                 std::vector<std::vector<Vec3>> marks = PointMarks("warehouse");
                 marks.push_back(ZoneMarks("Area penerimaan bahan RULO", {1.8f, 1.4f}));
                 return marks;
             },
             {"Area penerimaan bahan RULO", "Tulisan pasokan • Terima bahan", "warehouse"}},
            {"to the stove",
             [this] { AtTheStage(GameWithStock(), OnboardingStage::Cook); },
             [this] { return AtPoint("cook"); },
             [this] { return PointMarks("cook"); },
             {"cook"}},
            {"to the packing table",
             [this] {
                 Simulation kitchen(GameWithStock());
                 CookBatch(kitchen);
                 AtTheStage(kitchen.State(), OnboardingStage::Pack);
             },
             [this] { return AtPoint("pack"); },
             [this] { return PointMarks("pack"); },
             {"pack"}},
        };
    }
};

TEST_F(ArrivalTest, FromWhereverTheGuideSaysAPlaceIsReachedOnFootItsWorkIsDoneThereOrInSightAndStraightAhead) {
    int judged = 0, done = 0;
    std::vector<std::string> faults;
    for (const GuidedStep& step : Steps()) {
        step.setUp();
        if (HasFatalFailure()) return;
        OnboardingGuide& guide = Game().Guide();
        // Where the guide is asked first, to learn the place it leads to.
        Stand(World().Van().Position() - World().Van().Right() * 2.5f, World().Van().Position());
        guide.NavigateOnboardingTarget();
        const MapLocation* asked = Game().Navigation().NavigationTarget();
        ASSERT_TRUE(asked) << step.name;
        const Vec3 place = asked->position;
        const std::string title = asked->title;
        Game().Navigation().CancelNavigation();
        const float radius = Game().Navigation().NavigationArrivalRadius();
        int arrivals = 0;
        const std::vector<std::vector<Vec3>> marks = step.marks();
        // The owner, and the marks: a point's disc, its white core and its board, named by the point's id.
        std::vector<const engine::Node*> own{&World().Player()};
        for (const std::string& part : step.markParts) {
            if (const InteractionPoint* point = World().Site().points.Find(part)) {
                own.push_back(&*point->marker);
                own.push_back(&*point->beacon);
                point->marker->Parent()->ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& drawn) {
                    const engine::Node& node = drawn.Owner();
                    if (node.Name() == "Inti penanda" && FlatDistance(node.Position(), point->position) < 0.1f)
                        own.push_back(&node);
                });
            } else if (const engine::Node* found = World().Root().FindDescendant(part)) {
                own.push_back(found);
            } else {
                ADD_FAILURE() << "no " << part << " at the step " << step.name;
            }
        }
        const test::MarkerView drawn(*this, Bounds::Around(place, Vec3(30)), own);

        for (const Vec3 spot : Spots(place, radius)) {
            // Facing the place, as a walker does who follows the arrow there (on the place itself, facing on).
            Stand(spot, spot + Flat(place - spot) * 10.f + Axis::Forward * 1e-3f);
            Game().Cameras().pitch = CameraRig::RestPitch;
            if (FlatDistance(Owner(), spot) > 0.3f) continue;  // nobody stands there
            UI().Toast("");
            guide.NavigateOnboardingTarget();
            Step(2);
            const MapLocation* target = Game().Navigation().NavigationTarget();
            if (target || !Notice().starts_with("Tiba di")) {
                Game().Navigation().CancelNavigation();
                continue;
            }
            ++judged;
            ++arrivals;
            const std::string where = fmt::format("{} ({}): from ({:.1f}, {:.1f}), {:.1f} m", step.name, title, spot.x,
                                                  spot.z, FlatDistance(Owner(), place));
            if (const std::string left = WordLeftUp(place, radius); !left.empty())
                faults.push_back(where + ": " + left);
            Stand(spot, spot + Flat(place - spot) * 10.f + Axis::Forward * 1e-3f);
            Game().Cameras().pitch = CameraRig::RestPitch;
            if (step.works()) {
                ++done;
                continue;
            }
            // Looked at, each mark whole is on the screen, clear of the HUD and of what is drawn.
            std::string unseen;
            for (const std::vector<Vec3>& mark : marks) {
                Vec3 middle(0);
                for (const Vec3 sample : mark) middle += sample / static_cast<float>(mark.size());
                Stand(Owner() - Axis::Up * 0.1f, middle);
                const std::string hidden = drawn.Unseen(mark);
                if (hidden.empty()) {
                    unseen.clear();
                    break;
                }
                unseen += (unseen.empty() ? "" : ", ") + hidden;
            }
            // A walk at the mark on the floor, the view kept on it.
            const Vec3 mark = marks.front().front();
            bool reached = false;
            SetKey(Key::W, true);
            for (float time = 0; time < 4 && !reached && FlatDistance(Owner(), mark) > 0.3f; time += 0.25f) {
                for (int frame = 0; frame < 15; ++frame) {
                    Game().Cameras().yaw = YawOf(mark - Owner());
                    Step();
                }
                SetKey(Key::W, false);
                Step();
                reached = step.works();
                SetKey(Key::W, true);
            }
            SetKey(Key::W, false);
            Step();
            reached = reached || step.works();
            if (!unseen.empty() || !reached) {
                faults.push_back(
                    fmt::format("{}: {}{}", where, unseen.empty() ? "" : "the mark " + unseen + "; ",
                                reached ? ""
                                        : fmt::format("the walk ended at ({:.1f}, {:.1f}) with '{}'", Owner().x,
                                                      Owner().z, Game().Parcels().CarriedSupplyPlacementHint())));
            }
        }
        EXPECT_GE(arrivals, 10) << step.name << ": the place is reached from so few spots";
    }
    EXPECT_THAT(faults, testing::IsEmpty())
        << faults.size() << " of " << judged << " arrivals, " << done << " where the work was done at once";
    EXPECT_GT(judged, 200);
}

TEST_F(ArrivalTest, TheWordThatTheTableIsReachedIsDownOnceTheOwnerWalksOnIntoTheCooperative) {
    // Told in the doorway, where the table is straight ahead, and walked on to the cashier inside within the word's
    // five seconds, as the sixth new player did.
    AtTheParcels(false);
    ParkAtTheTable();
    const engine::Node& cooperative = *World().Site().plots.FindFacility("KOPDES MERAH PUTIH")->structure;
    const Vec3 table = World().Supplies().SupplyPickupPosition();
    const Vec3 doorway = cooperative.ToWorldPoint({0, 0.2f, -7});
    Stand(doorway, table);
    Game().Guide().NavigateOnboardingTarget();
    Step(2);
    ASSERT_EQ(Notice(), "Tiba di meja pengambilan Kopdes.");

    const Vec3 cashier = World().Site().points.Find("shop")->position;
    SetKey(Key::W, true);
    for (int frame = 0; frame < 180 && FlatDistance(Owner(), cashier) > 1; ++frame) {
        Game().Cameras().yaw = YawOf(cashier - Owner());
        Step();
    }
    SetKey(Key::W, false);
    Step();
    ASSERT_LT(FlatDistance(Owner(), cashier), 1.5f);
    EXPECT_GT(cooperative.ToLocalPoint(Owner()).z, -6.75f) << "the owner is not inside";
    EXPECT_EQ(Notice(), "") << "at the cashier, " << FlatDistance(Owner(), table) << " m from the table";
}

}  // namespace
}  // namespace lumora
