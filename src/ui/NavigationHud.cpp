/*
 * Shows the target of route guidance while there is one and the owner is in control, and hides
 * otherwise. Each frame it rewrites the title, the distance with a line of advice, and the arrow's
 * turn, all read afresh from the guidance.
 */
#include "ui/NavigationHud.h"

#include <fmt/format.h>

#include "control/GameController.h"
#include "control/OnboardingGuide.h"
#include "control/RouteGuidance.h"
#include "text/PlayerTextMap.h"
#include "ui/MapWidgets.h"

namespace lumora {
namespace {

namespace MapCopy = PlayerText::MapCopy;

constexpr float ParkingDistance = 35;  // metres

// Needs a target, which it dereferences unchecked; `Update` returns early without one.
const char* Advice(const GameController& game, bool driving) {
    const RouteGuidance& navigation = game.Navigation();
    const MapLocation& target = *navigation.NavigationTarget();
    // Parking is advised only at the wheel, within 35 metres, and never for a school. Even then
    // the guide must confirm that the van is there for this target, else the usual advice stands.
    const bool parks = driving && target.schoolIndex < 0 && navigation.NavigationDistance() < ParkingDistance;
    if (parks && game.Guide().VanThereFor(target.id)) return MapCopy::ParkAndWalk;
    return navigation.NavigationUsesRoads() ? MapCopy::FollowRoute : MapCopy::FollowDirection;
}

}  // namespace

// The panel is 432 wide, so the arrow's centre at -181 lies 35 from its left edge. The arrow
// covers 21 to 49 and stays clear of the texts at 66.
NavigationHud::NavigationHud(GameUI& ui)
    : game_(ui.Game()),
      panel_(Hidden(Panel(ui.Hud(), "Petunjuk navigasi", Anchor::Top, {0, -244}, {432, 76}, Palette::SimulatorGlass))),
      arrow_(MapArrow(ui, panel_, "Arah rute", {-181, 0}, {28, 34}, Palette::Orange)),
      title_(Named(ui.Text(panel_, "", 16, {66, 10, 306, 26}, Palette::White, Bold, Align::Left), "Tujuan navigasi")),
      hint_(Named(ui.Text(panel_, "", 12, {66, 39, 306, 25}, Palette::SimulatorMuted, Regular, Align::Left),
                  "Jarak dan petunjuk navigasi")) {
    const auto cancel = [this] { game_.Navigation().CancelNavigation(); };
    Named(ui.SimulatorButton(panel_, "×", {380, 14, 42, 48}, cancel), "Batalkan navigasi");
}

void NavigationHud::Update(float) {
    const RouteGuidance& navigation = game_.Navigation();
    panel_.SetActive(navigation.NavigationTarget() && game_.InControl());
    if (!panel_.ActiveSelf()) return;

    title_.SetText(navigation.NavigationTarget()->title);
    // Clearing keeps the string's capacity, so the text rebuilt each frame seldom needs new
    // memory.
    hintText_.clear();
    fmt::format_to(std::back_inserter(hintText_), "{} · {}", MapCopy::DistanceLeft(navigation.NavigationDistance()),
                   Advice(game_, game_.InVehicle()));
    hint_.SetText(hintText_);

    const Vec3 ahead = Yaw(OwnerHeading(game_)) * Axis::Forward;
    // The angle is taken from the heading, not from north, so the arrow also turns when the owner
    // does. A target straight ahead gives 0, which points up.
    arrow_.rotation = -SignedAngle(ahead, navigation.NavigationDirection(), Axis::Up);
}

}  // namespace lumora
