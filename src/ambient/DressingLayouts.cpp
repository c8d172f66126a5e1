/*
 * Turns fixed arrangements of props into world positions: corners by the community buildings,
 * house yards, school yards and the verges of lanes. An arrangement is a list of offsets from an
 * anchor, which turns them by its own rotation before they go to `DressingProps` and `Gardens`.
 * Those test a newcomer against what already stands, so the order of calls decides what finds
 * room. It also decides the random turns and sizes, because one seeded generator serves every
 * layout. Lane dressing is a coroutine that pauses when its time slice is spent.
 */
#include "ambient/DressingLayouts.h"

#include "core/Text.h"
#include "region/FacilityLayout.h"
#include "text/PlayerTextWorld.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr int Seed = 48931;

// The origin counts as a place too: a point 180 from it is near, while one 200 away is near only
// if a regional school lies within 150.
bool NearPlace(Vec3 point) {
    for (int school = WorldMapLayout::FirstDistrict; school <= WorldMapLayout::LastDistrict; ++school) {
        if (Distance(point, WorldMapLayout::RegionalSchool(school)) < 150) return true;
    }
    return Length(point) < 190;
}

}  // namespace

DressingLayouts::DressingLayouts(const WorldSite& site, DressingProps& props, Gardens& gardens)
    : site_(site), props_(props), gardens_(gardens), random_(Seed) {}

void DressingLayouts::DressCommunity() {
    // The default anchor is the origin without rotation, so these offsets are plain world x and z.
    Place({}, {
                  {"bin", {-23.8f, 11}, 12},
                  {"planter_long", {-23.8f, 6.5f}, 90},
                  {"planter_long", {3.8f, 17.3f}, 90},
                  {"pallet", {-24.5f, 17.8f}, 7},
                  {"box_stack", {-24.5f, 22.9f}, -8, 0.87f},
              });
    DressGatheringCorner({FacilityLayout::RuloCenter + Vec3(0, 0, 17)});

    const SettlementPlot* shopPlot = DressingPlot("KOPDES");
    // Without a plot of that name, the anchor falls back to the map's point moved 6 along z,
    // unrotated.
    const Anchor shop =
        shopPlot ? Anchor{shopPlot->center, shopPlot->rotation} : Anchor{WorldMapLayout::Shop}.Moved({0, 6});
    // Two beyond the side of the plot: a footprint 10 wide gives 7, the same as the fallback.
    const float beside = shopPlot ? shopPlot->footprint.x / 2 + 2 : 7;
    Place(shop, {
                    {"pallet", {-beside, 1}, -4},
                    {"box_stack", {-beside, 3.1f}, 11},
                    {"bin", {beside, -1.2f}},
                    {"planter_long", {-beside, -3}, 90},
                });

    const SettlementPlot* postPlot = DressingPlot("POS KEAMANAN");
    const Anchor post =
        postPlot ? Anchor{postPlot->center, postPlot->rotation} : Anchor{WorldMapLayout::Security}.Moved({0, 6});
    Place(post, {{"bin", {4.4f, 0}}});

    for (const Vec2 storage : {Vec2(-37, 30), Vec2(-17, 34), Vec2(-36, 42)}) {
        Place({FromXZ(storage)}, {{"pallet", {0, 0}, 8}, {"box_stack", {1.5f, 0.7f}, -7, 0.9f}});
    }
    // A plot 6 deep gives 3 + 11 = 14, again the fallback's distance.
    DressGatheringCorner(shop.Moved({0, shopPlot ? shopPlot->footprint.y / 2 + 11 : 14}));
    DressGatheringCorner(post.Moved({-10, 7}));
}

void DressingLayouts::DressGatheringCorner(const Anchor& corner) {
    const DressingFootprint paving{corner.point, corner.rotation, {5.8f, 8.2f}};
    // Refused paving drops the whole corner. No bed is tried then, so nothing is drawn from the
    // generator either.
    if (!gardens_.CreateGardenSurface("Pelataran taman fasilitas", "B8B9B5", false, paving)) return;

    Place(corner, {
                      {"table", {0.8f, -1}},
                      {"bench", {-1.8f, 1.7f}, 90},
                      {"bench", {1.9f, 2.2f}, -90},
                      {"bin", {-1.8f, -2.5f}},
                      {"tree_small", {-6.9f, 4.7f}, 65, 1.05f},
                      {"tree_wide", {7.4f, 4.2f}, 19},
                  });
    // Surfaces may not overlap. The paving reaches 2.9 to either side and both side beds begin
    // 3.55 out, which leaves room for their kerbs. These beds are tested against the props placed
    // above, but not against the planter, pot and rock that follow.
    Bed(corner.Moved({-4.8f, 0}), "Bed tepi taman", {2.5f, 11.4f});
    Bed(corner.Moved({4.9f, 1.4f}), "Bed tepi taman", {2.7f, 10.6f});
    Bed(corner.Moved({0.2f, 7.2f}), "Bed belakang taman", {2.6f, 12.3f}, 90);
    Place(corner, {
                      {"planter_long", {-1.7f, 4.7f}},
                      {"pot_large", {1.7f, 4.8f}},
                      {"rock", {-7.5f, -4.8f}, 0, 0.68f},
                  });
}

void DressingLayouts::DressHouse(Vec3 house) {
    const Anchor yard{house, HouseDressingRotation(house)};
    const float side = random_.Next(2) != 0 ? 1 : -1;
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated. Two draws within one call could swap their values.
    const float treeYaw = random_.Range(0, 360);
    props_.PlaceDressing("tree_small", yard.At({side * 7.8f, 7.4f}), treeYaw, random_.Range(0.8f, 1.08f));

    const float binTurn = random_.Range(-12, 12);
    Place(yard, {{"bench", {-5.2f, -4.8f}, 90}, {"bin", {5.2f, -4.8f}, binTurn}, {"planter", {-5.1f, 6.5f}}});
    Scatter(yard, "pot_large", {5.1f, 6.8f}, 0.88f);

    // The washing line takes the side opposite the tree: with `side` 1 the tree stands at x 7.8
    // and the line at -3.4.
    const float lineTurn = random_.Range(-8, 8);
    Place(yard, {
                    {"washing_line", {side * -3.4f, 7.6f}, lineTurn},
                    {"fence", {-3.65f, 10}},
                    {"fence", {0, 10}},
                    {"fence", {3.65f, 10}},
                });
    for (const float flank : {-1.f, 1.f}) {
        Scatter(yard, "pot", {flank * 3.8f, -4.4f});
        Bed(yard.Moved({flank * 5, 1.8f}), "Batas halaman rumah", {2.4f, 6.8f});
    }
    if (random_.Next(3) == 0) Place(yard, {{"table", {0, 6.3f}, 8}});
}

// `school` indexes the table of names directly, so it must be a valid index there.
void DressingLayouts::DressSchool(int school) {
    const SettlementPlot* plot = DressingPlot(PlayerText::WorldCopy::SchoolNames[school]);
    const Anchor yard =
        plot ? Anchor{plot->center, plot->rotation} : Anchor{WorldMapLayout::RegionalSchool(school)}.Moved({0, 7});
    const Vec2 half = plot ? plot->footprint / 2.f : Vec2(7.5f, 2.5f);
    const float x = half.x;
    const float z = half.y;
    // Trees turn by a multiple of the school's number instead of a random draw, so they differ
    // between schools without advancing the generator.
    Place(yard, {
                    {"tree_wide", {-x - 8, z + 9}, 71.f * school},
                    {"tree_small", {x + 8, z + 9}, 47.f * school + 10},
                    {"bench", {-x - 3.3f, -z - 1.8f}, 90},
                    {"bench", {x + 3.3f, -z - 1.8f}, -90},
                    {"bin", {-x - 5.5f, -z - 1.8f}, 5},
                    {"table", {x + 8.5f, z + 1}, 12},
                    {"planter_long", {-x - 2.3f, z + 4}, 90},
                    {"bus_stop", {-x - 8, -z - 7}, -12},
                });
    for (int i = 0; i < 4; ++i) Place(yard, {{"fence", {i * 3.7f - 5.5f, z + 6}}});
    // The beds run 8 longer than the plot is deep: the fallback half depth of 2.5 gives 13.
    for (const Vec2 offset : {Vec2(-x - 4.2f, z + 2.8f), Vec2(x + 4.2f, z + 3.7f)}) {
        Bed(yard.Moved(offset), "Taman tunggu sekolah", {2.7f, 2 * z + 8});
    }
    Place(yard, {{"road_sign", {x + 2, -z - 10}, -15, 0.9f}});
}

// The span is read again after each pause, so the lane's points and this object must outlive the
// sequence.
Sequence DressingLayouts::DressLaneIncrementally(std::span<const Vec3> lane, bool regional) {
    const float end = WorldMapLayout::Length(lane) - 7;
    const float step = regional ? 18 : 11;
    TimeSlice slice;
    int serial = 0;
    // Stations lie 8 to 17 apart on a local lane and 15 to 24 on a regional one. The draw and the
    // serial advance for stations that are passed over too, so the pattern does not depend on
    // which are dressed.
    for (float distance = 9; distance < end; distance += step + random_.Range(-3, 6), ++serial) {
        if (slice.Spent()) co_yield Pause::Slice;
        Vec3 direction;
        const Vec3 point = WorldMapLayout::Along(lane, distance, &direction);
        const bool nearPlace = NearPlace(point);
        const Anchor station{point, Yaw(YawOf(direction))};
        if (nearPlace || !regional) co_await DressStation(station, serial, nearPlace, slice);
    }
}

// The serial picks what a station gets. Station 0 has a tree on the positive side, and a sign too
// if near a place; station 7 has a shrub on the negative side, with the same condition for its
// sign. The slice is the caller's, so both loops spend one budget.
Sequence DressingLayouts::DressStation(Anchor station, int serial, bool nearPlace, TimeSlice& slice) {
    const float verge = serial % 3 == 0 ? 1 : -1;  // Mostly the left one.
    if (nearPlace && serial % 7 == 0) Place(station, {{"road_sign", {verge * 8.2f, 0}, verge * -90, 0.86f}});
    if (serial % 5 == 0) {
        const float yaw = random_.Range(0, 360);
        props_.PlaceDressing("tree_small", station.At({verge * 13.5f, 0}), yaw, random_.Range(0.95f, 1.15f));
    }
    // Six clumps, 0.9 apart from -2.25 to 2.25 along the lane, alternate between 7.5 and 8.2 from
    // its line.
    for (int i = 0; i < 6; ++i) {
        if (slice.Spent()) co_yield Pause::Slice;
        const Vec3 point = station.At({verge * (7.5f + 0.7f * (i % 2)), (i - 2.5f) * 0.9f});
        const float yaw = station.Heading() + random_.Range(-15, 15);
        props_.PlaceDressing("grass_clump", point, yaw, random_.Range(0.72f, 0.95f));
    }
    if (serial % 3 == 1) Place(station, {{"shrub", {verge * 10.1f, 0}, 0, 0.7f}});
}

void DressingLayouts::Place(const Anchor& anchor, std::initializer_list<Item> items) {
    for (const Item& item : items) {
        props_.PlaceDressing(item.id, anchor.At(item.offset), anchor.Heading() + item.turn, item.scale);
    }
}

void DressingLayouts::Scatter(const Anchor& anchor, std::string_view id, Vec2 offset, float scale) {
    props_.PlaceDressing(id, anchor.At(offset), random_.Range(0, 360), scale);
}

void DressingLayouts::Bed(const Anchor& anchor, std::string_view title, Vec2 size, float turn) {
    gardens_.CreateGardenBed(title, random_, {anchor.point, anchor.rotation * Yaw(turn), size});
}

// Matches any plot whose name contains the title and takes the first, so the order of the plots
// matters if several do. Callers must handle null.
const SettlementPlot* DressingLayouts::DressingPlot(std::string_view title) const {
    for (const SettlementPlot& plot : site_.plots.All()) {
        if (Contains(plot.name, title)) return &plot;
    }
    return nullptr;
}

Quat DressingLayouts::HouseDressingRotation(Vec3 house) const {
    constexpr float SameSpotSquared = 0.1f;
    // Compared on the ground plane only, so a difference in height does not hide the house. The
    // limit is a squared distance: 0.1 means about 0.32.
    for (const SettlementPlot& plot : site_.plots.All()) {
        if (!plot.publicBuilding && LengthSquared(XZ(plot.center - house)) < SameSpotSquared) return plot.rotation;
    }
    // A house without a matching plot is sought among the sectors' lots by node name. Here height
    // counts towards the distance.
    for (const engine::NodeRef& sector : site_.kit.Sectors().All()) {
        for (const auto& lot : sector->Children()) {
            if (lot->Name() == "Rumah mengikuti jalan" && LengthSquared(lot->Position() - house) < SameSpotSquared) {
                return lot->Rotation();
            }
        }
    }
    return NoRotation;
}

}  // namespace lumora
