/*
 * Furnishes one classroom: its front wall with an open door and two open windows, then the board
 * and the pupils' desks. SchoolClassroom moves the frame to the middle of the room, and the front
 * and the interior each shift it again to the wall or row they build. Widths derive from the
 * room's width, so the same parts fill narrow and wide schools. Lower z is the outside, and the
 * board hangs at the back wall.
 */
#include "facilities/school/SchoolClassrooms.h"

#include <fmt/format.h>

#include "facilities/FacilitySigns.h"

namespace lumora {
namespace {

using namespace parts;
using namespace school;

constexpr float HalfDoor = 0.6f;

// Where a window starts and ends, in room widths from the door's middle.
constexpr float WindowNear = 0.17f;
// In a room 7 m wide the window runs from 1.19 to 2.87 m on either side of the door.
constexpr float WindowFar = 0.41f;

/// Measured from the middle of the window's outer face, at floor level.
void SchoolOpenWindow(const FacilityParts& window, float width) {
    // The parts of the frame are placed about x = 0, with the jambs just outside the opening, so
    // the glassless hole keeps its full width.
    window.Add({
        {"Kusen jendela terbuka", {0, 1.82, 0}, {0.075, 1.53, 0.14}, "DADCC4", Oak() | PairX(width / 2 + 0.04f)},
        {"Ambang kusen kelas", {0, 1.09, 0}, {width + 0.15f, 0.08, 0.15}, "DADCC4", Oak() | Row(2, {0, 1.47, 0})},
        {"Lubang ventilasi kelas", {0, 2.77, 0.07}, {width, 0.28, 0.035}, "607263", Plain},
        {"Bilah ventilasi atas",
         {0, 2.66, -0.015},
         {width + 0.08f, 0.024, 0.08},
         "ECE7D7",
         Plaster | Row(4, {0, 0.073, 0})},
    });
    // Each shutter's group has its origin on the hinge at the window's edge. The leaf is then
    // shifted a quarter of the width back towards the middle, so the turn swings it about its edge
    // and not its centre. The side's sign mirrors both shift and angle.
    for (const float side : Sides) {
        const FacilityParts shutter = window.Group("Daun jendela dibuka", {side * width / 2, 1.12, -0.045}, side * 66);
        shutter.At({-side * width / 4, 0, 0})
            .Add({
                {"Panel jendela kayu", {0, 0.7, 0}, {width / 2, 1.4, 0.045}, "E1E5CE", Oak(1.6)},
                {"Bilah jendela kelas",
                 {0, 0.32, -0.03},
                 {width / 2 - 0.08f, 0.055, 0.025},
                 "BACBA9",
                 Oak() | Row(3, {0, 0.35, 0})},
            });
    }
}

/// Measured from the middle of the doorway.
void SchoolClassroomFront(const FacilityParts& wall, const SchoolPlan& plan, int room) {
    const float width = plan.RoomWidth();
    const PartTraits masonry = Plaster | Blocking;
    // Fills the wall between two x positions, from y 0.2 to 3.52. The four calls leave out the
    // door and the two windows; the dado and the beams then close the wall below and above these
    // gaps.
    const auto pillar = [&](std::string_view name, float from, float to) {
        wall.Add({name, {(from + to) / 2, 1.86, 0}, {to - from, 3.32, 0.2}, WallColor, masonry});
    };
    pillar("Pilar dinding kelas", -width / 2, -WindowFar * width);
    pillar("Pilar dinding kelas", -WindowNear * width, -HalfDoor);
    pillar("Pilar dinding kelas", HalfDoor, WindowNear * width);
    pillar("Pilar ujung dinding kelas", WindowFar * width, width / 2);

    // A hair proud of the pillars that it overlaps, or the two colours would flicker there.
    const Vec3 dado = Vec3(width / 2 - HalfDoor, 0.9, 0.2) + Vec3(0.01, 0, 0.01);
    // For a 7 m room the dado is 2.91 m long and centred at 2.05, so it runs from 0.595 to 3.505
    // and leaves the doorway free.
    wall.Add({
        {"Dinding bawah jendela kelas",
         {0, 0.65, 0},
         dado,
         plan.kind.trim,
         masonry | PairX((width / 2 + HalfDoor) / 2)},
        {"Balok atas pintu kelas", {0, 2.59, 0}, {1.32, 0.16, 0.2}, WallColor, masonry},
        {"Balok dinding atas kelas", {0, 3.2, 0}, {width, 0.62, 0.2}, WallColor, masonry},
        {"Kusen pintu kelas", {0, 1.39, -0.12}, {0.075, 2.36, 0.12}, "DDD9C2", Oak() | PairX(0.625)},
    });
    for (const float side : Sides) {
        // The middle of the opening lies at 0.29 room widths, and the frame stands 0.01 m in front
        // of the wall's outer face.
        const float middle = side * width * (WindowNear + WindowFar) / 2;
        SchoolOpenWindow(wall.At({middle, 0, -0.11}), width * (WindowFar - WindowNear));
    }
    // The group's origin is the hinge at the left jamb; the leaf, 1.1 m wide, is centred 0.55 m
    // from it.
    wall.Group("Pintu kelas terbuka ke dalam", {-HalfDoor, 0.2, 0}, -84)
        .Add({
            {"Daun pintu kayu kelas", {0.55, 1.14, 0}, {1.1, 2.28, 0.07}, "CFD7BA", Oak(1.5) | Blocking},
            {"Gagang pintu kelas", {1.02, 1.08, -0.07}, {0.035, 0.16, 0.055}, "D7D4BE", Metal(0.35)},
        });
    SchoolSign(wall, plan.kind.roomSigns[room], {0, 2.79, -0.125}, {0.9, 0.22}, "3D5747");
}

void PupilsPlace(const FacilityParts& place, float deskWidth) {
    place.Add({
        {"Meja belajar murid", {0, 0.86, 0}, {deskWidth, 0.07, 0.5}, "E9DCC0", Oak(1.4)},
        {"Kaki meja murid", {0, 0.52, 0}, {0.045, 0.64, 0.32}, "9CABA1", Metal() | PairX(0.29)},
        {"Bangku murid", {0, 0.55, -0.46}, {0.66, 0.07, 0.27}, "E2D4B5", Oak()},
        {"Sandaran bangku murid", {0, 0.85, -0.6}, {0.66, 0.3, 0.04}, "E2D4B5", Oak()},
        {"Kaki bangku murid", {0, 0.37, -0.46}, {0.04, 0.34, 0.25}, "9CABA1", Metal() | PairX(0.25)},
        {"Upright sandaran bangku murid", {0, 0.61, -0.6}, {0.04, 0.82, 0.04}, "9CABA1", Metal() | PairX(0.25)},
    });
}

void SchoolClassroomInterior(const FacilityParts& inside, const SchoolPlan& plan, int room) {
    const float board = plan.compact ? 2.25f : 3.1f;
    const FacilityParts backWall = inside.At({0, 0, plan.back});
    backWall.Add({
        {fmt::format("Papan tulis kelas {}", room + 1), {0, 1.75, -0.12}, {board, 1.12, 0.045}, "344B43", Plain},
        {"Bingkai papan tulis", {0, 1.16, -0.18}, {board + 0.15f, 0.07, 0.11}, "D4C19F", Oak()},
    });
    SchoolSign(backWall, "A  B  C     1  2  3", {0, 1.76, -0.155}, {plan.compact ? 2 : 2.8, 0.25}, "EDEDDD");

    // Distances from the front wall. A compact room is 3 m deep and has space for a single row.
    for (const float row : plan.compact ? std::vector{1.6f} : std::vector{2.f, 3.5f, 5.f}) {
        for (const float side : Sides) {
            // The bench lies on the lower z side of the desk, so pupils face the board.
            PupilsPlace(inside.At({side * 0.3f * plan.RoomWidth(), 0, plan.front + row}), plan.compact ? 0.74f : 0.9f);
        }
    }
}

}  // namespace

void SchoolClassroom(const FacilityParts& school, const SchoolPlan& plan, int room) {
    // Room 1 sits at the school's middle, with 0 and 2 a room's width to either side. The number
    // also indexes roomSigns, so it must stay within 0 to 2.
    const FacilityParts middle = school.At({(room - 1) * plan.RoomWidth(), 0, 0});
    SchoolClassroomFront(middle.At({0, 0, plan.front}), plan, room);
    SchoolClassroomInterior(middle, plan, room);
}

}  // namespace lumora
