/*
 * Builds the pieces that maps are put together from, and decides how a place is marked on them.
 * The builders take points in the parent's coordinates with y down, while drawing happens in the
 * painter's area with y up, so the line flips its points when it draws. The mark of a place
 * follows from its school index, its id and the level it requires: one function sorts it into a
 * kind, another turns the kind into a glyph, and the tile takes its colours from whether the level
 * is open.
 */
#include "ui/MapWidgets.h"

#include <array>
#include <cmath>

#include "control/GameController.h"
#include "engine/canvas/Painter.h"
#include "engine/render/Camera.h"
#include "text/PlayerTextMap.h"
#include "village/VillageWorld.h"

namespace lumora {

// Strokes the whole figure twice when there is an outline, the wider one first, so that only its
// rim shows around the second. Only the x of the outline's offset counts, as the rim's thickness.
void MapLine::Draw(engine::Painter& painter) {
    const Rect& area = painter.Area();
    // Flips y: in an area whose y runs from 0 to 100, a point 10 below the top lands at 90.
    const auto local = [&](Vec2 point) { return Vec2(area.x + point.x, area.Max().y - point.y); };
    // `grown` is added on every side, so a width of 2 with a rim of 1 is stroked 4 wide, and the
    // dot's radius grows by 1.
    const auto stroke = [&](float grown, Color ink) {
        // A line without length is skipped, but its dot is still drawn.
        if (from != to) painter.Line(local(from), local(to), width + 2 * grown, ink);
        if (startDot > 0) painter.Disc(local(from), startDot / 2 + grown, ink);
    };
    if (outline) stroke(outline->offset.x, ShownColor(*outline));
    stroke(0, ShownColor());
}

Image& MapPiece(Widget& parent, std::string name, const Rect& box, Color color) {
    Image& piece = Box<Image>(parent, std::move(name), box);
    piece.color = color;
    return Passive(piece);
}

// The box is centred on the point: a diameter of 8 around (50, 50) covers 46 to 54 both ways.
Image& MapDot(Widget& parent, std::string name, Vec2 center, float diameter, Color color) {
    Image& dot = MapPiece(parent, std::move(name), Rect::Between(center - diameter / 2, center + diameter / 2), color);
    dot.shape = engine::Shape::Disc;
    return dot;
}

// The widget is stretched over the parent, so `from` and `to` can stay in the parent's
// coordinates.
MapLine& AtlasLine(Widget& parent, Vec2 from, Vec2 to, Color color, float width) {
    MapLine& line = Stretch<MapLine>(parent, "AtlasLine");
    line.from = from;
    line.to = to;
    line.color = color;
    line.width = width;
    return line;
}

namespace {

/// The arrow's sprite on a short shaft that leaves the notch in its base, both ringed by a pixel of the owner's disc.
/// Alone, the notch's two barbs read as the tip at a glance, above all on a slant; with a tail behind them they do
/// not, and the ring keeps the outline where white meets the light map beyond the disc.
class TailedArrow final : public Image {
    void Draw(engine::Painter& painter) override {
        const Color ink = ShownColor();
        const Rect& area = painter.Area();
        const Vec2 middle = area.Center(), half = area.Size() / 2.f;
        // In shares of the half size, y up: from inside the notch to a little past the base.
        std::array<Vec2, 4> shaft{Vec2(-0.2f, -0.3f), Vec2(0.2f, -0.3f), Vec2(0.2f, -1.1f), Vec2(-0.2f, -1.1f)};
        // In a box of 28 by 34 the half size is (14, 17), so the shaft is 5.6 wide and runs from
        // 5.1 to 18.7 below the middle, 1.7 past the base.
        for (Vec2& corner : shaft) corner = middle + corner * half;

        // The ring takes the arrow's alpha, so both fade together.
        const Color ring = Palette::OwnerDisc.WithAlpha(ink.a);
        const float pixel = 1 / painter.PixelsPerUnit();
        // Eight copies, each a pixel off in steps of 45 degrees, make the ring. They have to be
        // drawn before the white shapes, which cover all but the rim.
        for (int step = 0; step < 8; ++step) {
            const Vec2 by = pixel * Vec2(std::cos(step * Pi / 4), std::sin(step * Pi / 4));
            const Rect moved = Rect::Between(area.Min() + by, area.Max() + by);
            painter.Rectangle(moved, engine::Paint(ring, picture, moved));
            std::array<Vec2, 4> ringed = shaft;
            for (Vec2& corner : ringed) corner += by;
            painter.Convex(ringed, ring);
        }
        painter.Convex(shaft, ink);
        Image::Draw(painter);
    }
};

}  // namespace

Image& MapArrow(GameUI& ui, Widget& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    Image& arrow = At<TailedArrow>(parent, std::move(name), Anchor::Center, position, size);
    ShowPicture(arrow, ui.MinimapArrow(), color).keepAspect = false;
    return arrow;
}

float OwnerHeading(const GameController& game) {
    const VillageWorld& world = game.World();
    return YawOf(game.InVehicle() ? world.Van().Forward() : world.Camera().Owner().Forward());
}

// A kitchen level of 0 counts as 1, so services of level 1 are open from the start.
bool LevelOpen(const GameUI& ui, int level) {
    return level <= std::max(ui.State().ruloLevel, 1);
}

// The school index is tested before the id, so a school's id never matters. An id that is not
// listed here ends up as the kitchen.
MinimapIconKind KindOf(const MapLocation& location) {
    using enum MinimapIconKind;
    if (location.schoolIndex >= 0) return School;
    if (location.id == "shop") return Shop;
    if (location.id == "warehouse") return Warehouse;
    if (location.id == "office") return Office;
    return location.id == "security" ? Security : Kitchen;
}

HudActionIcon MapFacilityGlyph(const MapLocation& location) {
    switch (KindOf(location)) {
        case MinimapIconKind::School: return HudActionIcon::Guide;
        case MinimapIconKind::Warehouse: return HudActionIcon::Warehouse;
        case MinimapIconKind::Shop: return HudActionIcon::Shop;
        case MinimapIconKind::Security: return HudActionIcon::Security;
        case MinimapIconKind::Kitchen: return HudActionIcon::Cook;
        // The office leaves the switch and gets the summary glyph below.
        case MinimapIconKind::Office: break;
    }
    return HudActionIcon::Summary;
}

std::string MapLocationShortStatus(const MapLocation& location, bool open) {
    return PlayerText::MapCopy::LocationShortStatus(open, location.schoolIndex >= 0, location.requiredLevel);
}

// Sizes follow the side: a tile of 50 has corners of radius 10 and a glyph of 34.
void BuildMapFacilityIcon(GameUI& ui, Widget& parent, const MapLocation& location, Vec2 corner, float side) {
    const bool open = LevelOpen(ui, location.requiredLevel);
    Image& tile = Panel(parent, {corner.x, corner.y, side, side}, ColorOf(open ? "2A485B" : "344350"));
    Named(Passive(tile), "FacilityIcon").cornerRadius = side / 5;
    ui.CenteredGlyph(tile, "Pictogram", MapFacilityGlyph(location), {0, 0}, 0.68f * side, Palette::AtlasMark(open));
}

}  // namespace lumora
