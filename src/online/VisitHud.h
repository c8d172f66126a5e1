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
/// to the safe exit while escaping with loot. It reads the view that the online pages hold and acts only through
/// the client's actions; the pages refresh it whenever a view arrives.
class VisitHud final : public UiConcern {
public:
    static constexpr float Width = 524;
    static constexpr float Height = 120;

    explicit VisitHud(GameUI& ui);
    ~VisitHud() override;

    /// The online pages' view of the client, which they keep bound.
    const MultiplayerUiView& View() const;
    const MultiplayerUiActions& Actions() const;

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
