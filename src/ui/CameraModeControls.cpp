/*
 * Switches the camera between the owner's view and the map, and offers zoom and map shortcuts
 * while the map is open. Button presses go to the CameraRig, and Refresh then reads the state back
 * from the game each frame, so a mode changed elsewhere shows up here too.
 */
#include "ui/CameraModeControls.h"

#include "control/CameraRig.h"
#include "control/GameController.h"
#include "text/PlayerTextCommon.h"
#include "ui/MapScreens.h"

namespace lumora {
namespace {

// ZoomMap takes a distance: the minus button adds it and the plus button subtracts it.
constexpr float ZoomStep = 8;  // metres
constexpr float BarHeight = 56;

}  // namespace

CameraModeControls::CameraModeControls(GameUI& ui)
    : ui_(ui),
      zoomBar_(At(ui.Hud(), "Zoom peta", Anchor::Top, {0, -148}, {432, BarHeight})),
      button_(
          ui.IconActionButton(At(ui.Hud(), "Mode kamera owner dan distrik", Anchor::TopRight, {-596, -24}, {80, 108}),
                              "Ganti mode kamera [V]", HudActionIcon::Overview, {0, 0}, 80, [this] { SwitchMode(); })) {
    BuildZoomBar();
}

void CameraModeControls::BuildZoomBar() {
    const auto add = [this](std::string_view label, float x, float width, Action action) {
        Button& button = ui_.Btn(zoomBar_, label, {x, 0, width, BarHeight}, std::move(action), Palette::ControlFace);
        button.Caption()->fontSize = 18;
        button.Caption()->Place({8, 4, width - 16, BarHeight - 8});
    };
    GameController& game = ui_.Game();
    // Offsets and widths fill the bar exactly: the last button starts at 282 and is 150 wide,
    // which makes 432. The lambdas refer to the controller itself, not to the local name, so they
    // outlive this method.
    add("−", 0, 62, [&game] { game.Cameras().ZoomMap(ZoomStep); });
    add("+", 72, 62, [&game] { game.Cameras().ZoomMap(-ZoomStep); });
    add(PlayerText::Common::WholeMap, 144, 126, [&game] { game.Cameras().ShowRegionalMap(); });
    add(PlayerText::Common::RegionMap, 282, 150, [this] { ShowRegionalAtlas(ui_, 0); });
}

void CameraModeControls::SwitchMode() {
    CameraRig& cameras = ui_.Game().Cameras();
    ui_.Game().Overview() ? cameras.ReturnToOwnerView() : cameras.ShowOwnerDistrictMap();
}

void CameraModeControls::Refresh() {
    const GameController& game = ui_.Game();
    zoomBar_.SetActive(game.Overview());
    button_.interactable = game.Playing();
    // The icon shows the view that a press leads to, not the current one.
    button_.SetActionIcon(game.Overview() ? HudActionIcon::FirstPerson : HudActionIcon::Overview);
}

}  // namespace lumora
