#include "ui/MapWidgets.h"

#include "control/GameController.h"
#include "engine/canvas/Painter.h"
#include "engine/render/Camera.h"
#include "text/PlayerTextMap.h"
#include "village/VillageWorld.h"

namespace lumora {

void MapLine::Draw(engine::Painter& painter) {
    const Rect& area = painter.Area();
    const auto local = [&](Vec2 point) { return Vec2(area.x + point.x, area.Max().y - point.y); };
    const auto stroke = [&](float grown, Color ink) {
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

Image& MapDot(Widget& parent, std::string name, Vec2 center, float diameter, Color color) {
    Image& dot = MapPiece(parent, std::move(name), Rect::Between(center - diameter / 2, center + diameter / 2), color);
    dot.shape = engine::Shape::Disc;
    return dot;
}

MapLine& AtlasLine(Widget& parent, Vec2 from, Vec2 to, Color color, float width) {
    MapLine& line = Stretch<MapLine>(parent, "AtlasLine");
    line.from = from;
    line.to = to;
    line.color = color;
    line.width = width;
    return line;
}

Image& MapArrow(GameUI& ui, Widget& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    Image& arrow = At<Image>(parent, std::move(name), Anchor::Center, position, size);
    ShowPicture(arrow, ui.MinimapArrow(), color).keepAspect = false;
    return arrow;
}

float OwnerHeading(const GameController& game) {
    const VillageWorld& world = game.World();
    return YawOf(game.InVehicle() ? world.Van().Forward() : world.Camera().Owner().Forward());
}

bool LevelOpen(const GameUI& ui, int level) {
    return level <= std::max(ui.State().ruloLevel, 1);
}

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
        case MinimapIconKind::Office: break;
    }
    return HudActionIcon::Summary;
}

std::string MapLocationShortStatus(const MapLocation& location, bool open) {
    return PlayerText::MapCopy::LocationShortStatus(open, location.schoolIndex >= 0, location.requiredLevel);
}

void BuildMapFacilityIcon(GameUI& ui, Widget& parent, const MapLocation& location, Vec2 corner, float side) {
    const bool open = LevelOpen(ui, location.requiredLevel);
    Image& tile = Panel(parent, {corner.x, corner.y, side, side}, ColorOf(open ? "2A485B" : "344350"));
    Named(Passive(tile), "FacilityIcon").cornerRadius = side / 5;
    ui.CenteredGlyph(tile, "Pictogram", MapFacilityGlyph(location), {0, 0}, 0.68f * side, Palette::AtlasMark(open));
}

}  // namespace lumora
