/*
 * Paints a rounded tile in the badge's colour and lays a small cream drawing of a place on it.
 * Draw builds a Pen, whose constructor paints the tile, and then passes it to the routine chosen
 * by `kind`. Those routines give shapes in grid units, which the pen turns into painter
 * coordinates, so a drawing scales with its badge. Later shapes cover earlier ones, so the order
 * of calls matters.
 */
#include "ui/FacilityBadge.h"

#include "engine/canvas/Painter.h"
#include "ui/Palette.h"

namespace lumora {
namespace {

constexpr float Grid = 42;
constexpr float CornerRadius = 9;
constexpr float StrokeWidth = 3;
constexpr Color Cream = ColorOf("FFF9E8");

/// Draws on a square of `Grid` units, y downward.
class Pen {
public:
    // The unit comes from the width alone, so the area is taken to be square: at 84 wide a unit is
    // 2 and the corner radius 18.
    Pen(engine::Painter& painter, Color tile) : painter_(painter), tile_(tile), unit_(painter.Area().width / Grid) {
        painter.RoundedRectangle(painter.Snapped(painter.Area()), CornerRadius * unit_, tile);
    }

    void Solid(std::initializer_list<Rect> boxes) { Fill(boxes, Cream); }
    // Erases nothing: the boxes are painted in the tile's colour, so they must come after the
    // solid shape they open.
    void CutOut(std::initializer_list<Rect> boxes) { Fill(boxes, tile_); }

    void Stroke(std::initializer_list<Vec2> points) {
        const Vec2* previous = nullptr;
        for (const Vec2& point : points) {
            // A disc as wide as the line rounds the ends and fills the notch where two segments
            // meet.
            painter_.Disc(Local(point), StrokeWidth * unit_ / 2, Cream);
            if (previous) painter_.Line(Local(*previous), Local(point), StrokeWidth * unit_, Cream);
            previous = &point;
        }
    }

private:
    // Flips y, because the grid counts downward while the painter's area counts upward from Min().
    Vec2 Local(Vec2 point) const { return painter_.Area().Min() + Vec2(point.x, Grid - point.y) * unit_; }

    void Fill(std::initializer_list<Rect> boxes, Color color) {
        for (const Rect& box : boxes) {
            // The largest y is the box's bottom edge: {9, 23, 10, 10} ends at 33, so it starts 42
            // - 33 = 9 units above the tile's bottom.
            const Vec2 lowerLeft = Local({box.x, box.Max().y});
            painter_.Rectangle(painter_.Snapped(Rect::Between(lowerLeft, lowerLeft + box.Size() * unit_)), color);
        }
    }

    engine::Painter& painter_;
    Color tile_;
    float unit_;
};

void DrawBoxes(Pen& pen) {
    pen.Solid({{9, 23, 10, 10}, {23, 23, 10, 10}, {16, 10, 10, 10}});
    pen.CutOut({{13, 24, 2, 6}, {27, 24, 2, 6}});  // seams
}

void DrawPot(Pen& pen) {
    pen.Solid({{10, 19, 22, 13}, {8, 15, 26, 3}});
    pen.Solid({{18, 11, 6, 3}, {6, 22, 5, 4}, {31, 22, 5, 4}});  // handles
}

void DrawShield(Pen& pen) {
    // The first point is repeated at the end to close the outline.
    pen.Stroke({{11, 12}, {31, 12}, {29, 27}, {21, 33}, {13, 27}, {11, 12}});
    pen.Solid({{19, 16, 4, 11}});
}

void DrawWalls(Pen& pen) {
    pen.Solid({{10, 18, 23, 15}});
    pen.CutOut({{19, 25, 6, 8}, {13, 21, 4, 4}, {27, 21, 3, 4}});  // door and windows
}

void DrawShop(Pen& pen) {
    DrawWalls(pen);
    pen.Solid({{7, 11, 28, 5}});  // the awning, and its stripes
    pen.CutOut({{9, 11, 3, 5}, {16, 11, 3, 5}, {23, 11, 3, 5}, {30, 11, 3, 5}});
}

void DrawHouse(Pen& pen) {
    DrawWalls(pen);
    pen.Stroke({{8, 17}, {21, 9}, {35, 17}});
}

}  // namespace

void FacilityBadge::Draw(engine::Painter& painter) {
    Pen pen(painter, ShownColor());
    switch (kind) {
        case MinimapIconKind::Warehouse: return DrawBoxes(pen);
        case MinimapIconKind::Kitchen: return DrawPot(pen);
        case MinimapIconKind::Security: return DrawShield(pen);
        case MinimapIconKind::Shop: return DrawShop(pen);
        // These two share the house, so the drawing alone does not tell them apart.
        case MinimapIconKind::School:
        case MinimapIconKind::Office: return DrawHouse(pen);
    }
}

Color MapLocationColor(MinimapIconKind kind) {
    switch (kind) {
        case MinimapIconKind::School: return ColorOf("6C789B");
        case MinimapIconKind::Shop: return ColorOf("AA7845");
        case MinimapIconKind::Warehouse: return ColorOf("847556");
        case MinimapIconKind::Security: return ColorOf("5C7790");
        case MinimapIconKind::Kitchen:
        case MinimapIconKind::Office: break;
    }
    return Palette::Green;
}

}  // namespace lumora
