/*
 * Defines pictograms as yes or no questions about a point, so that they can be drawn at any
 * resolution. A Probe holds the point and answers for simple shapes; a picture is the union of
 * such answers, with holes made by negated boxes. HudIconPixel picks one of three groups by the
 * order of the enum, and the work group borrows some glyphs from the minimap. Nothing here keeps
 * state, so points may be asked in any order.
 */
#include "ui/PictogramShapes.h"

#include <initializer_list>

#include "core/Math.h"

namespace lumora {
namespace {

// In grid units, the default full width of lines and rings.
constexpr float Stroke = 2.6f;

/// A point of the design grid, asked which shapes it lies in.
struct Probe {
    float x, y;

    // Takes four edges, not a corner and a size. The edges count as inside, so boxes that share
    // one join without a gap.
    bool Box(float left, float bottom, float right, float top) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
    /// The border, 3 wide, of a box.
    bool Frame(float left, float bottom, float right, float top) const {
        return Box(left, bottom, right, top) && !Box(left + 3, bottom + 3, right - 3, top - 3);
    }
    /// Through the points, with round ends and joints.
    bool Line(std::initializer_list<Vec2> points, float width = Stroke) const {
        // A point is inked within half the width of the nearest point on a segment, which is what
        // rounds the ends. The loop starts at the second point and looks back, so the list must
        // hold at least one; a single point draws nothing.
        const Vec2 self(x, y);
        for (const Vec2* to = points.begin() + 1; to != points.end(); ++to) {
            if (Distance(self, ClosestPointOnSegment(self, to[-1], *to)) <= width / 2) return true;
        }
        return false;
    }
    bool Ring(Vec2 center, float radius, float width = Stroke) const {
        // The width straddles the radius: 11 with the default stroke inks distances from 9.7 to
        // 12.3. A width of twice the radius fills the middle, so radius 2 and width 4 make a disc
        // of radius 4.
        return std::abs(Distance(Vec2(x, y), center) - radius) <= width / 2;
    }
    /// A triangle that points right, on the middle line.
    bool Wedge(float base, float tip, float spread) const {
        // The half height shrinks evenly to zero at the tip. Wedge(8, 25, 0.65f) reaches 0.65 * 17
        // = 11.05 above and below the middle at its base.
        return x >= base && x <= tip && std::abs(y - 16) <= spread * (tip - x);
    }
    /// An upright or level arrow whose barbs reach `barb` back and aside.
    bool Arrow(Vec2 tail, Vec2 tip, Vec2 barb, float width = Stroke) const {
        // The barbs start behind the tip and to both sides of the shaft. From (18, 16) to (30, 16)
        // with barb (5, 5) they end at (25, 21) and (25, 11). Tail and tip must differ, or there
        // is no direction to normalize.
        const Vec2 along = Normalized(tip - tail);
        const Vec2 back = tip - along * barb.x, aside = Vec2(-along.y, along.x) * barb.y;
        return Line({tail, tip}, width) || Line({back + aside, tip, back - aside}, width);
    }

    bool ArrowRight(float height) const { return Arrow({18, height}, {30, height}, {5, 5}); }
    // Body, cabin outline and two wheels stay below y = 23, which leaves the top of the grid to
    // the arrows that callers add.
    bool Car() const {
        return Box(3, 9, 23, 15) || Line({{5, 15}, {8, 21}, {18, 21}, {21, 15}}) || Ring({7, 7}, 2.6f, 2.8f) ||
               Ring({19, 7}, 2.6f, 2.8f);
    }
    bool Hand() const {
        return Box(10, 5, 24, 17) || Box(11, 15, 14, 28) || Box(15, 16, 18, 23) || Box(19, 16, 22, 22) ||
               Line({{5, 14}, {12, 7}}, 4);
    }
    // The short cross stroke is fixed in the lower left corner, so the grip has to start near (6,
    // 6) to meet it.
    bool Baton(Vec2 grip, Vec2 tip, float width) const { return Line({grip, tip}, width) || Line({{4, 8}, {8, 4}}, 3); }
};

// A kind of this group without a case of its own gets the plain arrow to the right.
bool DrivingPixel(HudActionIcon kind, const Probe& p) {
    using enum HudActionIcon;
    switch (kind) {
        case Brake:
            return p.Ring({16, 16}, 9) || p.Box(14.5f, 14, 17.5f, 23) || p.Box(14.5f, 9, 17.5f, 12) ||
                   p.Line({{3, 10}, {3, 22}}) || p.Line({{29, 10}, {29, 22}});
        case Handbrake:
            // The four boxes form a letter P: a stem and a bowl around a hole from (15, 17) to
            // (19, 20).
            return p.Ring({16, 16}, 11) || p.Box(12, 9, 15, 23) || p.Box(15, 20, 21, 23) || p.Box(19, 15, 22, 22) ||
                   p.Box(15, 14, 21, 17);
        case Recenter:
            return p.Frame(4, 5, 28, 22) || p.Ring({16, 13.5f}, 4) || p.Box(9, 22, 17, 25) ||
                   p.Line({{28, 23}, {28, 29}}) || p.Arrow({28, 29}, {21, 29}, {4, 3});
        case Horn:
            // The sloped part is the bell, which opens from a half height of 4 at x = 10 to 9.4 at
            // x = 22.
            return p.Box(4, 12, 11, 19) || p.Box(8, 5, 12, 12) ||
                   (p.x >= 10 && p.x <= 22 && std::abs(p.y - 15.5f) <= 0.45f * (p.x - 10) + 4) ||
                   p.Line({{26, 16}, {30, 16}}) || p.Line({{25, 24}, {29, 27}}) || p.Line({{25, 8}, {29, 5}});
        case Recover: return p.Car() || p.Arrow({7, 26}, {24, 26}, {4, 4});
        case EnterVehicle: return p.Car() || p.ArrowRight(26);
        case ExitVehicle: return p.Car() || p.Arrow({18, 26}, {4, 26}, {5, 4});
        case Reverse: return p.Arrow({26, 16}, {6, 16}, {8, 8});
        default: return p.ArrowRight(16);
    }
}

bool ViewPixel(HudActionIcon kind, const Probe& p) {
    using enum HudActionIcon;
    switch (kind) {
        case Tablet:
            // The screen is cut out of the body before the three bars are added, so the cut does
            // not erase them.
            return (p.Box(6, 3, 26, 29) && !p.Box(9, 7, 23, 26)) || p.Box(12, 21, 20, 23) || p.Box(12, 16, 20, 18) ||
                   p.Box(12, 11, 17, 13);
        case Pause: return p.Box(8, 5, 13, 27) || p.Box(19, 5, 24, 27);
        case Resume: return p.Wedge(8, 25, 0.65f);
        case Speed1: return p.Ring({16, 16}, 11) || p.Line({{16, 24}, {16, 16}, {23, 13}});
        case Speed3: return p.Wedge(3, 16, 0.75f) || p.Wedge(16, 29, 0.75f);
        case Speed5: return p.Wedge(1, 10, 0.8f) || p.Wedge(11, 20, 0.8f) || p.Wedge(21, 30, 0.8f);
        case Overview:
            // Line does not close itself, so the outline of the folded map repeats its first
            // point.
            return p.Line({{3, 6}, {3, 25}, {11, 28}, {21, 24}, {29, 28}, {29, 9}, {21, 5}, {11, 9}, {3, 6}}) ||
                   p.Line({{11, 9}, {11, 28}}) || p.Line({{21, 5}, {21, 24}});
        default:
            // An eye: a closed outline around a ring, for whatever else falls in this group.
            return p.Ring({16, 16}, 5) || p.Line({{3, 16}, {10, 23}, {22, 23}, {29, 16}, {22, 9}, {10, 9}, {3, 16}});
    }
}

bool WorkPixel(HudActionIcon kind, const Probe& p) {
    using enum HudActionIcon;
    switch (kind) {
        // These four share the minimap's glyphs, so a change there changes the buttons as well.
        // Both use the same grid, so the point passes through unscaled.
        case Cook: return MinimapGlyphPixel(MinimapIconKind::Kitchen, p.x, p.y);
        case Shop: return MinimapGlyphPixel(MinimapIconKind::Shop, p.x, p.y);
        case Warehouse: return MinimapGlyphPixel(MinimapIconKind::Warehouse, p.x, p.y);
        case Security: return MinimapGlyphPixel(MinimapIconKind::Security, p.x, p.y);
        case Stir:
            return p.Box(6, 4, 26, 15) || p.Box(3, 14, 29, 17) || p.Line({{13, 15}, {24, 29}}, 3.5f) ||
                   p.Line({{12, 28}, {5, 25}, {5, 20}}) || p.Line({{5, 25}, {10, 23}});
        case Clean:
            return p.Line({{13, 15}, {26, 28}}, 3.5f) || p.Line({{4, 5}, {13, 15}}, 3) ||
                   p.Line({{8, 3}, {16, 12}}, 3) || p.Line({{12, 2}, {19, 9}}, 3) ||
                   p.Line({{3, 6}, {12, 16}, {20, 9}}, 3);
        case Load: return p.Car() || p.Box(6, 13, 13, 20) || p.Arrow({27, 29}, {27, 17}, {4, 4});
        case Deliver: return p.Car() || p.ArrowRight(27) || p.Box(5, 13, 12, 19);
        case Drop: return p.Frame(4, 16, 27, 29) || p.Arrow({16, 16}, {16, 2}, {6, 6});
        case Pickup: return p.Frame(4, 3, 27, 16) || p.Arrow({16, 16}, {16, 30}, {6, 6});
        case Talk:
            return p.Frame(4, 10, 28, 27) || p.Line({{7, 10}, {7, 4}, {14, 10}}) || p.Box(9, 17, 11, 20) ||
                   p.Box(15, 17, 17, 20) || p.Box(21, 17, 23, 20);
        case News:
            return p.Frame(4, 3, 28, 29) || p.Box(9, 18, 15, 24) || p.Box(18, 22, 23, 24) || p.Box(18, 18, 23, 20) ||
                   p.Box(9, 13, 23, 15) || p.Box(9, 8, 23, 10);
        case Attack: return p.Baton({6, 6}, {27, 27}, 5);
        // StoreTool's picture has a level bar centred on (25, 9); the upright stroke through that
        // centre turns its minus into a plus.
        case EquipTool: return WorkPixel(StoreTool, p) || p.Line({{25, 5}, {25, 13}}, 2.8f);
        case StoreTool: return p.Baton({5, 5}, {24, 24}, 4.5f) || p.Line({{21, 9}, {29, 9}}, 2.8f);
        case Jump:
            // The ring is as wide as its diameter, which makes it a solid head.
            return p.Ring({11, 25}, 2, 4) || p.Line({{11, 20}, {11, 13}}, 3.4f) ||
                   p.Line({{5, 15}, {11, 19}, {16, 22}}, 3) || p.Line({{6, 7}, {11, 13}, {16, 8}}, 3) ||
                   p.Line({{4, 3}, {17, 3}}) || p.Arrow({24, 7}, {24, 28}, {5, 5}, 3);
        default: return p.Hand();
    }
}

}  // namespace

bool HudIconPixel(HudActionIcon kind, float x, float y) {
    // Depends on the order of HudActionIcon: the driving kinds end at Forward and the view kinds
    // at FirstPerson. A new kind must be declared within its own group, or it reaches a switch
    // without its case and gets that group's default picture.
    if (kind <= HudActionIcon::Forward) return DrivingPixel(kind, {x, y});
    return kind <= HudActionIcon::FirstPerson ? ViewPixel(kind, {x, y}) : WorkPixel(kind, {x, y});
}

bool MinimapGlyphPixel(MinimapIconKind kind, float x, float y) {
    using enum MinimapIconKind;
    const Probe p{x, y};
    switch (kind) {
        case School:
            // Door and windows are cut from the walls alone. The roof narrows from a half width of
            // 12.8 at y = 18 to a point at y = 26, so its eaves overhang the walls, whose half
            // width is 10.
            return (p.Box(6, 4, 26, 17) && !p.Box(13, 0, 19, 11) && !p.Box(8, 11, 11, 14) && !p.Box(22, 11, 24, 14)) ||
                   (y >= 18 && std::abs(x - 16) <= 1.6f * (26 - y)) || p.Box(23, 23, 25, 31) || p.Box(25, 27, 31, 31);
        case Shop:
            // The door's cut begins at 0, below the wall's foot at 4, so no sill is left. The
            // awning is added after the cuts.
            return (p.Box(6, 4, 26, 18) && !p.Box(13, 0, 19, 13) && !p.Box(8, 9, 11, 14) && !p.Box(22, 9, 24, 14)) ||
                   p.Box(3, 24, 29, 27) || p.Box(3, 19, 8, 24) || p.Box(11, 19, 16, 24) || p.Box(19, 19, 24, 24) ||
                   p.Box(27, 19, 29, 24);
        case Kitchen:
            return p.Box(6, 5, 26, 20) || p.Box(3, 22, 29, 25) || p.Box(13, 27, 19, 29) || p.Box(2, 12, 30, 17);
        case Warehouse: return p.Frame(4, 4, 28, 28) || p.Line({{6, 6}, {26, 26}}) || p.Line({{6, 26}, {26, 6}});
        case Office:
            return p.Box(5, 4, 27, 27) && !p.Box(13, 0, 19, 11) && !p.Box(8, 14, 12, 18) && !p.Box(20, 14, 24, 18) &&
                   !p.Box(8, 21, 12, 25) && !p.Box(20, 21, 24, 25);
        case Security:
            return p.Line({{5, 28}, {27, 28}, {26, 14}, {16, 3}, {6, 14}, {5, 28}}, 2.8f) ||
                   p.Box(14.5f, 12, 17.5f, 24);
    }
    // Reached by a value without a case, which is left blank.
    return false;
}

bool MinimapArrowPixel(float x, float y) {
    // `up` runs from -1 to 1 and `aside` is the distance from the middle line, so one test serves
    // both halves. The sides narrow to a tip at 0.92 and the notch cuts into the base, deepest in
    // the middle. The grid's centre is inked, while (16, 8) gives `up` = -0.5, below the notch's
    // -0.43, and stays clear.
    const float up = 2 * y / PictogramGrid - 1;
    const float aside = std::abs(2 * x / PictogramGrid - 1);
    const bool inNotch = up <= -0.6f * aside - 0.43f;
    return up > -0.72f && aside < (0.92f - up) * 0.42f && !inNotch;
}

}  // namespace lumora
