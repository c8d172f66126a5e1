/*
 * Builds two modal pages: the map of one town with a card for each of its places, and the map of
 * the whole region with a card for each town. AtlasMap draws the ground, turns world positions
 * into map pixels and keeps a list of occupied boxes, which the placement of each new card takes
 * into account. Whatever cards must avoid therefore has to enter that list before the first Pin.
 * The pages lead to each other through their buttons, and each visit builds its page anew.
 */
#include <fmt/format.h>

#include "control/CameraRig.h"
#include "control/GameController.h"
#include "control/RouteGuidance.h"
#include "region/DeliveryRegions.h"
#include "tablet/OwnerPages.h"
#include "text/PlayerTextMap.h"
#include "ui/MapGround.h"
#include "ui/MapPlacement.h"
#include "ui/MapScreens.h"
#include "ui/MapWidgets.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

using Palette::AtlasAmber, Palette::AtlasCard, Palette::AtlasMark, Palette::AtlasMuted, Palette::AtlasStatus,
    Palette::AtlasText;
namespace MapCopy = PlayerText::MapCopy;
using DeliveryRegions::MaxLevel;

constexpr int AtlasWidth = 866;
constexpr int AtlasHeight = 398;
constexpr float PageHeight = 780;
constexpr float RegionSpan = 4200;  // metres from the map's bottom to its top

// Cards end at y 365, which leaves 33 pixels free at the bottom but only 12 at the other edges.
constexpr Rect CardBounds{12, 12, 842, 353};
constexpr Rect CompassBox{811, 12, 42, 60};
// A player within 8 pixels of the map's edge counts as off the map.
constexpr Rect PlayerBounds{8, 8, AtlasWidth - 16, AtlasHeight - 16};  // edges included
constexpr Vec2 PlayerLabelSize{94, 24};
// Written as maximum minus minimum because a Rect holds a size. A corner at the far limit (763,
// 364) puts the label's end at (857, 388), still on the map.
constexpr Rect PlayerLabelBounds{9, 9, 763 - 9, 364 - 9};  // where the label's corner may lie
/// Where the label keeps cards off, round the dot and the label under it, before clamping.
constexpr Rect PlayerLabelRoom{-47, -9, 94, 40};
// At the far limit the room ends at (861, 394), also inside the map.
constexpr Rect PlayerLabelRoomBounds{5, 5, 767 - 5, 354 - 5};  // where that room's corner may lie
constexpr float AnchorDiameter = 8;

constexpr Color ChosenTown = ColorOf("315171");
constexpr Color Leader{0.76f, 0.83f, 0.87f, 0.76f};
/// Keeps dots and lines readable where they lie on a road.
constexpr engine::Effect Rim{Palette::AtlasSurface, {1.5f, 1.5f}};
constexpr MapStyle Style{.land = ColorOf("233B42"),
                         .water = ColorOf("173A50"),
                         .roadCasing = ColorOf("3E5358"),
                         .road = ColorOf("91A4A4"),
                         .building = ColorOf("3D525B"),
                         .buildingOutline = ColorOf("637983"),
                         .route = AtlasAmber,
                         .routeCasing = std::nullopt,  // its roads are wider than the route
                         .routeRadius = 2};

/// How much of the ground a town's views take in, in metres.
struct TownFraming {
    // The height sets the scale: 370 metres on 398 pixels is about 1.08 pixels a metre, which
    // makes the map about 805 metres wide.
    float span;  // from the map's bottom to its top
    int scaleBar;
    float overviewSize;
};
constexpr TownFraming Village{370, 100, 165};
constexpr TownFraming District{270, 50, 125};

/// The map of a page while it is built: the picture, and the room that is left on it for cards.
class AtlasMap {
public:
    // The layer of lines is created before that of the cards, so that lines run beneath cards. The
    // player and the compass are built here, which puts them on the occupied list before a caller
    // can pin anything.
    AtlasMap(GameUI& ui, Widget& page, std::string name, Vec3 center, float span)
        : ui_(ui),
          view_{center, AtlasHeight / span},
          map_(UtilityCard(page, std::move(name), {35, 184, AtlasWidth, AtlasHeight})),
          leaders_(Stretch(map_, "AtlasLeaders")),
          cards_(Stretch(map_, "AtlasCards")) {
        // A spot may project outside the map; its dot and line are cut at the edge instead of
        // running over the page.
        leaders_.clips = true;
        BuildTerrain();
        BuildPlayer();
        BuildCompass();
    }

    /// Marks a spot, and returns the box of the card that a line leads to from it.
    Rect Pin(Vec3 position, std::string name, bool open) {
        const Vec2 anchor = Project(position);
        // The search runs before its result is appended, so a card never has to avoid itself. The
        // box is copied because a later addition may move the vector's contents.
        const Rect card = occupied_.emplace_back(MapLabelRect(anchor, CardBounds, occupied_));
        MapLine& leader = AtlasLine(leaders_, anchor, NearestMapCardPoint(card, anchor), Leader);
        leader.outline = Rim;
        // Puts the line under all dots in this layer, those of earlier pins included.
        leader.SetAsFirstSibling();
        MapDot(leaders_, std::move(name), anchor, AnchorDiameter, AtlasMark(open)).outline = Rim;
        return card;
    }

    /// Keeps cards off a spot that is yet to be pinned.
    void Reserve(Vec3 position) {
        // Takes a square of 8 by 8 pixels round the spot. Reserve every spot before pinning the
        // first, or an early card may settle on a spot that comes later.
        const Vec2 anchor = Project(position);
        occupied_.push_back(Rect::Between(anchor - AnchorDiameter / 2, anchor + AnchorDiameter / 2));
    }

    Widget& Cards() const { return cards_; }

    void BuildScaleBar(int meters) {
        // At 370 metres of height, 100 metres come to about 107.6 pixels. The backing adds 9
        // pixels on either side of the bar.
        const float length = view_.scale * static_cast<float>(meters);
        // Call this before pinning: the backing reaches from y 354 to 391, and cards may go down
        // to 365. The reference holds only until the list grows again, which does not happen in
        // this method.
        const Rect& backing = occupied_.emplace_back(Rect{13, 354, length + 18, 37});
        Named(Passive(Panel(map_, backing, {0.08f, 0.14f, 0.22f, 0.94f})), "ScaleBacking").cornerRadius = 6;
        MapPiece(map_, "ScaleBar", {22, 382, length, 2}, AtlasText);
        ui_.Text(map_, PlayerText::HudCopy::Meters(meters), 11, {25, 358, 89, 22}, AtlasText, Bold, Align::Left);
    }

private:
    // World offsets count upward and map pixels downward, hence the flipped y. An offset of (10,
    // 20) pixels lands at (443, 179), as the map's centre is (433, 199).
    Vec2 Project(Vec3 world) const { return Vec2(AtlasWidth, AtlasHeight) / 2.f + view_.Offset(world) * Vec2(1, -1); }

    void BuildTerrain() {
        MapRaster raster(AtlasWidth, AtlasHeight);
        // The route is painted into the picture, so the map shows it as it was when the page was
        // built.
        ui_.Get<MapGround>().Draw(raster, view_, Style, ui_.Game().Navigation().NavigationRoute());
        Image& terrain = Passive(Bg(Stretch<Image>(map_, "AtlasTerrain"), Palette::White));
        terrain.picture = std::make_shared<engine::Texture>("Town atlas", raster.Picture());
        // The picture is added after the layers of lines and cards and would cover them if it
        // stayed last.
        terrain.SetAsFirstSibling();
    }

    void BuildPlayer() {
        const Vec2 point = Project(ui_.Game().World().Player().Position());
        // Off the map there is no dot or label, and no room is kept from the cards.
        if (glm::any(glm::lessThan(point, PlayerBounds.Min())) || glm::any(glm::greaterThan(point, PlayerBounds.Max())))
            return;
        // The halo is 8 wider than the dot, which leaves a rim of 4 pixels round it. It must be
        // made first to lie beneath.
        MapDot(map_, "AtlasPlayerHalo", point, 20, Palette::AtlasSurface);
        MapDot(map_, "AtlasPlayer", point, 12, AtlasAmber);

        // Centres the label below the dot: a dot at (433, 199) gives the corner (386, 209). With
        // the dot at x 20 the corner would be at -27 and is moved to 9.
        const Vec2 corner =
            glm::clamp(point + Vec2(-PlayerLabelSize.x / 2, 10), PlayerLabelBounds.Min(), PlayerLabelBounds.Max());
        Image& label =
            Named(Passive(Panel(map_, Rect::Between(corner, corner + PlayerLabelSize), Palette::AtlasSurface)),
                  "AtlasPlayerLabel");
        ui_.Text(label, MapCopy::Player, 11, {4, 1, 86, 22}, AtlasText, Bold, Align::Center);
        const Vec2 room =
            glm::clamp(point + PlayerLabelRoom.Min(), PlayerLabelRoomBounds.Min(), PlayerLabelRoomBounds.Max());
        occupied_.push_back({room.x, room.y, PlayerLabelRoom.width, PlayerLabelRoom.height});
    }

    void BuildCompass() {
        // One box serves both to place the compass and to keep cards off it.
        Image& compass = UtilityCard(map_, "AtlasCompass", occupied_.emplace_back(CompassBox));
        ui_.Text(compass, PlayerText::HudCopy::North, 16, {0, 1, 42, 29}, AtlasText, Bold, Align::Center);
        // Three strokes meet at (21, 31): the shaft from below and two barbs. As y runs downward,
        // the arrow points up.
        for (const Vec2 end : {Vec2(21, 49), Vec2(15, 37), Vec2(27, 37)}) {
            AtlasLine(compass, end, {21, 31}, AtlasAmber, 2.5f);
        }
    }

    GameUI& ui_;
    MapView view_;
    Image& map_;
    Widget& leaders_;
    Widget& cards_;
    // In map pixels, and needed only while the page is built; the finished widgets do not use it.
    std::vector<Rect> occupied_;
};

// The page is built when the action runs, not here. The interface is held by reference and must
// outlive the action; the town is copied.
Action ShowingTown(GameUI& ui, int town) {
    return [&ui, town] { ShowRegionalAtlas(ui, town); };
}

Button& TownButton(GameUI& ui, Widget& parent, std::string name, const Rect& box, int town, bool chosen) {
    // The callers draw their own two lines of text, so the button gets an empty label, which also
    // means the plain click sound.
    return Named(ui.Btn(parent, "", box, ShowingTown(ui, town), chosen ? ChosenTown : AtlasCard), std::move(name));
}

/// No town is highlighted for 0.
void BuildAtlasTownButtons(GameUI& ui, Widget& page, int selected) {
    // Locked towns get a muted look and another status, but their buttons work like the rest.
    for (int town = 1; town <= MaxLevel; ++town) {
        const bool open = LevelOpen(ui, town);
        const bool chosen = town == selected;
        // Tabs are 220 apart and 206 wide, so town 2 starts at 255, after a gap of 14. A fourth
        // tab would end at 901, level with the map's right edge.
        const Rect box{35 + 220.f * static_cast<float>(town - 1), 130, 206, 48};
        Button& tab = TownButton(ui, page, fmt::format("AtlasTown-{}", town), box, town, chosen);

        // Being chosen outweighs being open: a chosen town that is locked is amber too.
        const Color tint = chosen ? AtlasAmber : open ? AtlasText : AtlasMuted;
        Named(ui.MenuRowGlyph(tab, HudActionIcon::Overview, {10, 13}, 22, tint), "Ikon kota");
        ui.Text(tab, MapCopy::TownName(town), 14, {39, 3, 157, 24}, AtlasText, Bold, Align::Left);
        ui.Text(tab, MapCopy::TownTabStatus(open, town), 10, {39, 24, 157, 18}, AtlasStatus(open), Regular,
                Align::Left);
        if (chosen) MapPiece(tab, "Kota dipilih", {12, 46, 182, 2}, AtlasAmber);
    }
}

void BuildTownCard(GameUI& ui, AtlasMap& map, int town, bool current) {
    const bool open = LevelOpen(ui, town);
    // Pin decides where the card goes and draws its dot and line, so each call uses up room for
    // the cards after it.
    const Rect box = map.Pin(WorldMapNavigation::TownCenter(town), fmt::format("TownAnchor-{}", town), open);
    Button& card = TownButton(ui, map.Cards(), fmt::format("AtlasRegion-{}", town), box, town, current);

    Named(ui.MenuRowGlyph(card, HudActionIcon::Overview, {9, 12}, 24, AtlasMark(open)), "Ikon kota");
    ui.Text(card, MapCopy::TownName(town), 14, {41, 3, 122, 25}, AtlasText, Bold, Align::Left).bestFitFrom = 11;
    ui.Text(card, MapCopy::TownCardStatus(open, town), 10, {41, 26, 122, 18}, AtlasStatus(open), Regular, Align::Left);
    if (current) MapPiece(card, "Kota saat ini", {10, 48, 150, 2}, AtlasAmber);
}

void BuildLocationCard(GameUI& ui, AtlasMap& map, const MapLocation& location) {
    const bool open = LevelOpen(ui, location.requiredLevel);
    const Rect box = map.Pin(location.position, "LocationAnchor", open);
    // Built without Btn, so the tints and the click handling must be added by hand below.
    Button& card = Bg(Box<Button>(map.Cards(), "AtlasLocation-" + location.id, box), AtlasCard);
    card.outline = engine::Effect{open ? Palette::AtlasEdge : ColorOf("53606C"), {0.8f, -0.8f}};
    Toolkit::StyleButtonStates(card);
    // Copies the id and the town, because the list of locations is gone once the map is built. The
    // page of the place gets an action that leads back to this town's map.
    ui.OnClick(card,
               [&ui, id = location.id, town = location.townLevel] { ShowMapLocation(ui, id, ShowingTown(ui, town)); });

    BuildMapFacilityIcon(ui, card, location, {4, 4}, 42);
    Named(ui.Text(card, location.label, 13, {52, 3, 112, 27}, AtlasText, Bold, Align::Left), "LocationLabel")
        .bestFitFrom = 11;
    Named(ui.Text(card, MapLocationShortStatus(location, open), 10, {52, 30, 114, 19}, AtlasStatus(open)),
          "LocationService");
}

void BuildAtlasLegend(GameUI& ui, Widget& page, float y) {
    Image& legend = UtilityCard(page, "AtlasLegend", {35, y, AtlasWidth, 30});
    const auto caption = [&](std::string_view text, float x, float width) {
        ui.Text(legend, text, 12, {x, 3, width, 25}, AtlasMuted, Regular, Align::Left);
    };
    ui.UtilityGlyph(legend, HudActionIcon::Overview, {10, 6}, 18, AtlasMuted);
    caption(MapCopy::LegendLocation, 35, 84);
    MapDot(legend, "Legenda pemain", {140, 15}, 8, AtlasAmber);
    caption(MapCopy::LegendPlayer, 153, 143);
    // The road and building samples take their colours from the map's style, so a change there
    // carries over to the legend.
    MapPiece(legend, "Legenda jalan", {315, 14, 23, 2}, Style.road);
    caption(MapCopy::LegendRoad, 348, 70);
    MapPiece(legend, "Legenda bangunan", {440, 10, 11, 11}, Style.buildingOutline);
    caption(MapCopy::LegendBuilding, 462, 116);
    MapDot(legend, "Legenda terkunci", {602, 15}, 8, AtlasMuted);
    caption(MapCopy::LegendLocked, 617, 232);
}

void BuildTownMap(GameUI& ui, Widget& page, int town, const TownFraming& framing) {
    // Lives only during this function; the widgets it makes belong to the page and stay.
    AtlasMap map(ui, page, "AtlasTownMap", WorldMapNavigation::TownCenter(town), framing.span);
    map.BuildScaleBar(framing.scaleBar);

    std::vector<MapLocation> locations = WorldMapNavigation::Locations(ui.Game().World().Site());
    // Places of other towns are removed before anything is reserved, so they take no room on this
    // map.
    std::erase_if(locations, [town](const MapLocation& location) { return location.townLevel != town; });
    // Needs its own loop: all spots must be known before the first card is placed.
    for (const MapLocation& location : locations) map.Reserve(location.position);
    for (const MapLocation& location : locations) BuildLocationCard(ui, map, location);
}

}  // namespace

void ShowRegionalAtlas(GameUI& ui, int selected) {
    const int current = ui.Game().Cameras().CurrentTownLevel();
    // 0 stands for the town the camera is in. The clamp also covers a current level of 0, which
    // gives town 1.
    const int town = Clamp(selected == 0 ? current : selected, 1, MaxLevel);
    const TownFraming framing = town == 1 ? Village : District;
    const bool open = LevelOpen(ui, town);

    Image& page = ui.UtilityPage(MapCopy::TownTitle(town), MapCopy::Intro, PageHeight, HudActionIcon::Overview);
    BuildAtlasTownButtons(ui, page, town);
    BuildTownMap(ui, page, town, framing);
    ui.Text(page, MapCopy::TownStatus(open, town), 16, {35, 594, 505, 32}, AtlasStatus(open), Bold, Align::Left);
    ui.Text(page, MapCopy::CurrentTown(current), 15, {555, 594, 346, 32}, AtlasAmber, Bold, Align::Right);
    BuildAtlasLegend(ui, page, 636);

    // Town and framing are copied, since the button is pressed long after this function has
    // returned.
    const auto view3D = [&ui, town, framing] {
        ui.CloseModal();
        ui.Game().Cameras().FocusMap(WorldMapNavigation::TownCenter(town), framing.overviewSize);
    };
    const auto allTowns = [&ui, town] { ShowAtlasRegionalOverview(ui, town); };
    // The button and the modal's own way back share this action, so both lead to the same page.
    const Action back = ui.Showing(ShowRegions);
    Named(ui.UtilityButton(page, MapCopy::View3D, HudActionIcon::FirstPerson, {35, 680, 276, 49}, view3D, true),
          "AtlasView3D");
    Named(ui.UtilityButton(page, MapCopy::RegionalView, HudActionIcon::Overview, {325, 680, 246, 49}, allTowns),
          "AtlasAllRegions");
    Named(ui.UtilityButton(page, MapCopy::Back, HudActionIcon::Back, {585, 680, 316, 49}, back), "AtlasBack");
    ui.SetModalBack(back);
}

void ShowAtlasRegionalOverview(GameUI& ui, int returnTown) {
    const int current = ui.Game().Cameras().CurrentTownLevel();
    Image& page = ui.UtilityPage(MapCopy::PageTitle(MapCopy::RegionalTitle), MapCopy::RegionalIntro, PageHeight,
                                 HudActionIcon::Overview);
    // Towns count from 1, so 0 matches none and every tab stays unhighlighted.
    BuildAtlasTownButtons(ui, page, 0);

    // Centred on the world's origin. 398 pixels for 4200 metres is about 0.095 pixels a metre, so
    // 1000 metres take about 95.
    AtlasMap map(ui, page, "AtlasRegionalMap", Vec3(0), RegionSpan);
    // All town centres are reserved before the first card, as on the town map. No scale bar is
    // built here, so its corner stays open to cards.
    for (int town = 1; town <= MaxLevel; ++town) map.Reserve(WorldMapNavigation::TownCenter(town));
    for (int town = 1; town <= MaxLevel; ++town) BuildTownCard(ui, map, town, town == current);

    ui.Text(page, MapCopy::CurrentTown(current), 17, {35, 596, AtlasWidth, 34}, AtlasAmber, Bold, Align::Left);
    BuildAtlasLegend(ui, page, 643);

    const auto view3D = [&ui] {
        ui.CloseModal();
        ui.Game().Cameras().ShowRegionalMap();
    };
    // Leads to the town the player came from; a `returnTown` of 0 would show the current one.
    const Action back = ShowingTown(ui, returnTown);
    Named(ui.UtilityButton(page, MapCopy::TownView, HudActionIcon::Back, {35, 689, 420, 49}, back), "AtlasBackToTown");
    Named(ui.UtilityButton(page, MapCopy::View3D, HudActionIcon::FirstPerson, {475, 689, 426, 49}, view3D, true),
          "AtlasRegionalView3D");
    ui.SetModalBack(back);
}

}  // namespace lumora
