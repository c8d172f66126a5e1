/*
 * Decides what the single action key does. FindNearby picks the closest marked point in reach and
 * stores its id; Interact then goes through the possible actions in a fixed order, from a carried
 * supply through protests and litter to the point itself. Work maps the id of a point to a
 * simulation step or a screen. Stirring has its own path, since both the action key and the jump
 * key can lead to it.
 */
#include "control/Interactions.h"

#include <charconv>

#include "control/GameController.h"
#include "control/LitterCleaning.h"
#include "control/ProtestTalks.h"
#include "control/SupplyCarrying.h"
#include "control/VanDriving.h"
#include "tablet/Screens.h"
#include "text/PlayerTextController.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::ControllerCopy;

constexpr float Reach = 3;  // metres

void SetMarkerWidth(const InteractionPoint& point, float width) {
    if (point.marker) point.marker->SetLocalScale({width, 0.05f, width});
}

}  // namespace

std::optional<int> NumberedPoint(std::string_view id, std::string_view kind) {
    if (!id.starts_with(kind)) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(id.data() + kind.size(), id.data() + id.size(), number);
    // The number must fill the whole rest of the id: "school3" gives 3, while "school3b" and a
    // bare "school" give nothing.
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return number;
}

const InteractionPoint* Interactions::Nearby() const {
    // Only the id is kept between frames and looked up anew, so a point that has been removed
    // yields null and not a dangling pointer.
    return nearbyId_.empty() ? nullptr : game_.World().Site().points.Find(nearbyId_);
}

void Interactions::FindNearby() {
    const Vec3 owner = game_.World().Player().Position();
    const InteractionPoint* nearest = nullptr;
    // Starting from the reach makes the one comparison serve for both limits: a point at 3 metres
    // or more is never chosen, and of two equally near points the first stays.
    float best = Reach;
    for (const InteractionPoint& point : game_.World().Site().points.All()) {
        const float distance = Distance(owner, point.position);
        if (distance >= best) continue;
        nearest = &point;
        best = distance;
    }

    // Swings between 1.53 and 1.77 about every 2.1 seconds, so the chosen marker is always wider
    // than the 1.5 of the others.
    const auto pulse = static_cast<float>(1.65 + 0.12 * std::sin(3 * game_.Time().elapsed));
    for (const InteractionPoint& point : game_.World().Site().points.All()) {
        SetMarkerWidth(point, &point == nearest ? pulse : 1.5f);
    }
    nearbyId_ = nearest ? std::string_view(nearest->id) : "";
}

void Interactions::Interact() {
    if (!game_.InControl()) return;
    GameUI& ui = game_.UI();

    // Full hands come first: the key puts the supply down, whatever point is near.
    if (game_.HoldingSupply()) {
        game_.Parcels().PlaceCarriedSupply();
        return;
    }
    if (game_.HandsBusy()) return ui.Toast("Tunggu aktivitas di tangan selesai.");

    // Nearby confirms that the point still exists; a stored id without a point counts as none.
    const std::string id = Nearby() ? nearbyId_ : "";
    // A protest point ends the action either way, with the talk or with the hint, so the key does
    // not fall through to litter.
    if (const auto protest = NumberedPoint(id, "protest")) {
        if (game_.Protests().CanApproachProtest(*protest)) return ShowFoodProtest(ui, *protest);
        return ui.Toast("Turun dari mobil dan dekati avatar orang tua dari depan untuk berbicara.");
    }

    // Litter is searched again here because the last result may stem from an earlier frame. It
    // goes before the point only when it is at least as near.
    game_.Litter().FindNearbyLitter();
    if (game_.Litter().LitterActionAvailable()) return game_.Litter().CleanNearbyLitter();

    if (id.empty()) return ui.Toast(Copy::Approach);
    // From the vehicle only schools can be used, and only when it is parked.
    if (game_.InVehicle()) {
        if (!id.starts_with("school")) return ui.Toast(Copy::MustExit(game_.UI().Touch()));
        if (!game_.Driving().Parked()) return ui.Toast(Copy::ParkFirst);
    }
    // While a batch cooks, the cooking point stirs and does not start another one. StirCooking
    // checks for itself and does nothing if the batch was already stirred.
    if (id == "cook" && game_.State().cookingRemaining > 0) return StirCooking();
    Work(id);
    game_.SaveAndRefresh();
}

void Interactions::Work(const std::string& id) {
    Simulation& sim = game_.Sim();
    GameUI& ui = game_.UI();
    if (id == "cook") {
        sim.Cook();
    } else if (id == "pack") {
        // Loading is chosen only when nothing can be packed and something packed is waiting. With
        // nothing packed, Pack is called even if CanPack is false.
        sim.CanPack() || sim.Packed() == 0 ? sim.Pack() : sim.Load();
    } else if (id == "clean") {
        sim.Clean();
    } else if (id == "shop") {
        ShowShop(ui);
    } else if (id == "office") {
        ShowTablet(ui);
    } else if (id == "security") {
        ShowEmployees(ui, EmployeeTask::Security);
    } else if (id == "warehouse") {
        ShowWarehouse(ui);
    } else if (const auto school = NumberedPoint(id, "school")) {
        ShowSchool(ui, *school);
    }
}

bool Interactions::OwnerCookingActive() const {
    return game_.State().cookingRemaining > 0 && !game_.Sim().EmployeeCookInProgress();
}

bool Interactions::CanStirCooking() const {
    // Stirring takes the owner on foot with free hands at the cooking point, a batch of his own on
    // the stove, and no earlier stir of it.
    return game_.InControl() && !game_.InVehicle() && !game_.HoldingSupply() && !game_.HandsBusy() &&
           OwnerCookingActive() && !game_.State().stirred && nearbyId_ == "cook";
}

void Interactions::StirCooking() {
    if (!CanStirCooking()) return;
    game_.Sim().Stir();
    game_.SaveAndRefresh();
}

}  // namespace lumora
