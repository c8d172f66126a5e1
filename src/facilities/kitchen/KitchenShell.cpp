/*
 * Builds the kitchen's foundation, floor, walls, van stops and room signs, and describes its rooms
 * as boxes with openings. The outer doorways are defined once, and the walls, the van stops and
 * the enclosures read them from there. The inner doors are not shared: their positions are written
 * out in `Partitions`, again in `KitchenEnclosures` and again in the room signs, so moving a door
 * or a partition means changing all three.
 */
#include "facilities/kitchen/KitchenShell.h"

#include <fmt/format.h>

#include "core/Reach.h"
#include "facilities/FacilitySigns.h"
#include "facilities/kitchen/KitchenWalls.h"
#include "region/FacilityLayout.h"

namespace lumora {
namespace {

using namespace parts;

/// The doorways in the outer walls, from the floor to the top of the door; the walls stand between them.
struct OuterDoorway {
    std::string_view name;
    WallLine line;
    // Measured along the wall: x for a wall at fixed z, z for one at fixed x. `start` must be the
    // smaller, as widths are taken as end - start.
    float start;
    float end;
};

// As wide as the corridor behind it, so its edges line up with the partitions at x = -15 and
// -10.8. The loading doorway opens into the packing room, and the receiving one fits between the
// partitions at z = 24 and 27.3.
constexpr OuterDoorway FrontDoorway{"depan", AtZ(5), -15, -10.8f};
constexpr OuterDoorway LoadingDoorway{"muat", AtZ(5), -7, -2.4f};
constexpr OuterDoorway ReceivingDoorway{"penerimaan", AtX(-22), 24.4f, 27};
constexpr OuterDoorway OuterDoorways[] = {FrontDoorway, LoadingDoorway, ReceivingDoorway};

void OuterWalls(const KitchenWalls& walls) {
    // Each piece ends where a doorway starts, so moving a doorway reshapes the walls beside it.
    // The corners at -22, 2, 5 and 31 are plain numbers, repeated in the enclosures.
    const WallLine front = FrontDoorway.line;
    const WallLine west = ReceivingDoorway.line;
    walls.Exterior("Dinding RULO depan barat", front, -22, FrontDoorway.start, WindowOpening{-18.7, 3.25});
    walls.Exterior("Dinding RULO depan tengah", front, FrontDoorway.end, LoadingDoorway.start);
    walls.Exterior("Dinding RULO depan timur", front, LoadingDoorway.end, 2, WindowOpening{-0.3, 2.45});
    walls.Exterior("Dinding RULO belakang", AtZ(31), -22, 2, WindowOpening{-11, 5.6});
    walls.Exterior("Dinding RULO timur", AtX(2), 5, 31, WindowOpening{15.8, 4.2});
    walls.Exterior("Dinding RULO barat depan", west, 5, ReceivingDoorway.start, WindowOpening{9.1, 3.7});
    walls.Exterior("Dinding RULO barat belakang", west, ReceivingDoorway.end, 31);
    walls.Header("Dinding RULO ambang depan", front, -22, 2);
    walls.Header("Dinding RULO ambang penerimaan", west, ReceivingDoorway.start, ReceivingDoorway.end);
}

/// The outer doorways are tall enough for the van's box to pass under their headers: above the owner's head they are
/// closed to it.
void VanStops(const FacilityParts& building) {
    // The stop fills the doorway from here up to the door's top. For the front doorway it is
    // centred on x = -12.9 and 4.2 m wide.
    constexpr float Bottom = FacilityLayout::RuloFloorY + reach::OverTheOwner;
    for (const auto& [name, line, start, end] : OuterDoorways) {
        building.Add({fmt::format("Batas mobil pintu {} RULO", name),
                      line.Point((start + end) / 2, (Bottom + KitchenDoorTop) / 2),
                      line.Size(end - start, KitchenDoorTop - Bottom, 0.25), "FFFFFF", Invisible});
    }
}

/// A doorway in an outer wall, from the floor to the top of the door, on the wall's middle line.
std::array<Vec3, 4> Doorway(WallLine on, float start, float end) {
    // Widens the opening on all four sides, so its lower edge also lies beneath the bottom of the
    // enclosures. The corners go around the outline: along the bottom, then back along the top.
    constexpr float Margin = 0.05f;
    const float bottom = FacilityLayout::RuloFloorY - Margin;
    const float top = KitchenDoorTop + Margin;
    return {on.Point(start - Margin, bottom), on.Point(end + Margin, bottom), on.Point(end + Margin, top),
            on.Point(start - Margin, top)};
}

/// The corridor runs between x = -15 and x = -10.8.
void Partitions(const KitchenWalls& walls) {
    // Runs that meet an outer wall stop 0.12 m short of its middle line, at -21.88, 1.88 or 5.12.
    // The last number of a run with a door is the door's middle.
    walls.PartitionWithDoor("Dinding RULO sanitasi", AtX(-15), 5.12, 11.8, 8.6);
    walls.Partition("Dinding RULO pembatas cuci", AtZ(11.8), -21.88, -15);
    walls.PartitionWithDoor("Dinding RULO ruang masak", AtX(-15), 11.8, 24, 14.5);
    walls.Partition("Dinding RULO belakang masak", AtZ(24), -21.88, -15);
    walls.PartitionWithDoor("Dinding RULO penerimaan", AtX(-15), 24, 27.3, 25.7);

    // This wall has two doors, so it is put together from three pieces and two lintels. The gaps,
    // 2.4 m each, must stay centred on the lintels: -19.7 to -17.3 around -18.5, and -14.2 to
    // -11.8 around -13. Only the ends that meet another wall are sealed, not those at a doorway.
    walls.Partition("Dinding RULO stok barat", AtZ(27.3), -21.88, -19.7, Sealed::Start);
    walls.Partition("Dinding RULO stok tengah", AtZ(27.3), -17.3, -14.2, Sealed::Neither);
    walls.Partition("Dinding RULO stok timur", AtZ(27.3), -11.8, -10.8, Sealed::End);
    walls.Lintel("Dinding RULO pintu stok penerimaan", AtZ(27.3), -18.5);
    walls.Lintel("Dinding RULO pintu stok lorong", AtZ(27.3), -13);

    walls.PartitionWithDoor("Dinding RULO pengemasan", AtX(-10.8), 5.12, 12, 7.8);
    walls.Partition("Dinding RULO belakang pengemasan", AtZ(12), -10.8, 1.88);
    walls.PartitionWithDoor("Dinding RULO persiapan", AtX(-10.8), 12, 21.2, 14);
    walls.Partition("Dinding RULO samping kantor", AtX(-4.3), 12, 21.2);
    walls.Partition("Dinding RULO belakang persiapan", AtZ(21.2), -10.8, -4.3);
    walls.PartitionWithDoor("Dinding RULO belakang kantor", AtZ(21.2), -4.3, 1.88, -1.4);
    walls.PartitionWithDoor("Dinding RULO ruang dingin", AtZ(24), -10.8, 1.88, -5.6);
    walls.Partition("Dinding RULO samping ruang dingin", AtX(-10.8), 24, 31);
}

}  // namespace

std::vector<engine::Enclosure> KitchenEnclosures() {
    // On the middle lines of the walls, where the windows' glass and frames stand too; just below the top of the
    // floor and inside the ceiling's tiles (4.05 to 4.15 m).
    const auto room = [](Vec2 from, Vec2 to) {
        // `from` is the corner with the lower x and z.
        return Bounds{FromXZ(from, FacilityLayout::RuloFloorY - 0.01f), FromXZ(to, 4.1f)};
    };
    const auto door = [](WallLine line, float center) {
        return Doorway(line, center - KitchenInnerDoorWidth / 2, center + KitchenInnerDoorWidth / 2);
    };
    // The first enclosure is the whole building with its outer doorways. The corridor, receiving
    // and the dry stock have no entry of their own and are covered by that one alone. Packing
    // lists the loading doorway again, because it opens straight to the outside.
    const auto outer = [](const OuterDoorway& doorway) { return Doorway(doorway.line, doorway.start, doorway.end); };
    // The rooms that `Partitions` closes off.
    return {
        {room({-22, 5}, {2, 31}), {outer(FrontDoorway), outer(LoadingDoorway), outer(ReceivingDoorway)}, true},
        {room({-22, 5}, {-15, 11.8f}), {door(AtX(-15), 8.6f)}, true},
        {room({-22, 11.8f}, {-15, 24}), {door(AtX(-15), 14.5f)}, true},
        {room({-10.8f, 5}, {2, 12}), {door(AtX(-10.8f), 7.8f), outer(LoadingDoorway)}, true},
        {room({-10.8f, 12}, {-4.3f, 21.2f}), {door(AtX(-10.8f), 14)}, true},
        {room({-4.3f, 12}, {2, 21.2f}), {door(AtZ(21.2f), -1.4f)}, true},
        {room({-10.8f, 24}, {2, 31}), {door(AtZ(24), -5.6f)}, true},
    };
}

namespace {

// Hangs above a door, 0.1 m off the wall's middle line on the side people come from. The yaw must
// match that side: 0 is read from -z, 180 from +z, 90 from -x and -90 from +x.
FacilitySign KitchenRoomSign(std::string_view text, float x, float z, float yaw) {
    return {text, {x, 3.12, z}, 0.055, "FFFFFF", {2.15, 0.23}, yaw};
}

}  // namespace

void KitchenShell(const FacilityParts& building) {
    // The foundation ends at y = 0.1, exactly where the floor tiles begin; the tiles' surface is
    // at 0.2.
    building.Add({"Fondasi RULO", {-10, -0.035, 18}, {24, 0.27, 26}, "CBCAC1", Blocking});
    KitchenSurfaceTiles(building, "Lantai dapur", 0.15, "EEF0ED", Blocking);

    const KitchenWalls walls(building);
    OuterWalls(walls);
    VanStops(building);
    Partitions(walls);
    building.Add({
        {"Lis dinding RULO belakang", {-10, 0.43, 30.85}, {23.7, 0.3, 0.055}, "267D85"},
        {"Lis dinding RULO timur", {1.85, 0.43, 18}, {0.055, 0.3, 25.7}, "267D85"},
        {"Panel ubin dinding cuci", {-18.5, 1.05, 11.68}, {6.65, 1.65, 0.045}, "C1D8CD"},
    });

    const SignTable roomSigns = {
        KitchenRoomSign("RUANG CUCI", -14.9, 8.6, -90),        KitchenRoomSign("RUANG MASAK", -14.9, 14.5, -90),
        KitchenRoomSign("PENERIMAAN BAHAN", -14.9, 25.7, -90), KitchenRoomSign("STOK KERING", -13, 27.2, 0),
        KitchenRoomSign("PENGEMASAN", -10.9, 7.8, 90),         KitchenRoomSign("PERSIAPAN BAHAN", -10.9, 14, 90),
        KitchenRoomSign("KANTOR RULO", -1.4, 21.3, 180),       KitchenRoomSign("RUANG DINGIN", -5.6, 23.9, 0),
    };
    KitchenSigns(building, roomSigns);
}

void KitchenSurfaceTiles(const FacilityParts& parts, std::string_view name, float height, std::string_view color,
                         const PartTraits& traits) {
    // Four by five slabs fill the space between the outer walls: 4 * 5.94 from -21.88 gives 1.88,
    // and 5 * 5.152 from 5.12 gives 30.88. `height` is the middle of their 0.1 m thickness.
    constexpr Vec2 Corner{-21.88, 5.12};
    constexpr Vec2 Slab{5.94, 5.152};
    // Each slab is made 12 mm larger than its step, so neighbours overlap and no gap shows between
    // them.
    constexpr float Overlap = 0.012f;
    const PartTraits grid = Row(4, {Slab.x, 0, 0}) | Row(5, {0, 0, Slab.y});
    parts.Add({name, FromXZ(Corner + Slab / 2.f, height), FromXZ(Slab + Overlap, 0.1), color, traits | grid});
}

}  // namespace lumora
