/*
 * Carries out the commands of an online kitchen on a real Simulation and reports the outcome.
 * Apply hands each command to Run, which treats the two delivery commands itself, because they
 * need a ticket, and looks the others up in a table of rule calls. What the simulation announces
 * meanwhile is caught by the handlers connected in Replace and gathers in notice_ and receipts_
 * until Report hands it over. Advance ticks the same simulation between commands, so notices and
 * receipts can also come up without one.
 */
#include "support/game/service/StandInKitchen.h"

#include <map>
#include <utility>

namespace lumora::test {
namespace {

using Command = const KitchenCommandRequest&;

// Time between beginDelivery and the first moment at which deliver is accepted.
constexpr std::int64_t TicketWaitMs = 1000;

/// Every command that is no more than a call of the rules.
const std::map<std::string, bool (*)(Simulation&, Command)> RuleCommands{
    {"assignEmployee",
     [](Simulation& sim, Command c) { return sim.AssignEmployee(c.entityId, EmployeeTask{c.auxIndex}); }},
    {"buyBasket", [](Simulation& sim, Command) { return sim.BuyBasket(); }},
    {"buySupplies", [](Simulation& sim, Command c) { return sim.Buy(Ingredient{c.entityId}, c.quantity); }},
    {"buyUpgrade", [](Simulation& sim, Command c) { return sim.BuyUpgrade(Upgrade{c.entityId}); }},
    {"cancelStudentExpansion", [](Simulation& sim, Command) { return sim.CancelStudentExpansion(); }},
    {"clean", [](Simulation& sim, Command) { return sim.Clean(); }},
    {"cleanLitter", [](Simulation& sim, Command c) { return sim.CleanLitter(c.entityId); }},
    {"closeDay", [](Simulation& sim, Command) { return sim.CloseDay().day == sim.State().day; }},
    {"collectTrays", [](Simulation& sim, Command c) { return sim.CollectTrays(c.schoolIndex); }},
    {"cook", [](Simulation& sim, Command) { return sim.Cook(); }},
    {"courierDispatch", [](Simulation& sim, Command c) { return sim.Dispatch(c.schoolIndex, c.flag); }},
    {"courierRecall", [](Simulation& sim, Command) { return sim.Recall(); }},
    {"employeeActive", [](Simulation& sim, Command c) { return sim.SetEmployeeActive(c.entityId, c.flag); }},
    {"fireEmployee", [](Simulation& sim, Command c) { return sim.FireEmployee(c.entityId); }},
    {"handleEvent", [](Simulation& sim, Command c) { return sim.HandleEvent(c.flag); }},
    {"hireEmployee", [](Simulation& sim, Command c) { return sim.HireEmployee(EmployeeTask{c.entityId}); }},
    {"hireSecurity", [](Simulation& sim, Command c) { return sim.HireSecurity(c.entityId); }},
    {"intruderEscaped", [](Simulation& sim, Command) { return sim.CompleteIntruderEscape(); }},
    {"loadMeals", [](Simulation& sim, Command) { return sim.Load(); }},
    {"loadSupplies", [](Simulation& sim, Command c) { return sim.TryLoadSupply(c.entityId); }},
    {"nextDay", [](Simulation& sim, Command) { return sim.NextDay(); }},
    {"pack", [](Simulation& sim, Command) { return sim.Pack(); }},
    {"payWages", [](Simulation& sim, Command c) { return sim.PayEmployeeWages(c.entityId); }},
    {"reportCrime", [](Simulation& sim, Command) { return sim.ReportCrime(); }},
    {"requestStudentExpansion", [](Simulation& sim, Command) { return sim.RequestStudentExpansion(); }},
    {"returnSupplies", [](Simulation& sim, Command c) { return sim.ReturnSupplyToCooperative(c.entityId); }},
    {"setMenu", [](Simulation& sim, Command c) { return sim.SetMenu(c.menuIndex); }},
    {"settleProtest", [](Simulation& sim, Command c) { return sim.SettleProtest(c.entityId); }},
    {"settleRoadIncident", [](Simulation& sim, Command) { return sim.SettleRoadIncident(); }},
    {"stir", [](Simulation& sim, Command) { return sim.Stir(); }},
    {"storeSupplies", [](Simulation& sim, Command c) { return sim.TryUnloadSupply(c.entityId); }},
    {"strikeIntruder", [](Simulation& sim, Command) { return sim.StrikeIntruder(); }},
    {"upgradeEmployee", [](Simulation& sim, Command c) { return sim.UpgradeEmployee(c.entityId, c.auxIndex); }},
    {"upgradeRegion", [](Simulation& sim, Command) { return sim.UpgradeRegion(); }},
};

}  // namespace

// Also called by the constructor, so there is a simulation from the start. A reference taken
// earlier from Sim() is dangling after this call, since the old simulation is destroyed.
void StandInKitchen::Replace(std::optional<GameState> state) {
    sim_ = std::make_unique<Simulation>(std::move(state));
    // The handlers belong to one simulation and must be connected again for each new one, or its
    // notices and payments would reach nobody.
    events_ = {
        Sim().Notice.Connect([this](const std::string& message) { notice_ = message; }),
        Sim().DeliveryPaid.Connect([this](std::int64_t amount, int portions, int school) {
            // Payments are queued, not overwritten as notices are, so several deliveries between
            // two answers are all reported.
            receipts_.push_back({amount, portions, school});
            lifetimePortions_ += portions;
        }),
    };
    // The total carries on from what the given state has already served; from here on only the
    // DeliveryPaid handler adds to it. With 40 served in the state and a delivery of 25, it
    // becomes 65.
    lifetimePortions_ = Sim().Served();
}

void StandInKitchen::Advance(double seconds) {
    // At speed 0 neither the simulation nor the access flags are touched, but commands still work
    // through Apply.
    if (speed_ == 0) return;
    // The service cannot see the yard, so nothing is ever in the staff's way.
    Sim().SetEmployeeWarehouseAccess(true);
    Sim().SetEmployeeLoadingAccess(true);
    // A reference to the simulation's own list. It is filled anew before every tick because
    // employees may have been hired or fired since the last one.
    std::vector<int>& onPost = Sim().EmployeeSecurityAccessIds();
    onPost.clear();
    for (const EmployeeState& employee : Sim().Employees()) onPost.push_back(employee.id);
    Sim().TickRealSeconds(static_cast<float>(seconds), speed_, true);
}

std::string StandInKitchen::Apply(Command command, std::int64_t nowUnixMs) {
    // The waiting notice is set aside so that whatever notice_ holds after Run was said by this
    // very command. If "A" was waiting and the command is refused with "B", the caller gets "B" as
    // the reason and "A" goes back to wait for Report. After a success, the command's own notice
    // stays for Report.
    const std::string earlier = std::exchange(notice_, {});
    if (Run(command, nowUnixMs)) return {};
    const std::string reason = std::exchange(notice_, earlier);
    // Some refusals come without a word, such as OpenTicket with no cargo on board, but an empty
    // string would tell the caller that the command was carried out.
    return reason.empty() ? "Perintah ditolak." : reason;
}

bool StandInKitchen::Run(Command command, std::int64_t nowUnixMs) {
    if (command.action == "beginDelivery") return OpenTicket(command.schoolIndex, nowUnixMs);
    if (command.action == "deliver") return Deliver(command, nowUnixMs);
    // The names are matched exactly. The two delivery commands are not in the table, so they must
    // be picked out before this lookup.
    const auto known = RuleCommands.find(command.action);
    return known != RuleCommands.end() ? known->second(Sim(), command) : Sim().Say("Perintah tidak dikenal.", false);
}

bool StandInKitchen::OpenTicket(int school, std::int64_t nowUnixMs) {
    if (Sim().Cargo() == 0 || !Sim().SchoolUnlocked(school)) return false;
    // There is one ticket at a time: beginning a delivery to another school replaces it, and
    // asking again for the same school starts the wait afresh.
    ticketSchool_ = school;
    ticketReadyUnixMs_ = nowUnixMs + TicketWaitMs;
    return true;
}

bool StandInKitchen::Deliver(Command command, std::int64_t nowUnixMs) {
    // A ticket opened at 5000 ms is refused at 5999 and accepted from 6000 on, and only for the
    // school it was opened for.
    if (command.schoolIndex != ticketSchool_ || nowUnixMs < ticketReadyUnixMs_) {
        return Sim().Say("Tiket pengantaran belum siap.", false);
    }
    // When the rules refuse the delivery the ticket is kept, so the next try needs no new wait.
    if (!Sim().Deliver(command.schoolIndex, command.flag)) return false;
    ticketSchool_ = -1;
    return true;
}

void StandInKitchen::Report(MultiplayerStateResponse& answer) {
    const Simulation& sim = Sim();
    const GameState& state = sim.State();
    // Taking the notice and the receipts empties them, so each goes out in one answer only. Call
    // this once per answer and send the result.
    answer.notice = std::exchange(notice_, {});
    answer.receipts = std::exchange(receipts_, {});
    answer.kitchen = {.stateJson = WriteGameState(state),
                      .cash = state.cash,
                      .deliveredPortions = sim.Served(),
                      .lifetimeDeliveredPortions = lifetimePortions_,
                      .day = state.day,
                      .target = sim.Target(),
                      .served = sim.Served(),
                      .cargo = sim.Cargo(),
                      .deliveryTicketSchool = ticketSchool_,
                      .deliveryTicketReadyUnixMs = ticketReadyUnixMs_,
                      .elapsed = state.elapsed,
                      .dayClosed = state.dayClosed};
}

}  // namespace lumora::test
