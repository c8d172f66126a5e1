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
constexpr float BelowTopRows = 220;
/// Kept free of cards, so that the places, the owner and the van stay in sight: half sides in canvas units.
constexpr Vec2 PlaceRoom{30, 30};
constexpr Vec2 OwnerRoom{28, 28};
constexpr Vec2 DistrictNameRoom{115, 18};  // about the size at which a district's board is seen

/// Right of the HUD's left column, below its top rows and the map's zoom bar, and above its buttons.
Rect CardBounds(Vec2 layer) {
    return {390, BelowTopRows, std::max(MapCardSize.x, layer.x - 420),
            std::max(MapCardSize.y, layer.y - BelowTopRows - 130)};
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
    occupied_.reserve(2 * markers_.size() + 2);
}

OverviewMarkers::Marker OverviewMarkers::BuildMarker(MapLocation location) {
    MapLine& connector = AtlasLine(connectors_, {0, 0}, {0, 0}, {0.97f, 0.96f, 0.82f, 0.8f});
    Named(connector, "OverviewConnector-" + location.id).startDot = 9;
    connector.outline = engine::Effect{Palette::Ink.WithAlpha(0.6f), {1, 1}};

    Button& card = Box<Button>(layer_, "OverviewLocation-" + location.id, Rect::Between({0, 0}, MapCardSize));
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
    const auto keepFree = [&](Vec3 world, Vec2 room) {
        if (const std::optional<Vec2> point = ScreenPointOf(world))
            occupied_.push_back(Rect::Between(*point - room, *point + room));
    };
    const VillageWorld& world = ui_.Game().World();
    keepFree(world.Player().Position(), OwnerRoom);
    keepFree(world.Van().Position(), OwnerRoom);
    for (const Marker& marker : markers_) keepFree(marker.location.position + Axis::Up * AnchorHeight, PlaceRoom);
    for (const engine::NodeRef& board : world.Site().kit.MapLabels()) {
        if (board->ActiveSelf() && board->Name().starts_with("Papan DISTRIK"))
            keepFree(board->Position(), DistrictNameRoom);
    }

    for (Marker& marker : markers_) {
        const std::optional<Vec2> anchor = ScreenPointOf(marker.location.position + Axis::Up * AnchorHeight);
        marker.card.SetActive(anchor.has_value());
        marker.connector.SetActive(anchor.has_value());
        if (!anchor) continue;

        const Rect box = occupied_.emplace_back(MapLabelRect(*anchor, bounds, occupied_));
        marker.card.Place(box);
        marker.connector.from = *anchor;
        marker.connector.to = NearestMapCardPoint(box, *anchor);
        ShowService(marker);
    }
}

void OverviewMarkers::ShowService(Marker& marker) const {
    const bool open = LevelOpen(ui_, marker.location.requiredLevel);
    if (marker.shownOpen == open) return;
    marker.shownOpen = open;
    marker.card.color = open ? Color{0.98f, 0.96f, 0.88f, 0.98f} : Color{0.84f, 0.86f, 0.81f, 0.96f};
    marker.icon.color = open ? MapLocationColor(KindOf(marker.location)) : Palette::Muted;
    marker.status.SetText(MapLocationShortStatus(marker.location, open));
    marker.status.color = open ? Palette::Green : Palette::Muted;
}

std::optional<Vec2> OverviewMarkers::ScreenPointOf(Vec3 world) const {
    const engine::Camera& camera = ui_.Game().World().Camera();
    const Vec3 point = camera.WorldToScreenPoint(world);
    if (point.z <= 0 || !camera.ScreenRect().Contains(Vec2(point))) return std::nullopt;

    const engine::WidgetFrame frame = layer_.Frame();
    const Vec2 local = frame.ToLocal(Vec2(point));
    return Vec2(local.x - frame.rect.x, frame.rect.Max().y - local.y);
}

}  // namespace lumora
