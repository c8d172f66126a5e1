/*
 * Turns touches on a pad stretched over the HUD into supply drags of the game's parcels, and shows
 * the pad just while the player is in control outside a vehicle.
 */
#include "ui/LookArea.h"

#include "control/GameController.h"
#include "control/SupplyCarrying.h"

namespace lumora {

LookArea::LookArea(GameUI& ui) : game_(ui.Game()), pad_(Stretch<TouchLook>(ui.Hud(), "Geser untuk melihat")) {
    // Out of the way until the first Refresh.
    Hidden(pad_);
    pad_.world = {
        .begin = [this](Vec2 position, int pointer) { game_.Parcels().TryBeginSupplyDrag(position, pointer); },
        .move = [this](int pointer) { game_.Parcels().UpdateSupplyDrag(pointer); },
        .end = [this](int pointer) { game_.Parcels().EndSupplyDrag(pointer); },
        .cancel = [this] { game_.Parcels().CancelSupplyDrag(); },
    };
}

void LookArea::Refresh() {
    pad_.SetActive(game_.InControl() && !game_.InVehicle());
}

}  // namespace lumora
