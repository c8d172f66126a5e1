/*
 * Lays out the page of one place on the map and starts the guidance to it. ShowMapLocation looks
 * the place up, builds its cards from top to bottom and adds the buttons, the first of which runs
 * NavigateTo. Whether the place is open decides its status and hint, while navigation depends on
 * the game having started and the service being open, so a locked place can still be a
 * destination.
 */
#include "control/CameraRig.h"
#include "control/GameController.h"
#include "control/RouteGuidance.h"
#include "text/PlayerTextMap.h"
#include "ui/MapScreens.h"
#include "ui/MapWidgets.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

namespace MapCopy = PlayerText::MapCopy;

void BuildIdentity(GameUI& ui, Widget& page, const MapLocation& location) {
    const float distance = FlatDistance(location.position, ui.Game().World().Player().Position());
    Image& card = UtilityCard(page, "MapLocationIdentity", {35, 133, 866, 122});
    BuildMapFacilityIcon(ui, card, location, {20, 25}, 68);
    ui.Text(card, location.title, 27, {112, 18, 731, 47}, Palette::AtlasText, Bold, Align::Left);
    ui.UtilityGlyph(card, HudActionIcon::Recenter, {112, 75}, 23, Palette::AtlasAmber);
    ui.Text(card, MapCopy::DistanceFromPlayer(distance), 17, {144, 72, 695, 34}, Palette::AtlasAmber, Bold,
            Align::Left);
}

// A negative `schoolIndex` marks a place that is no school. Being locked comes first: a locked
// school shows the level it needs, but not its progress.
void BuildService(GameUI& ui, Widget& page, const MapLocation& location, bool open) {
    const int school = location.schoolIndex;
    const Color color = Palette::AtlasStatus(open);
    const std::string status = !open         ? MapCopy::ServiceLocked(location.requiredLevel)
                               : school >= 0 ? MapCopy::SchoolAvailable
                                             : MapCopy::Available;
    Image& card = UtilityCard(page, "MapLocationServiceState", {35, 274, 866, 53});
    MapDot(card, "Status layanan", {21.5f, 26.5f}, 9, color);
    Named(ui.Text(card, status, 18, {39, 9, 810, 36}, color, Bold, Align::Left), "MapLocationStatus");

    ui.Text(page, MapCopy::About, 12, {35, 340, 866, 24}, Palette::AtlasMuted, Bold);
    Named(ui.Text(page, location.description, 18, {35, 365, 866, 62}, Palette::AtlasText), "MapLocationDescription");
    if (open && school >= 0) {
        ui.Text(page, MapCopy::SchoolProgress(ui.Sim().SchoolReceived(school), ui.Sim().SchoolTarget(school)), 16,
                {35, 426, 866, 32}, Palette::AtlasActive, Bold);
    }
}

void BuildTravelHint(GameUI& ui, Widget& page, std::string_view hint) {
    Image& card = UtilityCard(page, "MapLocationTravelHint", {35, 468, 866, 64});
    ui.UtilityGlyph(card, HudActionIcon::Recenter, {14, 18}, 28, Palette::AtlasMuted);
    ui.Text(card, hint, 15, {56, 6, 794, 52}, Palette::AtlasMuted, Regular, Align::Left);
}

// On failure the page stays open and shows the message. Otherwise it closes and the owner's view
// comes back before play resumes.
void NavigateTo(GameUI& ui, const MapLocation& location) {
    GameController& game = ui.Game();
    if (!game.Navigation().StartNavigation(location.id)) return ui.UtilityFeedback(MapCopy::NavigationFailed);
    ui.CloseModal();
    game.Cameras().ReturnToOwnerView();
    game.ResumeGameplay();
    // A successful start that leaves no target means there is nowhere left to go, so the toast
    // speaks of arrival.
    ui.Toast(game.Navigation().NavigationTarget() ? MapCopy::NavigationReady : MapCopy::Arrived(location.title));
}

}  // namespace

void ShowMapLocation(GameUI& ui, std::string_view id, Action back) {
    const std::optional<MapLocation> location = WorldMapNavigation::Find(ui.Game().World().Site(), id);
    if (!location) return ui.UtilityFeedback(MapCopy::Unavailable);
    // A caller that gives no way back gets one that closes the page.
    if (!back) back = [&ui] { ui.CloseModal(); };
    const bool open = LevelOpen(ui, location->requiredLevel);
    const bool guidable = ui.Game().Started() && ui.Sim().ServiceOpen();

    Image& page = ui.UtilityPage(MapCopy::PageTitle(MapCopy::LocationTitle), MapCopy::LocationTown(location->townLevel),
                                 650, MapFacilityGlyph(*location));
    // `back` has several users, so it is moved just into the last, the button at the end. Moved
    // any earlier, it could leave that button without its action.
    ui.SetModalBack(back);
    ui.Modals().SetFirstBack(back);

    BuildIdentity(ui, page, *location);
    BuildService(ui, page, *location, open);
    // That navigation is unavailable outranks both of these hints.
    const char* travelHint = open ? MapCopy::TravelHint : MapCopy::LockedTravelHint;
    BuildTravelHint(ui, page, guidable ? travelHint : MapCopy::NavigationUnavailable);

    // Holds a copy of the place, because `location` is gone by the time the button is pressed.
    const auto navigate = [&ui, place = *location] { NavigateTo(ui, place); };
    Named(ui.UtilityButton(page, MapCopy::Navigate, HudActionIcon::Recenter, {35, 556, 420, 57}, navigate, true),
          "MapLocationNavigate")
        .interactable = guidable;
    Named(ui.UtilityButton(page, MapCopy::BackToMap, HudActionIcon::Back, {475, 556, 426, 57}, std::move(back)),
          "MapLocationBack");
}

}  // namespace lumora
