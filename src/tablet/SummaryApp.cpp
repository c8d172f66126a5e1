/*
 * Builds the tablet page with the day's figures, one line of advice, a kitchen summary and buttons
 * that lead to further pages. The advice comes from chains of early returns in which the first
 * condition that holds wins, so the order of the checks is the order of priority. OwnerNextStep
 * settles the urgent states first, then hands over to ServiceStep while portions are still owed or
 * to ClosingStep once the target is met. The simulation is read through a const reference
 * throughout.
 */
#include "online/OnlinePages.h"
#include "rules/Simulation.h"
#include "tablet/OwnerPages.h"
#include "tablet/OwnerWorkspace.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextOnboarding.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextProgression.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::Owner;
namespace Progression = PlayerText::KitchenProgression;
namespace Supplies = PlayerText::SuppliesCopy;

/// Below this score the advice is to clean before cooking.
constexpr float CleanEnough = 65;

/// While the schools still wait. Food that is furthest along comes first.
std::string ServiceStep(const Simulation& sim) {
    const GameState& state = sim.State();
    if (sim.Cargo() > 0) return Copy::TaskDrive;
    // Checked before the packed stock, so while more can be packed the player is told to pack
    // first and load afterwards.
    if (sim.CanPack()) return Progression::TaskPack;
    if (sim.Packed() > 0) return Copy::TaskLoad;
    if (sim.Packing() > 0) return Progression::TaskWaitPacking;
    // Reached when CanPack() is false and nothing is packed or being packed. Matured food still
    // outranks cooking a new batch.
    if (sim.Prepared() > 0) return Progression::TaskPack;
    if (state.cookingRemaining > 0) {
        // An employee's batch returns before the stirring test, so the player is not asked to stir
        // it.
        if (sim.EmployeeCookInProgress()) return Copy::TaskEmployeeCooking;
        return state.stirred ? Copy::TaskWaitCooking : Copy::TaskStir;
    }
    // Waiting makes sense only if the courier's load closes the gap. With a target of 100 and 60
    // served, 40 in transit means wait, while 30 falls through to cleaning and cooking.
    if (state.courierRemaining > 0 && sim.Served() + sim.InTransit() >= sim.Target()) return Copy::TaskWaitCourier;
    // A low score without litter on the list goes on to the hygiene check, since there would be
    // nothing to pick up.
    if (sim.Cleanliness() < CleanEnough && !state.litter.empty()) return Copy::TaskLitter;
    if (state.hygiene < CleanEnough) return Copy::TaskClean;
    if (sim.CanCook()) return Progression::TaskCook(sim.CookingBatchSize());
    if (sim.SupplyParcelCount(SupplyLocation::Vehicle) > 0) return Supplies::TaskUnload;
    if (sim.SupplyParcelCount(SupplyLocation::Cooperative) > 0) return Supplies::TaskPickup;
    return Supplies::TaskBuy;
}

/// Once every school is served.
const char* ClosingStep(const GameState& state) {
    // Both arrays are indexed by school. A school with 40 delivered and 38 returned still holds
    // trays, and one such school is enough to ask for collection before washing.
    for (std::size_t school = 0; school < state.delivered.size(); ++school) {
        if (state.delivered[school] > state.returned[school]) return Copy::TaskCollect;
    }
    return state.dirtyTrays > 0 ? Copy::TaskWash : Copy::TaskFinish;
}

void AddFigures(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    const GameState& state = sim.State();
    const CardFigure figures[] = {
        {Copy::ServiceToday, Copy::PortionsProgress(sim.Served(), sim.Target()),
         Progression::FoodLocationsCompact(sim)},
        {Copy::PublicTrust, Copy::Score(state.publicTrust),
         Copy::StudentsAndSchools(state.students, sim.ActiveSchools())},
        {Copy::DailyMoney, Rupiah(state.cash), Copy::UpgradeBalance(state.development)},
    };
    for (int i = 0; i < std::ssize(figures); ++i) OwnerCard(ui, page, {CardX(i), 136, CardWidth, 140}, figures[i]);
}

}  // namespace

// Onboarding replaces all other advice. A running crime comes next, then unsafe food, and only
// after those the ordinary work of the day.
std::string OwnerNextStep(const Simulation& sim) {
    if (sim.OnboardingActive()) return PlayerText::OnboardingCopy::Instruction(sim);
    if (sim.CrimeActive()) return sim.State().crimeFleeing ? Copy::TaskCrimeFleeing : Copy::TaskCrime;
    if (sim.CurrentRisk() >= Simulation::UnsafeFoodRisk) {
        // A recall is advised only while there are undelivered portions; otherwise the advice
        // turns to the kitchen itself.
        return UndeliveredPortions(sim) > 0 ? Copy::TaskRecall : Copy::TaskUnsafeKitchen;
    }
    return sim.Served() < sim.Target() ? ServiceStep(sim) : ClosingStep(sim.State());
}

void ShowOwnerSummary(GameUI& ui) {
    const Simulation& sim = ui.Sim();
    const GameState& state = sim.State();
    Image& page = ui.Modal(Copy::SummaryTitle, Copy::SummarySubtitle, 690);
    AddFigures(ui, page);

    Image& advice = Panel(page, {33, 294, 872, 110}, Palette::AdvicePanel);
    Heading(ui, advice, Copy::NextStep, {18, 14, 650, 25});
    ui.Text(advice, OwnerNextStep(sim), 21, {18, 44, 830, 61}, Palette::Ink, Bold);

    // Read once so that the printed risk and the text colour agree. The colour follows
    // WorryingFoodRisk and the advice above follows UnsafeFoodRisk, so they need not change
    // together.
    const float risk = sim.CurrentRisk();
    ui.Text(page, Copy::KitchenSummary(Simulation::MenuNames[state.selectedMenu], state.hygiene, risk, state.incidents),
            17, {35, 429, 865, 66}, risk >= WorryingFoodRisk ? Palette::Hazard : Palette::Ink);

    ui.Btn(page, Copy::DishMenu, {35, 521, 272, 56}, OpeningApp(ui, OwnerApp::Produksi));
    ui.Btn(page, Copy::Delivery, {332, 521, 272, 56}, OpeningApp(ui, OwnerApp::Pengiriman), Palette::Line);
    ui.Btn(page, Copy::FoodRisk, {631, 521, 272, 56}, OpeningDetail(ui, OwnerDetail::Pangan, ui.Showing(ShowSafety)),
           Palette::Line);
    ui.Btn(page, Copy::OnlineHome, {631, 585, 272, 44}, ui.Showing(ShowMultiplayerHome), Palette::Line);

    const std::string outlook = Progression::NextStudents(sim.Target(), sim.NextStudentTarget()) + '\n' +
                                Progression::StageRequirement(sim.NextStudentMilestone(), sim.KitchenStudentCapacity());
    // The text ends at x 595, left of the online button at 631, which lets the two share the same
    // height.
    ui.Text(page, outlook, 14, {35, 605, 560, 57}, Palette::Muted);
}

}  // namespace lumora
