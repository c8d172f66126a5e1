/*
 * Runs the player's own kitchen from the service's state in place of the offline game. Enter keeps
 * the offline game aside and hands the world to a new Simulation whose commands go to the client;
 * Leave puts the offline game back. In between, Receive applies each answer, and from it come the
 * new day, the report, the receipts and the visitors' figures. TrackOnlineDeliveryRoute asks for
 * the delivery ticket that fits the route while there is cargo.
 */
#include "online/OnlineKitchenPlay.h"

#include <charconv>

#include "control/Alerts.h"
#include "control/OwnerOnFoot.h"
#include "control/RouteGuidance.h"
#include "control/VanDriving.h"
#include "online/OnlinePlay.h"
#include "online/ServiceAnswers.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "tablet/Screens.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {

// Entering and leaving

void OnlineKitchenPlay::Enter() {
    MultiplayerClient& client = online_.Client();
    if (!client.SignedIn() || !client.Kitchen()) return;
    if (game_.OnlineVisiting()) return game_.UI().Toast("Keluar dari kunjungan terlebih dahulu.");
    // Only on the first entry: entering again while active would save and keep the online game as
    // the offline one.
    if (!Active()) {
        game_.Save();
        offlineGame_.emplace(game_);
    }

    std::optional<GameState> state = ReadOnlineGameState(client.Kitchen()->stateJson);
    if (!state) {
        // Also undoes the capture above, so a first entry that fails ends in the offline game
        // again.
        Leave();
        return game_.UI().Toast("Data RULO online belum dapat dimuat.");
    }
    auto kitchen = std::make_shared<Simulation>(std::move(state));
    // The router holds a plain pointer, so the client must outlive every command of this
    // simulation.
    kitchen->SetOnlineCommandRouter(std::bind_front(&MultiplayerClient::KitchenAction, &client));
    TakeOverWorld(game_, std::move(kitchen));
    PlaceForMorning();
    game_.DeadlineAlerts().ResetDeliveryAlerts(true);

    // Receive shows the report only when a day turns closed, so a day that was closed before entry
    // needs it here.
    if (game_.State().dayClosed) ShowReport(game_.UI());
    game_.UI().Toast("RULO online aktif · progres tersimpan di akun.");
    client.Refresh();
}

/// The service knows no poses: the owner starts at the door, with the van in its bay.
void OnlineKitchenPlay::PlaceForMorning() {
    // The pose set here lasts, because Apply copies the owner's position and seat from the running
    // game into each state it takes.
    VillageWorld& world = game_.World();
    game_.Driving().Seat(false);
    world.Player().SetPosition(FacilityLayout::PlayerSpawn);
    world.Driving().GroundVehicle(world.Van(), FacilityLayout::VanHomeBay, Axis::Forward);
    game_.Driving().ResetVehicleDriving(false);
    game_.Walking().ResetOwnerJump();
}

void OnlineKitchenPlay::Leave() {
    if (!Active()) return;
    deliveryRouteSchool_.reset();
    CloseRoom();
    // The member is already empty while the restore runs; the temporary keeps the offline game
    // alive until the statement ends.
    std::exchange(offlineGame_, std::nullopt)->RestoreOnlineWorld(game_);
    game_.DeadlineAlerts().ResetDeliveryAlerts(true);
}

// The service's answers

void OnlineKitchenPlay::Receive(const MultiplayerStateResponse& answer) {
    // Read before Apply, which replaces the state they are compared with.
    const int day = game_.State().day;
    const bool wasClosed = game_.State().dayClosed;
    // An answer without a readable kitchen ends here, before its receipts, notice and room are
    // looked at.
    if (!answer.kitchen || !Apply(*answer.kitchen)) return;

    // Goes before the report, so that its CloseModal cannot close what the next line shows.
    if (game_.State().day != day) BeginNewDay();
    if (game_.State().dayClosed && !wasClosed) ShowReport(game_.UI());
    for (const DeliveryReceipt& receipt : answer.receipts) {
        game_.Sim().PresentAuthoritativeDelivery(receipt.amount, receipt.portions, receipt.schoolIndex);
    }
    if (!answer.notice.empty()) game_.UI().Toast(answer.notice);
    ObserveOnlineRoom(answer.room);
}

bool OnlineKitchenPlay::Apply(const KitchenState& kitchen) {
    std::optional<GameState> state = ReadOnlineGameState(kitchen.stateJson);
    // Nothing has been changed yet, so the running state stays as it was.
    if (!state) return false;
    // The service neither moves the owner nor takes them out of the van.
    const Vec3 owner = game_.World().Player().Position();
    state->inVehicle = game_.InVehicle();
    state->playerX = owner.x;
    state->playerZ = owner.z;

    game_.Sim().ApplyAuthoritativeOnlineState(std::move(*state));
    game_.World().SyncSupplies(game_.Sim());
    game_.UI().Refresh();
    return true;
}

void OnlineKitchenPlay::BeginNewDay() {
    PlaceForMorning();
    game_.DeadlineAlerts().ResetDeliveryAlerts(false);
    game_.UI().CloseModal();
}

// Delivery tickets

const KitchenState* OnlineKitchenPlay::Delivering() const {
    // Null unless the player is in the online kitchen, not on a visit, and has cargo. The client
    // may have no kitchen either, so callers must test the result.
    return Active() && !game_.OnlineVisiting() && game_.Sim().Cargo() > 0 ? online_.Client().Kitchen() : nullptr;
}

void OnlineKitchenPlay::TrackOnlineDeliveryRoute() {
    const KitchenState* kitchen = Delivering();
    if (!kitchen) return deliveryRouteSchool_.reset();

    // A school the player navigates to wins, even over an open ticket for another one. The nearest
    // is chosen only with no ticket open and no request under way, so a ticket does not change as
    // the owner moves.
    std::optional<int> school = GuidedSchool();
    if (!school && kitchen->deliveryTicketSchool < 0 && !online_.Client().RequestActive()) {
        school = NearestWaitingSchool();
    }
    if (school) PrepareOnlineDelivery(*school);
}

std::optional<int> OnlineKitchenPlay::GuidedSchool() const {
    constexpr std::string_view Prefix = "school";
    const MapLocation* target = game_.Navigation().NavigationTarget();
    if (!target || !target->id.starts_with(Prefix)) return std::nullopt;

    const std::string_view number = std::string_view(target->id).substr(Prefix.size());
    int school = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), school);
    // The number must fill the rest of the id: "school3" gives 3, while "school" and "school3b"
    // give nothing.
    return error == std::errc{} && end == number.data() + number.size() ? std::optional(school) : std::nullopt;
}

std::optional<int> OnlineKitchenPlay::NearestWaitingSchool() const {
    const Simulation& sim = game_.Sim();
    std::optional<int> nearest;
    float nearestDistance = Infinity;
    for (int school = 0; school < Simulation::SchoolCount; ++school) {
        // Locked schools and those that have their full target are passed over; if none is left,
        // the result is empty.
        if (!sim.SchoolUnlocked(school) || sim.SchoolReceived(school) >= sim.SchoolTarget(school)) continue;
        const float distance = Distance(game_.World().Player().Position(), WorldMapLayout::RegionalSchool(school));
        // On a tie the lower index stays: distances of 300, 120 and 120 choose school 1.
        if (distance >= nearestDistance) continue;
        nearest = school;
        nearestDistance = distance;
    }
    return nearest;
}

void OnlineKitchenPlay::PrepareOnlineDelivery(int school) {
    const KitchenState* kitchen = Delivering();
    if (!kitchen || kitchen->deliveryTicketSchool == school) return;
    // Stops repeated calls from sending the same request while one is under way. Once none is, a
    // school still without its ticket is asked for again; a different school is not held back.
    if (deliveryRouteSchool_ == school && online_.Client().RequestActive()) return;
    deliveryRouteSchool_ = school;
    online_.Client().KitchenAction({.action = "beginDelivery", .schoolIndex = school});
}

// Visitors

void OnlineKitchenPlay::ObserveOnlineRoom(const std::optional<VisitRoomState>& room) {
    // Guards alone do not open the room: without guests no figures are shown.
    if (!room || room->guests.empty()) return CloseRoom();
    roomActive_ = true;
    online_.Presentation().SetMultiplayerVisitPresentation(true);
    online_.Figures().ObserveRoomActors(room->guards, room->guests, std::nullopt);
}

void OnlineKitchenPlay::UpdateOnlineRoom(float dt) {
    if (!roomActive_) return;
    online_.Presentation().SetMultiplayerVisitPresentation(true);
    online_.Figures().AnimateOnlineActors(dt);
}

void OnlineKitchenPlay::CloseRoom() {
    // Does nothing unless a room was open. Answers without guests come here too, and must not
    // clear figures or a presentation that this room did not set up.
    if (!std::exchange(roomActive_, false)) return;
    online_.Figures().ClearOnlineActors();
    online_.Presentation().SetMultiplayerVisitPresentation(false);
}

}  // namespace lumora
