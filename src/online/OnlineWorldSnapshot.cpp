/*
 * Swaps the game that the one world shows, and can put the former one back. The snapshot shares
 * ownership of the simulation and notes what is kept beside it: session flags, poses, camera
 * angles and the controller's switch. Both directions run SwitchGame and then ShowSwitchedGame, in
 * that order, because the second reads the simulation and flags that the first has set.
 */
#include "online/OnlineWorldSnapshot.h"

#include "audio/GameAudio.h"
#include "control/CameraRig.h"
#include "control/LitterCleaning.h"
#include "control/OwnerOnFoot.h"
#include "control/ProtestTalks.h"
#include "control/SecurityBaton.h"
#include "control/SupplyCarrying.h"
#include "control/VanDriving.h"
#include "engine/physics/CharacterController.h"
#include "tablet/FrontEnd.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

void SwitchGame(GameController& game, std::shared_ptr<Simulation> sim, SessionFlags session) {
    // A supply drag belongs to the game being left, so it is cancelled before the simulation
    // changes.
    game.Parcels().CancelSupplyDrag();
    game.SetSim(std::move(sim));
    game.Session() = session;
}

/// Clears what the last game left in the owner's hands and in the world, and shows the present one.
void ShowSwitchedGame(GameController& game) {
    game.Driving().Seat(game.InVehicle());
    game.Driving().ResetVehicleDriving(game.InVehicle());
    game.Walking().ResetOwnerJump();
    game.Litter().ResetLitterGameplay();
    game.Baton().ResetSecurityGameplay();
    game.Protests().RefreshFoodProtests();

    VillageWorld& world = game.World();
    world.SyncSupplies(game.Sim());
    world.SyncEmployees(game.Sim(), false, 0, 1);
    world.SetRegionLevel(game.State().ruloLevel);
    world.UpdateSecurityArt(game.State());

    GameUI& ui = game.UI();
    ui.ResetStick();
    game.Started() ? ui.CloseModal() : ShowWelcome(ui);
    ui.Refresh();
    game.Audio()->RebaseState();
}

}  // namespace

OnlineWorldSnapshot::OnlineWorldSnapshot(const GameController& game)
    : simulation_(game.SharedSim()),
      session_{game.Started(), game.Paused(), game.Overview(), game.Speed()},
      player_{game.World().Player().Position(), game.World().Player().Rotation()},
      van_{game.World().Van().Position(), game.World().Van().Rotation()},
      yaw_(game.Cameras().yaw),
      pitch_(game.Cameras().pitch),
      controllerEnabled_(game.World().Controller().Enabled()) {}

void OnlineWorldSnapshot::RestoreOnlineWorld(GameController& game) const {
    SwitchGame(game, simulation_, session_);
    VillageWorld& world = game.World();
    // The poses return before ShowSwitchedGame, so its seating and resets start from where the
    // player and the van stood.
    world.Player().SetPose(player_.position, player_.rotation);
    world.Van().SetPose(van_.position, van_.rotation);
    world.Controller().SetEnabled(controllerEnabled_);
    ShowSwitchedGame(game);

    game.Cameras().yaw = yaw_;
    game.Cameras().pitch = pitch_;
    // A step of zero seconds applies the restored angles without letting time pass.
    game.Cameras().UpdateCamera(0);
}

void TakeOverWorld(GameController& game, std::shared_ptr<Simulation> kitchen) {
    // Cleared before the switch, because ShowSwitchedGame seats the owner by this flag. It changes
    // the simulation passed in, which must not be null.
    kitchen->State().inVehicle = false;
    // Flags not named here take their defaults instead of carrying over from the game before.
    SwitchGame(game, std::move(kitchen), {.started = true, .overview = false});
    game.Cameras().yaw = 0;
    game.Cameras().pitch = CameraRig::RestPitch;
    ShowSwitchedGame(game);
}

}  // namespace lumora
