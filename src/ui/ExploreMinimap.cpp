/*
 * Keeps a north-up map centred on the owner, redrawing its picture only now and then and sliding
 * it under the view in between. On each shown frame Update makes one MapView from the player's
 * position and the range, so that picture, markers and scale bar agree. `drawn_` records what the
 * texture holds, and decides both when to redraw and how far to shift the picture. The markers are
 * separate widgets, placed anew on every such frame.
 */
#include "ui/ExploreMinimap.h"

#include "control/GameController.h"
#include "control/RouteGuidance.h"
#include "text/PlayerTextMap.h"
#include "ui/MapGround.h"
#include "ui/MapScreens.h"
#include "ui/MapWidgets.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

namespace HudCopy = PlayerText::HudCopy;

constexpr Vec2 PanelSize{244, 248};
constexpr float RoomAbove = 148;
constexpr float RoomBelow = 354;  // for the on-screen controls
constexpr float MinPanelScale = 0.35f;
constexpr Vec2 ViewSize = MinimapMarkerLayout::ViewSize;

constexpr float RedrawSeconds = 0.25f;
// On foot the picture has 256 / 320 = 0.8 pixels per metre, so 20 metres slide it by 16, within
// the spare (290 - 256) / 2 = 17 at each side. A longer distance or a shorter range needs a wider
// picture.
constexpr float RedrawDistance = 20;  // metres
constexpr float PixelsAcrossView = 256;
/// The picture reaches beyond the view by as much as it can slide, so that its edge never shows.
constexpr Vec2i PictureSize{290, 226};

/// In metres.
struct Range {
    float half;
    int scaleBar;
};
constexpr Range OnFoot{160, 50};
constexpr Range Driving{260, 100};

constexpr Color LockedMarker = ColorOf("9FAAA4");
constexpr MapStyle Style{.land = ColorOf("9BAE87"),
                         .water = ColorOf("6A9FAC"),
                         .roadCasing = ColorOf("777D6C"),
                         .road = ColorOf("DED9C2"),
                         .building = ColorOf("797D69"),
                         .buildingOutline = ColorOf("EEE7CA"),
                         .route = ColorOf("FFD36B"),
                         .routeCasing = ColorOf("8A5A14"),
                         .routeRadius = 2};

constexpr Color MarkerColor(MinimapIconKind kind) {
    if (kind == MinimapIconKind::School) return ColorOf("719CAF");
    return ColorOf(kind == MinimapIconKind::Shop ? "E2A16A" : "DAAD58");
}

}  // namespace

// `panel_`, `view_` and `terrain_` are each built inside the one before, so their order in the
// class matters. The terrain is sized so that 256 of its pixels span the width of the view.
ExploreMinimap::ExploreMinimap(GameUI& ui)
    : ui_(ui),
      ground_(ui.Get<MapGround>()),
      panel_(Hidden(At<Button>(ui.Hud(), "Minimap jelajah", Anchor::TopRight, {-24, -RoomAbove}, PanelSize))),
      view_(Box(panel_, "Peta lokal utara di atas", {12, 36, ViewSize.x, ViewSize.y})),
      terrain_(At<Image>(view_, "Jalan dan bangunan", Anchor::Center, {0, 0},
                         Vec2(PictureSize) * (ViewSize.x / PixelsAcrossView))),
      raster_(PictureSize.x, PictureSize.y),
      texture_(std::make_shared<engine::Texture>("Peta lokal ringan", PictureSize.x, PictureSize.y)) {
    ui.OnClick(Bg(panel_, Palette::SimulatorGlass), [&ui] { ShowRegionalAtlas(ui, 0); });
    view_.clips = true;
    ShowPicture(terrain_, texture_);

    for (const MapLocation& location : WorldMapNavigation::Locations(ui.Game().World().Site())) AddMarker(location);
    // Made after the loop, because it needs the final count: a marker's index in `markers_` is
    // also its index in the layout.
    layout_ = MinimapMarkerLayout(markers_.size());

    ControlImage(view_, "Posisi owner", {0, 0}, 27, Palette::OwnerDisc);
    arrow_ = MapArrow(ui, view_, "Arah pandang owner", {0, 0}, {19, 23}, Palette::White);
    BuildCaptions();
}

void ExploreMinimap::BuildCaptions() {
    using Palette::White;
    Named(ui_.Text(panel_, HudCopy::NearbyMap, 14, {13, 8, 168, 24}, White, Bold, Align::Left), "PETA SEKITAR");
    Named(ui_.Text(panel_, "↗", 20, {202, 6, 30, 26}, ColorOf("F6B632"), Bold, Align::Right), "ATLAS");

    Image& compass = ControlImage(panel_, "Kompas utara", {46, 76}, 24, Palette::ControlFace);
    ui_.Text(compass, HudCopy::North, 13, {0, 0, 24, 24}, White, Bold, Align::Center);

    ui_.Text(panel_, HudCopy::MapLegend, 12, {12, 204, 225, 20}, White, Regular, Align::Left);
    scaleBar_ = MapPiece(panel_, "Skala peta", {13, 236, 0, 2}, Palette::Paper);
    scaleText_ = Named(ui_.Text(panel_, "", 12, {0, 224, 58, 21}, White, Regular, Align::Left), "Jarak skala");
    Named(ui_.Text(panel_, HudCopy::LockedMapLegend, 12, {118, 224, 114, 21}, Palette::SimulatorMuted, Regular,
                   Align::Right),
          "Abu: terkunci");
}

void ExploreMinimap::AddMarker(const MapLocation& location) {
    const MinimapIconKind kind = KindOf(location);
    Button& root =
        At<Button>(view_, "Lokasi peta " + location.id, Anchor::Center, {0, 0}, Vec2(MinimapMarkerLayout::MarkerSide));
    root.color = Colors::Clear;
    ControlImage(root, "Penanda bangunan", {0, 0}, 26, ColorOf("173B31"));
    Image& disc = ControlImage(root, "Warna lokasi", {0, 0}, 23, MarkerColor(kind));
    ShowPicture(At<Image>(root, "Ikon lokasi", Anchor::Center, {0, 0}, Vec2(18)), ui_.MinimapGlyph(kind),
                ColorOf("102E26"));

    root.face = disc;
    ui_.OnClick(root, [&ui = ui_, id = location.id] { ShowMapLocation(ui, id); });
    markers_.push_back({location.position, location.requiredLevel, disc.color, root, disc});
}

void ExploreMinimap::Update(float seconds) {
    const GameController& game = ui_.Game();
    const bool wasShown = panel_.ActiveSelf();
    panel_.SetActive(game.Started() && !game.Overview() && !ui_.ModalOpen());
    if (!panel_.ActiveSelf()) return;
    // The height left after both reserves sets the scale: a root 626 high leaves 124 of the 248
    // wanted, so 0.5. From 750 up the panel has its full size, and below about 589 it stays at
    // 0.35.
    panel_.scale = Vec2(Clamp((ui_.Root().Extent().y - RoomAbove - RoomBelow) / PanelSize.y, MinPanelScale, 1));

    const Range range = game.InVehicle() ? Driving : OnFoot;
    const MapView view{game.World().Player().Position(), ViewSize.x / (2 * range.half)};
    sinceRedraw_ += seconds;
    UpdatePicture(view.center, range.half, !wasShown || sinceRedraw_ >= RedrawSeconds);
    // Has to follow UpdatePicture, which may have changed `drawn_.center`; with the old centre a
    // new picture would sit out of place for a frame.
    terrain_.position = view.Offset(drawn_.center);
    arrow_->rotation = -OwnerHeading(game);
    UpdateMarkers(view, range.half);
    ShowScale(range.scaleBar, view.scale);
}

void ExploreMinimap::UpdatePicture(Vec3 center, float halfRange, bool due) {
    const RouteGuidance& navigation = ui_.Game().Navigation();
    const float scale = PixelsAcrossView / (2 * halfRange);
    // Centred on a whole pixel, each picture matches the one before, so that nothing shimmers when it takes over.
    const Drawing wanted{glm::round(Flat(center) * scale) / scale, halfRange, navigation.NavigationRevision()};
    // These changes do not wait for the timer. The initial `halfRange` of 0 matches neither range,
    // so the first shown frame draws a picture.
    const bool stale = halfRange != drawn_.halfRange || wanted.routeRevision != drawn_.routeRevision ||
                       FlatDistance(center, drawn_.center) > RedrawDistance;
    if (!due && !stale) return;

    sinceRedraw_ = 0;
    // An owner who stands still, or moves too little to reach another whole pixel (1.25 metres on
    // foot), yields the same rounded centre, and the drawing and upload are spared. The timer is
    // reset even so, so the next timed try waits its full turn.
    if (wanted == drawn_) return;
    drawn_ = wanted;
    ground_.Draw(raster_, {drawn_.center, scale}, Style, navigation.NavigationRoute());
    texture_->SetPixels(raster_.Picture().pixels);
}

void ExploreMinimap::UpdateMarkers(const MapView& view, float halfRange) {
    // `markedView_` dates from the last shown frame, so the distance is one frame's step, or the
    // whole way covered while the map was hidden. More than 80 metres on foot or 130 in the van
    // counts as a jump, and the layout starts over.
    if (view.scale != markedView_.scale || Distance(view.center, markedView_.center) > halfRange / 2) layout_.Reset();
    markedView_ = view;

    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const Marker& marker = markers_[i];
        const std::optional<Vec2> position = layout_.Place(i, view.Offset(marker.position));
        marker.root.SetActive(position.has_value());
        if (!position) continue;
        marker.root.position = *position;
        // The marker keeps its own colour, so the disc can return from grey once its level is
        // open.
        marker.disc.color = LevelOpen(ui_, marker.requiredLevel) ? marker.color : LockedMarker;
    }
}

void ExploreMinimap::ShowScale(int meters, float unitsPerMeter) {
    scaleBar_->size.x = static_cast<float>(meters) * unitsPerMeter;
    // The bar starts at x 13, so the text's box begins 7 units after its end.
    scaleText_->position.x = scaleBar_->size.x + 20;
    scaleText_->SetText(HudCopy::Meters(meters));
}

}  // namespace lumora
