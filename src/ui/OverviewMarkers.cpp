/*
 * Floats a clickable card over every map location in the overview and ties it to its place with a
 * line. The constructor builds the markers once; Update then projects each place to the screen,
 * lays out card and line, and refreshes whether the place is open. Cards are placed in turn, and
 * the boxes taken so far in the same pass are handed to the next placement, so the order of the
 * markers matters. Outside the overview both layers are switched off and no layout is done.
 */
#include "ui/OverviewMarkers.h"

#include "control/GameController.h"
#include "engine/render/Camera.h"
#include "ui/FacilityBadge.h"
#include "ui/MapPlacement.h"
#include "ui/MapScreens.h"
#include "village/VillageWorld.h"
#include "world/VisualTypography.h"

namespace lumora {
namespace {

constexpr float AnchorHeight = 4;  // metres

/// Right of the HUD's left column, below its top rows and above its buttons.
Rect CardBounds(Vec2 layer) {
    // A layer of 1920 by 1080 leaves x from 390 to 1890 and y from 300 to 950. On a small layer
    // the area stays at least one card large, even if it then runs past the edge.
    return {390, 300, std::max(MapCardSize.x, layer.x - 420), std::max(MapCardSize.y, layer.y - 430)};
}

}  // namespace

OverviewMarkers::OverviewMarkers(GameUI& ui)
    : ui_(ui),
      connectors_(Hidden(Stretch(ui.Hud(), "OverviewConnectors"))),
      layer_(Hidden(Stretch(ui.Hud(), "OverviewMapLocations"))) {
    connectors_.SetAsFirstSibling();
    for (MapLocation& location : WorldMapNavigation::Locations(ui.Game().World().Site())) {
        markers_.push_back(BuildMarker(std::move(location)));
    }
    occupied_.reserve(markers_.size());
}

OverviewMarkers::Marker OverviewMarkers::BuildMarker(MapLocation location) {
    MapLine& connector = AtlasLine(connectors_, {0, 0}, {0, 0}, {0.97f, 0.96f, 0.82f, 0.8f});
    Named(connector, "OverviewConnector-" + location.id).startDot = 9;
    connector.outline = engine::Effect{Palette::Ink.WithAlpha(0.6f), {1, 1}};

    Button& card = Box<Button>(layer_, "OverviewLocation-" + location.id, Rect::Between({0, 0}, MapCardSize));
    // The handler keeps its own copy of the id, because the location is moved into the marker
    // below.
    ui_.OnClick(Bg(card, Palette::Paper), [&ui = ui_, id = location.id] { ShowMapLocation(ui, id); });
    VisualTypography::ButtonDepth(card);
    FacilityBadge& icon = Box<FacilityBadge>(card, "FacilityIcon", {4, 4, 42, 42});
    icon.kind = KindOf(location);

    Label& label = ui_.Text(card, location.label, 13, {54, 3, 111, 28}, Palette::Ink, Bold, Align::Left);
    Label& status = ui_.Text(card, "", 10, {54, 31, 111, 15});
    Named(label, "LocationLabel").bestFitFrom = 11;
    Named(status, "LocationService");
    // On their light card they need none of the HUD's shadows.
    label.shadow = status.shadow = std::nullopt;
    return {std::move(location), connector, card, icon, status, std::nullopt};
}

void OverviewMarkers::Update(float) {
    layer_.SetActive(ui_.Game().Playing() && ui_.Game().Overview());
    connectors_.SetActive(layer_.ActiveSelf());
    if (!layer_.ActiveSelf()) return;

    const Rect bounds = CardBounds(layer_.Extent());
    occupied_.clear();
    for (Marker& marker : markers_) {
        const std::optional<Vec2> anchor = AnchorOf(marker.location);
        marker.card.SetActive(anchor.has_value());
        marker.connector.SetActive(anchor.has_value());
        if (!anchor) continue;

        // The box is worked out before the list grows, so a card is weighed against the earlier
        // ones and not against itself.
        const Rect box = occupied_.emplace_back(MapLabelRect(*anchor, bounds, occupied_));
        marker.card.Place(box);
        marker.connector.from = *anchor;
        marker.connector.to = NearestMapCardPoint(box, *anchor);
        ShowService(marker);
    }
}

void OverviewMarkers::ShowService(Marker& marker) const {
    const bool open = LevelOpen(ui_, marker.location.requiredLevel);
    // An empty `shownOpen` equals neither true nor false, so the first call paints; later calls go
    // on only when the state flips.
    if (marker.shownOpen == open) return;
    marker.shownOpen = open;
    marker.card.color = open ? Color{0.98f, 0.96f, 0.88f, 0.98f} : Color{0.84f, 0.86f, 0.81f, 0.96f};
    marker.icon.color = open ? MapLocationColor(KindOf(marker.location)) : Palette::Muted;
    marker.status.SetText(MapLocationShortStatus(marker.location, open));
    marker.status.color = open ? Palette::Green : Palette::Muted;
}

std::optional<Vec2> OverviewMarkers::AnchorOf(const MapLocation& location) const {
    const engine::Camera& camera = ui_.Game().World().Camera();
    const Vec3 point = camera.WorldToScreenPoint(location.position + Axis::Up * AnchorHeight);
    // A point behind the camera can still project inside the screen, so its depth is tested too.
    if (point.z <= 0 || !camera.ScreenRect().Contains(Vec2(point))) return std::nullopt;

    const engine::WidgetFrame frame = layer_.Frame();
    const Vec2 local = frame.ToLocal(Vec2(point));
    // Turns y from up to down: in a frame from (-960, -540) to (960, 540), local (100, 200)
    // becomes (1060, 340).
    return Vec2(local.x - frame.rect.x, frame.rect.Max().y - local.y);
}

}  // namespace lumora
