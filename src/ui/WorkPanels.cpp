/*
 * Keeps two HUD panels in step with the live game: one for the batch the owner is cooking, one for
 * supply parcels. Both start hidden; each Refresh first decides whether its panel shows and fills
 * it in only then. The cooking panel also follows the stove between refreshes through Update,
 * which can hide the panel but not bring it back. The panels read the game and leave it unchanged,
 * except that the stir button calls into the stations.
 */
#include "ui/WorkPanels.h"

#include <fmt/format.h>

#include "control/GameController.h"
#include "control/Interactions.h"
#include "control/LitterCleaning.h"
#include "control/SecurityBaton.h"
#include "control/SupplyCarrying.h"
#include "text/PlayerTextController.h"
#include "text/PlayerTextHud.h"
#include "text/PlayerTextOwner.h"
#include "ui/HudParts.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::HudCopy;
namespace SuppliesCopy = PlayerText::SuppliesCopy;
namespace SupplyDrag = PlayerText::SupplyDrag;

constexpr Vec2 TrackSize{200, 16};
constexpr float MarkerWidth = 5;
// Floor for the divisor in FollowStove: a duration of zero with nothing remaining gives 1 - 0 /
// 0.01 = 1, a full track instead of a division by zero.
constexpr float ShortestCooking = 0.01f;  // seconds

/// Right of the movement stick; in the van above the speed.
constexpr Vec2 SupplyHudOnFoot{238, 42};
constexpr Vec2 SupplyHudInVan{238, 112};

}  // namespace

CookingPanel::CookingPanel(GameUI& ui)
    : ui_(ui),
      panel_(Hidden(GlassPanel(ui, "Proses memasak", Anchor::BottomRight, {-HudMargin, 190}, {340, 144}))),
      progress_(LiveText(ui, panel_, "Sisa waktu masak", 17, {14, 10, 212, 29}, Palette::White, Bold, Align::Left)),
      hint_(LiveText(ui, panel_, "Zona hijau: bonus rasa", 14, {14, 78, 200, 58}, Palette::SimulatorMuted, Regular)) {
    Image& track = Panel(panel_, {14, 50, TrackSize.x, TrackSize.y}, Palette::Track);
    // The zone bounds are fractions of the cooking time, scaled here by the track width, so the
    // green area sits on the same scale the simulation uses.
    const float zoneStart = Simulation::StirZoneStart * TrackSize.x;
    Panel(track, {zoneStart, 0, Simulation::StirZoneEnd * TrackSize.x - zoneStart, TrackSize.y}, Palette::Green);
    marker_ = Named(Panel(track, {0, 0, MarkerWidth, TrackSize.y}, Palette::Orange), "Progress");
    stir_ = ui.IconActionButton(panel_, "Aduk masakan owner", HudActionIcon::Stir, {232, 16}, 92,
                                [&ui] { ui.Game().Stations().StirCooking(); });
}

void CookingPanel::Refresh() {
    const GameController& game = ui_.Game();
    panel_.SetActive(game.FirstPerson() && game.Stations().OwnerCookingActive());
    if (!panel_.ActiveSelf()) return;

    const GameState& state = game.State();
    // Without a batch in the state, the text falls back on the simulation's current batch size.
    const int portions = state.cookingBatch ? state.cookingBatch->quantity : game.Sim().CookingBatchSize();
    // Rounded up, so 3.2 seconds left reads as 4 and zero appears only when no time remains.
    progress_.SetText(PlayerText::KitchenProgression::CookingProgress(portions, CeilToInt(state.cookingRemaining)));
    FollowStove();
}

void CookingPanel::Update(float) {
    if (!panel_.ActiveInHierarchy()) return;
    ui_.Game().Stations().OwnerCookingActive() ? FollowStove() : panel_.SetActive(false);
}

void CookingPanel::FollowStove() {
    const GameState& state = ui_.State();
    // With 3 of 12 seconds left, done is 0.75 and the marker stands at 0.75 * 195 = 146.25. Its
    // own width is taken off the track so that it ends flush with the right edge.
    const float done = 1 - state.cookingRemaining / std::max(state.cookingDuration, ShortestCooking);
    marker_->position.x = Clamp01(done) * (TrackSize.x - MarkerWidth);
    stir_->SetActive(ui_.Game().Stations().CanStirCooking() && ui_.ScreenControlsEnabled());
    hint_.SetText(Hint());
}

// The order decides which reason the player reads: a batch already stirred comes first, then one
// that can be stirred now, then whatever keeps the owner busy. Being away from the stove is what
// remains when nothing else applies.
const char* CookingPanel::Hint() const {
    const GameController& game = ui_.Game();
    if (game.State().stirred) return Copy::Stirred;
    if (game.Stations().CanStirCooking()) return Copy::StirNow(ui_.ScreenControlsEnabled());
    if (game.HoldingSupply()) return Copy::StirAfterCarrying;
    if (game.Litter().IsCleaningLitter()) return Copy::StirAfterCleaning;
    if (game.Baton().SecuritySwinging()) return Copy::StirAfterSwing;
    return game.Paused() ? Copy::StirAfterPause : Copy::StirAtStove;
}

SupplyHud::SupplyHud(GameUI& ui)
    : ui_(ui),
      panel_(Hidden(Passive(GlassPanel(ui, "Petunjuk angkut bahan", Anchor::BottomLeft, SupplyHudOnFoot, {248, 94})))),
      status_(LiveText(ui, panel_, "BAHAN BELANJA", 11, {12, 8, 224, 28}, Palette::Orange, Bold, Align::Left)),
      hint_(LiveText(ui, panel_, "Cara mengangkut", 12, {12, 38, 224, 50}, Palette::White, Regular)) {}

bool SupplyHud::Wanted(const GameController& game) {
    return game.InControl() && (game.HoldingSupply() || !game.State().supplies.empty());
}

void SupplyHud::Refresh() {
    const GameController& game = ui_.Game();
    panel_.SetActive(Wanted(game));
    if (!panel_.ActiveSelf()) return;

    const Simulation& sim = game.Sim();
    panel_.position = game.InVehicle() ? SupplyHudInVan : SupplyHudOnFoot;
    // The counts per location are shown only with empty hands; a carried parcel replaces them.
    status_.SetText(game.HoldingSupply() ? SuppliesCopy::Carrying
                                         : SuppliesCopy::HudStatus(sim.SupplyParcelCount(SupplyLocation::Cooperative),
                                                                   sim.SupplyParcelCount(SupplyLocation::Vehicle)));
    hint_.SetText(Hint());
}

std::string SupplyHud::Hint() const {
    SupplyCarrying& parcels = ui_.Game().Parcels();
    const bool touch = ui_.ScreenControlsEnabled();
    // With a parcel in hand, the second line depends on whether it can be put down here. Otherwise
    // the hint for a hovered parcel wins, and the general instructions fill in when that is empty.
    if (parcels.HoldingSupply()) {
        return fmt::format(
            "{}\n{}", parcels.CarriedSupplyPlacementHint(),
            parcels.CanPlaceCarriedSupply() ? SupplyDrag::ReturnInstruction(touch) : SupplyDrag::Carry(touch));
    }
    const std::string_view hovered = parcels.SupplyDragHint();
    return std::string(hovered.empty() ? SuppliesCopy::InputInstructions(touch) : hovered);
}

}  // namespace lumora
