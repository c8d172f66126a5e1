#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/MultiplayerUiView.h"
#include "ui/GameUI.h"

namespace lumora {

namespace engine {
class Input;
}
class HexPuzzlePanel;

/// What stands in for the ordinary HUD while the player visits another kitchen, reached as `ui.Get<VisitHud>()`: the
/// visit's time and loot, the guards' hits, the buttons to take the cash and to leave, the puzzle panel, and the way
/// to the safe exit while escaping with loot. It reads the client's view and acts only through its actions.
class VisitHud final : public UiConcern {
public:
    static constexpr float Width = 524;
    static constexpr float Height = 120;

    explicit VisitHud(GameUI& ui);
    ~VisitHud() override;

    // ---- The client's side ----

    /// Keeps the client's view, by reference, and its actions.
    void Bind(MultiplayerUiView& view, MultiplayerUiActions actions);
    /// The client has published its view: the visit's clock counts down from now.
    void ViewArrived();
    const MultiplayerUiView& View() const { return *view_; }
    const MultiplayerUiActions& Actions() const { return actions_; }
    /// Real seconds since start-up when the latest view arrived.
    double MultiplayerViewReceivedAt() const { return receivedAt_; }

    // ---- The overlay ----

    /// Switches the on-screen controls between visit mode, outside the hidden HUD, and their places in it.
    void SetVisitControls(bool active);
    /// Shows and fills the overlay during an active visit, else hides it. Builds it the first time.
    void RefreshMultiplayerOverlay();
    void HideMultiplayerOverlay();
    /// The puzzle panel shows.
    bool MultiplayerOverlayActive() const;
    /// Once a frame during a visit; true while the puzzle owns the keyboard.
    bool HandleMultiplayerPuzzleKeyboard(const engine::Input* keyboard);
    /// Null until the first refresh during a visit.
    HexPuzzlePanel* Puzzle() const { return puzzle_.get(); }

    /// MM:SS of the seconds, rounded up, from 00:00 to 20:00; anything not a number reads 00:00.
    static std::string MultiplayerClock(float seconds);
    static bool VisitActive(const std::optional<VisitSession>& visit) { return visit && visit->Active(); }

    // ---- The way out ----

    /// From the thief's desk back along the office corridor to the exit point outside, in the kitchen's frame.
    static const std::vector<Vec3>& MultiplayerExitRoute();
    /// The next point of the route to walk to from `visitor`, and the way left along the route from there: infinite,
    /// with the visitor's own position, when no point of the route can be walked to.
    Vec3 MultiplayerExitWaypoint(Vec3 visitor, float& routeDistance);

    void Refresh() override;
    void Update(float seconds) override;

private:
    void BuildMultiplayerOverlay();
    void BuildExitGuidance();
    void RefreshExitGuidance(const VisitSession& visit, bool visible, float scale);
    void HideExitGuidance();
    void PlacePin(Vec3 exitPosition, float scale);
    /// Keeps notices clear of the puzzle panel while it shows.
    void LiftNotices(bool lifted, float scale);

    struct ControlPlaces {
        int stick;
        int look;
    };

    GameUI& ui_;
    MultiplayerUiView emptyView_;
    MultiplayerUiView* view_ = &emptyView_;  // the client's, once bound
    MultiplayerUiActions actions_;
    double realSeconds_ = 0;  // since start-up
    double receivedAt_ = 0;

    Handle<Image> hud_;
    Handle<Label> time_, loot_;
    std::array<Handle<Image>, 2> hitLights_;
    Handle<Button> startTheft_, leave_;
    std::unique_ptr<HexPuzzlePanel> puzzle_;

    Handle<Image> guide_, pin_, arrow_;
    Handle<Label> hint_, distance_;

    std::optional<ControlPlaces> visitControlsReparented_;  // where the controls stood in the HUD
    std::optional<float> noticeHeight_;                     // the HUD's, while notices show above the puzzle
};

}  // namespace lumora
