/*
 * Builds the pages for sending food to schools: a school's own page, the owner's delivery app and
 * the regions page. Their send buttons lead through RequestFoodDelivery, which either sends at
 * once or first shows a warning about unsafe food; SendFood then tells the simulation, saves and
 * returns to the page the request came from. Pages hold no state of their own: after an action
 * they are built again from the simulation, which is how their figures stay current.
 */
#include "control/Alerts.h"
#include "control/CameraRig.h"
#include "control/GameController.h"
#include "control/ProtestTalks.h"
#include "online/OnlinePlay.h"
#include "region/DeliveryRegions.h"
#include "tablet/OwnerPages.h"
#include "tablet/OwnerWorkspace.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextCommon.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextProgression.h"
#include "ui/MapScreens.h"

namespace lumora {
namespace {

namespace Distribution = PlayerText::DistributionCopy;
namespace Owner = PlayerText::Owner;
namespace Progression = PlayerText::KitchenProgression;
namespace Region = PlayerText::RegionCopy;
namespace School = PlayerText::SchoolCopy;

// Trays still out at the school. The index goes straight into the arrays, so it must be a valid
// school number.
int TraysAt(const GameState& state, int school) {
    return state.delivered[school] - state.returned[school];
}

// Sending food

void SendFood(GameUI& ui, int school, bool courier, bool allowUnsafeFood, const Action& back) {
    if (courier) {
        ui.Sim().Dispatch(school, allowUnsafeFood);
    } else {
        ui.Sim().Deliver(school, allowUnsafeFood);
    }
    ui.Game().Protests().RefreshFoodProtests();
    ui.Game().Save();
    // Checked after sending, because a delivery can end in closure; the closure page then takes
    // the place of the page to return to.
    if (ui.Sim().OperationalClosure()) return ShowOperationalClosure(ui);
    back();
}

// Confirming here is the one path that sends with allowUnsafeFood set to true. Both buttons and
// the modal's back action end up at the same page, unless sending leads to closure.
void WarnOfRiskyFood(GameUI& ui, int school, bool courier, const Action& back) {
    Image& page = ui.Modal(School::RiskyTitle, School::RiskyIntro, 530);
    ui.Text(page, Simulation::SchoolNames[school], 27, {35, 136, 865, 44}, Palette::Ink, Bold);
    ui.Text(page, FoodFreshnessSummary(ui.Sim()), 20, {35, 198, 865, 65}, Palette::Danger, Bold);
    ui.Text(page, School::RiskyConsequences, 20, {35, 281, 865, 102});

    // Holds its own copy of back, since the button is pressed long after this function has
    // returned.
    const Action send = [&ui, school, courier, back] { SendFood(ui, school, courier, true, back); };
    ui.Btn(page, School::SendAnyway, {35, 405, 539, 56}, send, Palette::Hazard);
    ui.Btn(page, School::CancelSending, {590, 405, 311, 56}, back, Palette::Line);
    ui.SetModalBack(back);
}

/// A button's action that sends the courier and then returns to `page`.
Action SendingCourier(GameUI& ui, int school, void (*page)(GameUI&)) {
    return [&ui, school, page] { RequestFoodDelivery(ui, school, true, ui.Showing(page)); };
}

// The school

void AddSchoolStanding(GameUI& ui, Widget& page, int school) {
    const Simulation& sim = ui.Sim();
    const GameState& state = sim.State();
    const std::string deadline = Simulation::FormatClockMinute(Simulation::SchoolDeadlineMinute(school));
    ui.Text(page, School::Served(state.delivered[school], sim.SchoolTarget(school)), 37, {35, 142, 850, 62},
            Palette::Ink, Bold);
    ui.Text(page, School::Cargo(sim.Cargo(), TraysAt(state, school), deadline), 19, {35, 219, 850, 101});

    // Indexed by the warning level, so the order runs from harmless to worst and the level must
    // stay between 0 and 3.
    constexpr std::array bySeverity{Palette::Green, Palette::Warning, Palette::Warning, Palette::Danger};
    const SchoolDeliveryStatus status = sim.GetSchoolDeliveryStatus(school);
    const std::string timing =
        Distribution::StatusAndTiming(status, sim.SchoolReceived(school), sim.SchoolMinutesUntilDeadline(school));
    ui.Text(page, timing, 16, {35, 306, 850, 28}, bySeverity[DeliveryAlerts::DeliveryWarningLevel(status)], Bold);

    const int reports = state.schoolIncidents[school];
    ui.Text(page, School::Illness(reports), 17, {35, 426, 865, 47}, reports > 0 ? Palette::Danger : Palette::Green,
            Bold);
}

// The delivery app

void AddDispatchRow(GameUI& ui, Widget& page, int school) {
    const Simulation& sim = ui.Sim();
    const GameState& state = sim.State();
    const bool open = sim.SchoolUnlocked(school);
    // An empty refusal means the courier can go. Otherwise the reason replaces the trip details in
    // the row and the button is disabled, so the owner sees why.
    const std::string refusal = OwnerDispatchReason(sim, school);
    const std::string status =
        open ? Owner::PortionsProgress(state.delivered[school], sim.SchoolTarget(school)) : Owner::Locked;
    const std::string trip = Owner::Trip(DeliveryRegions::RoadDistance(school), sim.PredictedCourierDuration(school),
                                         TraysAt(state, school));

    // Rows are 74 high and 83 apart, which leaves a gap of 9; school 2 starts at 177 + 166 = 343.
    Image& row = Panel(page, {33, 177 + 83.f * school, 870, 74}, open ? Palette::ListRow : ColorOf("E3E3DC"));
    ui.Text(row, Owner::SchoolDelivery(Simulation::SchoolNames[school], status), 18, {16, 8, 625, 29},
            open ? Palette::Ink : Palette::Muted, Bold);
    ui.Text(row, refusal.empty() ? trip : refusal, 13, {16, 42, 625, 25}, Palette::Muted);

    const std::string offer =
        sim.HasEmployeeCourier() ? Owner::DispatchEmployee : Owner::Dispatch(Simulation::CourierFee);
    Button& send = ui.Btn(row, offer, {653, 14, 198, 47}, SendingCourier(ui, school, ShowOwnerDelivery), Palette::Line);
    // The closed day is tested here because OwnerDispatchReason does not look at it.
    send.interactable = refusal.empty() && !state.dayClosed;
}

// No time remaining means the courier is idle. On the way out the line shows the time until
// arrival, not the time for the whole trip. Seconds are rounded up, so 0.4 left reads as 1 instead
// of 0.
std::string CourierLine(const Simulation& sim) {
    const GameState& state = sim.State();
    if (state.courierRemaining <= 0) return sim.HasEmployeeCourier() ? Owner::EmployeeDelivery : Owner::ManualDelivery;
    if (sim.CourierReturning()) return Distribution::CourierReturn(CeilToInt(state.courierRemaining));
    return Distribution::CourierOutbound(Simulation::SchoolNames[state.courierSchool],
                                         CeilToInt(sim.CourierArrivalRemaining()));
}

// The regions app

void AddRouteRow(GameUI& ui, Widget& page, int school) {
    const Simulation& sim = ui.Sim();
    const bool open = sim.SchoolUnlocked(school);
    const float y = 134 + 66.f * school;
    const std::string route = Region::SchoolRoute(open, sim.State().delivered[school], sim.SchoolTarget(school),
                                                  DeliveryRegions::RoadDistance(school), sim.CourierDuration(school));

    ui.Text(page, Region::SchoolPlace(school), 16, {35, y - 4, 340, 58}, open ? Palette::Ink : Palette::Muted, Bold);
    ui.Text(page, route, 14, {390, y, 215, 58}, open ? Palette::Green : Palette::Muted, Bold);
    Button& send =
        ui.Btn(page, Region::Dispatch, {618, y, 280, 48}, SendingCourier(ui, school, ShowRegions), Palette::Line);
    // Only a locked school or a closed day disables this button. Unlike the owner's delivery rows,
    // it does not ask OwnerDispatchReason, so other refusals are left to Dispatch.
    send.interactable = open && !sim.State().dayClosed;
}

void AddRegionUpgrade(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    const GameState& state = sim.State();
    const std::string need =
        state.ruloLevel < DeliveryRegions::MaxLevel
            ? Region::Need(sim.RequiredDays(), state.successfulDays, sim.RequiredTrust(), sim.LevelCost())
            : Region::AllOpen;
    ui.Text(page, need, 16, {35, 477, 865, 65});

    // Shows the page again after the upgrade, so that the title, requirements and button reflect
    // the new state.
    const Action upgrade = ui.Committing([&ui] {
        ui.Sim().UpgradeRegion();
        ShowRegions(ui);
    });
    const std::string label = state.levelPending > 0 ? Region::Pending(state.levelPending) : Region::Upgrade;
    ui.Btn(page, label, {35, 561, 420, 56}, upgrade).interactable = sim.CanUpgradeRegion();
}

}  // namespace

// The two ways of sending draw on different food: the courier is judged by CourierUnsafeFood, a
// delivery in person by the cargo the player carries. Safe food is sent with allowUnsafeFood
// false, so the simulation is not told to accept unsafe portions without the warning having been
// shown.
void RequestFoodDelivery(GameUI& ui, int school, bool courier, Action back) {
    const Simulation& sim = ui.Sim();
    const bool risky = courier ? sim.CourierUnsafeFood() : sim.HasUnsafeFood(sim.State().cargo);
    if (risky) return WarnOfRiskyFood(ui, school, courier, back);
    SendFood(ui, school, courier, false, back);
}

void ShowSchool(GameUI& ui, int school) {
    // A locked school has no page of its own, so the request ends at the regions page before
    // online delivery is prepared.
    if (!ui.Sim().SchoolUnlocked(school)) return ShowRegions(ui);
    ui.Game().Online().PrepareOnlineDelivery(school);

    Image& page = ui.Modal(Simulation::SchoolNames[school], School::Intro, 569);
    AddSchoolStanding(ui, page, school);

    // Delivering and collecting both come back through ShowSchool, which rebuilds the page with
    // the new counts.
    const Action again = [&ui, school] { ShowSchool(ui, school); };
    const Action collect = ui.Committing([&ui, school] {
        ui.Sim().CollectTrays(school);
        ShowSchool(ui, school);
    });
    ui.Btn(page, School::Deliver, {35, 342, 277, 62},
           [&ui, school, again] { RequestFoodDelivery(ui, school, false, again); });
    ui.Btn(page, School::Collect, {327, 342, 251, 62}, collect, Palette::Line);
    ui.Btn(
        page, School::Back, {594, 342, 307, 62}, [&ui] { ui.CloseModal(); }, Palette::Line);
    ui.Btn(page, School::CheckFreshness, {35, 496, 866, 46}, ui.Showing(ShowFoodFreshness), Palette::Line);
}

// Returns the first obstacle found, or an empty string when the courier can be sent. The order
// puts lasting obstacles first: a locked school, then a completed one, then a missing courier, and
// only after those a busy courier, missing food or missing money.
std::string OwnerDispatchReason(const Simulation& sim, int school) {
    const GameState& state = sim.State();
    const bool byEmployee = sim.HasEmployeeCourier();
    if (!sim.SchoolUnlocked(school)) return Owner::SchoolLocked(DeliveryRegions::RequiredLevel(school));
    if (sim.SchoolRemaining(school) == 0) return Owner::SchoolComplete;
    if (!byEmployee && !sim.HasUpgrade(Upgrade::Kurir)) return Owner::RecruitCourier;
    if (state.courierRemaining > 0) return Owner::CourierBusy;
    // With no portions available, cargo above 0 shows that food exists but the courier cannot take
    // it; without cargo there is no packed food to send.
    if (sim.CourierAvailablePortions() == 0) {
        return sim.Cargo() > 0 ? PlayerText::SimulationCopy::CourierVehicleUnavailable : Progression::NoPackedFood;
    }
    // An employee costs no trip fee, so the cash check is skipped, but unsafe food blocks the trip
    // here. For a hired courier it does not, and RequestFoodDelivery shows the warning instead.
    if (byEmployee) return sim.CourierUnsafeFood() ? PlayerText::EmployeeUi::UnsafeCourierFood : "";
    if (state.cash >= Simulation::CourierFee) return "";
    // Names the missing amount, not the fee: with a third of the fee in cash, the message asks for
    // the other two thirds.
    return Owner::TripMoneyMissing(SaturatingSubtract(Simulation::CourierFee, state.cash));
}

void ShowOwnerDelivery(GameUI& ui) {
    Image& page = ui.Modal(Owner::DeliveryTitle, Owner::DeliverySubtitle, 725);
    ui.Text(page, Progression::FoodLocations(ui.Sim()), 16, {35, 122, 865, 48}, Palette::Green, Bold);
    for (int school = 0; school < Simulation::SchoolCount; ++school) AddDispatchRow(ui, page, school);
    ui.Text(page, CourierLine(ui.Sim()), 15, {35, 611, 865, 46}, Palette::Muted);

    ui.Btn(page, Owner::SeeMap, {35, 662, 314, 47},
           OpeningDetail(ui, OwnerDetail::Atlas, [&ui] { ShowRegionalAtlas(ui, 0); }), Palette::Line);
    ui.Btn(page, ReturnLabel(ui), {371, 662, 286, 47}, ClosingToOwner(ui));
}

void ShowRegions(GameUI& ui) {
    Image& page = ui.Modal(Region::Title(ui.State().ruloLevel), Region::Intro(ui.Sim().DeliveryRange()), 730);
    for (int school = 0; school < Simulation::SchoolCount; ++school) AddRouteRow(ui, page, school);
    AddRegionUpgrade(ui, page);
    ui.Text(page, Region::SuccessHint, 14, {35, 626, 600, 73}, Palette::Muted);

    // The modal is closed first, so that the camera's map is not covered by this page.
    const Action showWholeMap = [&ui] {
        ui.CloseModal();
        ui.Game().Cameras().ShowRegionalMap();
    };
    ui.Btn(page, PlayerText::Common::WholeMap, {477, 561, 420, 56}, showWholeMap, Palette::Line);
    ui.Btn(
        page, PlayerText::Common::RegionMap, {680, 637, 217, 48}, [&ui] { ShowRegionalAtlas(ui, 0); }, Palette::Line);
}

}  // namespace lumora
