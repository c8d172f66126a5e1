/*
 * Turns wall lines on the kitchen's plan into solid boxes and enters the walls that reach the
 * floor in the site's kitchen plan. Exterior, Header, Partition and Lintel choose a cross-section
 * and hand it to Run, which cuts the stretch into short boxes. PartitionWithDoor is put together
 * from two partitions and a lintel. Positions stay in "along the line" measures until WallLine
 * turns them into points and sizes, so the same code serves walls along x and along z.
 */
#include "facilities/kitchen/KitchenWalls.h"

#include <fmt/format.h>

#include "region/FacilityLayout.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace parts;

constexpr float KitchenWallJoin = 0.01f;
constexpr float KitchenWallVerticalJoin = 0.012f;
// Run compares a section's bottom with this very constant to tell whether the piece stands on the
// floor, so floor pieces must pass it unchanged.
constexpr float WallFoot = FacilityLayout::RuloFloorY - KitchenWallVerticalJoin;
constexpr float WallHead = KitchenWallTop + KitchenWallVerticalJoin;
// A middle segment grows by a join at both ends: 3.98 + 2 × 0.01 gives the 4 m limit.
constexpr float LongestSegment = 3.98f;

constexpr float ExteriorThickness = 0.24f;
constexpr float PartitionThickness = 0.14f;
/// A hair proud of the partitions that it overlaps, or the two colours would flicker there.
constexpr float LintelThickness = PartitionThickness + 0.004f;
constexpr float DoorWidth = KitchenInnerDoorWidth;

constexpr float WindowMiddle = 2.1f;
constexpr float WindowHeight = 1.72f;
constexpr float WidestPane = 1.25f;

constexpr std::string_view Plaster = "F2F5F1";
constexpr std::string_view Teal = "267D85";

}  // namespace

void KitchenWalls::Exterior(const std::string& name, WallLine line, float start, float end,
                            std::optional<WindowOpening> window) const {
    // With a window the wall becomes four pieces around the hole. The strip below it runs the full
    // length from the floor, so it alone enters the whole wall in the kitchen plan.
    const auto between = [](float bottom, float top) { return Section{bottom, top, ExteriorThickness, Plaster}; };
    if (!window) {
        Run(name, line, start, end, between(WallFoot, WallHead));
        return;
    }
    const float sill = WindowMiddle - WindowHeight / 2;
    const float head = WindowMiddle + WindowHeight / 2;
    // The hole spans 1.24 to 2.96, and the side pieces go 0.012 beyond it both ways to overlap the
    // strips below and above.
    const Section beside = between(sill - KitchenWallVerticalJoin, head + KitchenWallVerticalJoin);
    Run(name + " bawah", line, start, end, between(WallFoot, sill));
    Run(name + " atas", line, start, end, between(head, WallHead));
    Run(name + " kiri", line, start, window->center - window->width / 2, beside);
    Run(name + " kanan", line, window->center + window->width / 2, end, beside);
    Window(line, *window);
}

void KitchenWalls::Header(const std::string& name, WallLine line, float start, float end) const {
    // Starting at the door's top keeps this piece out of the kitchen plan, so the doorway stays
    // open to walkers.
    Run(name, line, start, end, {KitchenDoorTop, KitchenWallTop, ExteriorThickness, Plaster});
}

void KitchenWalls::Partition(const std::string& name, WallLine line, float start, float end, Sealed sealed) const {
    if (sealed == Sealed::Start || sealed == Sealed::Both) start -= KitchenWallJoin;
    if (sealed == Sealed::End || sealed == Sealed::Both) end += KitchenWallJoin;
    Run(name, line, start, end, {WallFoot, WallHead, PartitionThickness, Plaster});
}

void KitchenWalls::PartitionWithDoor(const std::string& name, WallLine line, float start, float end,
                                     float doorCenter) const {
    // Just the outer ends are sealed; a join at the door's side would narrow the opening.
    Partition(name + " kiri", line, start, doorCenter - DoorWidth / 2, Sealed::Start);
    Partition(name + " kanan", line, doorCenter + DoorWidth / 2, end, Sealed::End);
    Lintel(name + " ambang", line, doorCenter);
}

void KitchenWalls::Lintel(const std::string& name, WallLine line, float doorCenter) const {
    // Half of 2.4 m plus the join is 1.21 m, so the lintel bites 0.01 m into the partition on
    // either side.
    const float reach = DoorWidth / 2 + KitchenWallJoin;
    Run(name, line, doorCenter - reach, doorCenter + reach, {KitchenDoorTop, WallHead, LintelThickness, Teal});
}

void KitchenWalls::Run(const std::string& name, WallLine line, float start, float end, const Section& section) const {
    // What stands on the floor is what a walker has to go round.
    if (section.bottom == WallFoot) {
        const auto onFloor = [&](float along) {
            return building_.Parent().ToWorldPoint(building_.Local(line.Point(along, FacilityLayout::RuloFloorY)));
        };
        building_.Site().kitchenPlan.AddWall(onFloor(start), onFloor(end), section.thickness);
    }
    // Ten metres give three segments: 0 to 3.343, 3.323 to 6.677 and 6.657 to 10. Inner ends
    // overlap while the outer ones stay exact. A stretch of no length gives a count of 0 and no
    // box.
    const int count = static_cast<int>(std::ceil((end - start) / LongestSegment));
    for (int i = 0; i < count; ++i) {
        const float from = start + (end - start) * i / count - (i > 0 ? KitchenWallJoin : 0);
        const float to = start + (end - start) * (i + 1) / count + (i + 1 < count ? KitchenWallJoin : 0);
        building_.Add({count == 1 ? name : fmt::format("{} • segmen {}", name, i + 1),
                       line.Point((from + to) / 2, (section.bottom + section.top) / 2),
                       line.Size(to - from, section.top - section.bottom, section.thickness), section.color, Blocking});
    }
}

void KitchenWalls::Window(WallLine line, const WindowOpening& window) const {
    const Vec3 center = line.Point(window.center, WindowMiddle);
    // A unit vector along the wall, x or z, so that offsets below work for both directions.
    const Vec3 along = line.Size(1, 0, 0);
    const float width = window.width;
    building_.Add({
        {"Kaca jendela RULO", center, line.Size(width, WindowHeight, 0.09), "A8C8CC", Blocking},
        {"Bingkai horizontal jendela", center, line.Size(width + 0.16f, 0.09, 0.19), "466B68", PairY(WindowHeight / 2)},
        {"Bingkai vertikal jendela", center, line.Size(0.09, WindowHeight, 0.19), "466B68", Pair(along * width / 2.f)},
    });
    // A 3 m window gets three panes, hence two dividers, at -0.5 and 0.5 from its middle.
    const int panes = static_cast<int>(std::ceil(width / WidestPane));
    for (int i = 1; i < panes; ++i) {
        const Vec3 position = center + along * (width * i / panes - width / 2);
        building_.Add({"Pembagi jendela", position, line.Size(0.06, WindowHeight, 0.18), "557E7A"});
    }
}

}  // namespace lumora
