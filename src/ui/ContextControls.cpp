/*
 * Lays out the contextual buttons at the bottom right: work, vehicle and putting back a parcel in
 * one group, the baton in another. InteractionControls takes a snapshot of the game each frame and
 * rebuilds its buttons only when the snapshot differs, with the prompts from ActionPrompts
 * supplying label and state. SecurityControls derives its buttons from the crime and the baton,
 * and shows a written hint when it has no button to offer. Both put their text on a HintPlate,
 * which shrinks to fit its words.
 */
#include "ui/ContextControls.h"

#include "control/GameController.h"
#include "control/Interactions.h"
#include "control/LitterCleaning.h"
#include "control/SecurityBaton.h"
#include "control/SupplyCarrying.h"
#include "control/VanDriving.h"
#include "facilities/IntruderEncounter.h"
#include "text/PlayerTextHud.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::HudCopy;

// A group is a line of text over two places for buttons.
constexpr Vec2 GroupSize{216, 152};
// The text line takes the top 28 of the group. A button from 32 down to 124 leaves 28 below, just
// enough for its caption plate, which is 26 high and hangs 2 lower. Side by side, the buttons have
// a gap of 108 - 92 = 16.
constexpr Vec2 FirstPlace{0, 32};
constexpr Vec2 SecondPlace{108, 32};
constexpr float ButtonSide = 92;

// From the bottom right corner.
constexpr Vec2 InteractionOnFoot{-HudMargin, 30};
constexpr Vec2 InteractionAboveBrakes{-280, 412};
constexpr Vec2 InteractionBesideBrakes{-480, 30};
constexpr Vec2 SecurityPlace{-HudMargin, 190};
constexpr Vec2 SecurityBesideCooking{-380, 190};

/// A lower safe area has no room between the van's controls and the notice.
constexpr float RoomyHeight = 820;

constexpr Vec2 PlatePadding{8, 5};

}  // namespace

// The box is the most the plate may take up, padding included: 216 by 28 leaves 200 by 18 for the
// text. The plate grows from the given corner of that box.
HintPlate::HintPlate(GameUI& ui, Widget& parent, std::string name, const Rect& box, Vec2 corner, Color color,
                     Weight weight)
    : largest_(box.Size() - 2.f * PlatePadding),
      plate_(Panel(Box(parent, name, box), "Latar", corner, {0, 0}, {0, 0}, Palette::SimulatorGlass)),
      text_(LiveText(ui, plate_, std::move(name), 14, {PlatePadding.x, PlatePadding.y, 0, 0}, color, weight,
                     Align::Left)) {
    // Starts hidden, since it has no words until the first Show.
    Hidden(Passive(plate_)).cornerRadius = 9;
}

void HintPlate::Show(std::string_view words) {
    plate_.SetActive(!words.empty());
    // Unchanged words need no new measuring, so Show can be called freely.
    if (words == text_.Text()) return;
    text_.SetText(words);
    // The width is set before the height is asked for, because wrapped text gets taller as it gets
    // narrower. A text 120 wide makes a plate of 136.
    text_.size.x = std::min(text_.PreferredWidth(), largest_.x);
    text_.size.y = std::min(text_.PreferredHeight(), largest_.y);
    plate_.size = text_.size + 2.f * PlatePadding;
}

// Work and vehicle

InteractionControls::InteractionControls(GameUI& ui)
    : ui_(ui),
      group_(Hidden(At(ui.Hud(), "Interaksi", Anchor::BottomRight, InteractionOnFoot, GroupSize))),
      context_(ui, group_, "Keterangan aksi", {0, 0, GroupSize.x, 28}, Anchor::TopLeft, Palette::Orange, Bold),
      work_(ui.IconActionButton(group_, "[E] Interaksi", HudActionIcon::Interact, FirstPlace, ButtonSide,
                                [&ui] { ui.Game().Stations().Interact(); })),
      vehicle_(ui.IconActionButton(group_, "[F] Kendaraan", HudActionIcon::EnterVehicle, SecondPlace, ButtonSide,
                                   [&ui] { ui.Game().Driving().ToggleVehicle(); })),
      putBack_(ui.IconActionButton(group_, "Taruh kembali paket [Esc]", HudActionIcon::Drop, SecondPlace, ButtonSide,
                                   [&ui] { ui.Game().Parcels().PutDownCarriedSupply(); })),
      cleaning_(group_, "Progres membersihkan sampah", "Progres bersih", {0, 42, 200, 6}) {
    putBack_.SetActionLabel(Copy::BackCaption);
    putBack_.SetActionHint(Copy::PutBack);
    cleaning_.Track().color = Palette::SimulatorGlass;
}

InteractionControls::Situation InteractionControls::Observe() const {
    const GameController& game = ui_.Game();
    // The empty snapshot has nothing on offer, so Refresh hides the whole group.
    if (!ui_.ScreenControlsEnabled() || !game.InControl()) return {};
    // Holds whatever should trigger a rebuild. `placeable` isn't read by Refresh itself; it is
    // here so that the prompt is renewed when a carried parcel comes within reach of a place for
    // it.
    return {.work = WorkOnOffer(game),
            .vehicle = VehicleOnOffer(game),
            .carrying = game.HoldingSupply(),
            .placeable = game.HoldingSupply() && game.Parcels().CanPlaceCarriedSupply(),
            .cleaning = game.Litter().IsCleaningLitter(),
            .driving = game.InVehicle(),
            .rolling = game.InVehicle() && !game.Driving().Parked(),
            .icon = ContextualHudIcon(game)};
}

void InteractionControls::Update(float) {
    if (Observe() != now_) Refresh();
    // Progress changes all the time and isn't part of the snapshot, so the bar is moved here
    // without rebuilding the buttons.
    if (now_.cleaning) cleaning_.Show(ui_.Game().Litter().CleaningProgress());
}

void InteractionControls::Refresh() {
    // Stored before the early return, so that a hidden group also counts as up to date in the next
    // Update.
    now_ = Observe();
    group_.SetActive(now_.work || now_.vehicle);
    if (!group_.ActiveSelf()) return;

    const ActionPrompt work = now_.work ? ContextualWorkPrompt(ui_.Game()) : ActionPrompt{};
    const ActionPrompt vehicle = now_.vehicle ? ContextualVehiclePrompt(ui_.Game()) : ActionPrompt{};
    const Vec2 inVan = ui_.Root().Extent().y < RoomyHeight ? InteractionBesideBrakes : InteractionAboveBrakes;
    group_.position = now_.driving ? inVan : InteractionOnFoot;
    ShowWork(work);
    ShowVehicle(vehicle);
    // Shares the second place with the vehicle button. They can't meet, because VehicleOnOffer
    // refuses while a parcel is held.
    putBack_.SetActive(now_.carrying);
    cleaning_.Track().SetActive(now_.cleaning);

    // Blocked work is explained first, except in a moving van, where the vehicle prompt asks to
    // stop. If the vehicle isn't on offer, its prompt is the default one, whose empty label hides
    // the plate.
    const ActionPrompt& explained = now_.work && !work.enabled && !now_.rolling ? work : vehicle;
    context_.Show(explained.enabled ? "" : std::string_view(explained.label));
}

void InteractionControls::ShowWork(const ActionPrompt& prompt) {
    // While litter is being cleaned, the progress bar stands in for the button.
    work_.SetActive(now_.work && !now_.cleaning);
    // A rolling van blocks the work even if the prompt itself allows it.
    work_.interactable = prompt.enabled && !now_.rolling;
    work_.Show(now_.icon, prompt.caption ? prompt.caption : HudIconLabel(now_.icon), prompt.label);
}

void InteractionControls::ShowVehicle(const ActionPrompt& prompt) {
    const HudActionIcon icon = now_.driving ? HudActionIcon::ExitVehicle : HudActionIcon::EnterVehicle;
    vehicle_.SetActive(now_.vehicle);
    vehicle_.interactable = prompt.enabled;
    // Without work the vehicle button moves to the first place, so no gap is left.
    vehicle_.position.x = (now_.work ? SecondPlace : FirstPlace).x;
    vehicle_.Show(icon, HudIconLabel(icon), prompt.label);
}

// The baton

SecurityControls::SecurityControls(GameUI& ui)
    : ui_(ui),
      group_(Hidden(At(ui.Hud(), "Alat pengamanan", Anchor::BottomRight, SecurityPlace, GroupSize))),
      hint_(ui, group_, "Petunjuk pengamanan", {0, 0, GroupSize.x, GroupSize.y}, Anchor::BottomLeft,
            Palette::SimulatorMuted, Regular),
      equip_(ui.IconActionButton(group_, "Pakai atau simpan tongkat [B]", HudActionIcon::EquipTool, FirstPlace,
                                 ButtonSide, [&ui] { ui.Game().Baton().EquipSecurityTool(); })),
      swing_(ui.IconActionButton(
          group_, "Ayun tongkat", HudActionIcon::Attack, SecondPlace, ButtonSide,
          [&ui] { ui.Game().Baton().SwingSecurityTool(); }, Palette::Orange)) {
    swing_.SetActionHint(Copy::SwingBaton);
}

void SecurityControls::Refresh() {
    ShowButtons();
    // The hint lies over the same area as the buttons, so it appears only when the group is
    // visible and no button is offered.
    if (!group_.ActiveSelf() || OffersButton()) return;
    const SecurityBaton& baton = ui_.Game().Baton();
    hint_.Show(baton.SecurityContextHint(ui_.Touch(), baton.SecurityTargetInfo()));
}

void SecurityControls::ShowButtons() {
    const GameController& game = ui_.Game();
    const SecurityBaton& baton = game.Baton();
    const bool equipped = baton.SecurityToolEquipped();
    // An equipped baton or a swing keeps the group up after the crime has ended, so that the baton
    // can still be put away.
    const bool called = game.Sim().CrimeActive() || equipped || baton.SecuritySwinging();
    group_.SetActive(called && ui_.ScreenControlsEnabled() && game.InControl() && !game.InVehicle());
    if (!group_.ActiveSelf()) return;

    const bool handsFree = !game.HoldingSupply() && !game.HandsBusy();
    const bool threatened = game.Sim().CrimeActive() && !game.State().crimeFleeing;
    // Stowing only waits for the swing to end, whereas taking the baton needs free hands and an
    // active crime whose culprit isn't already fleeing.
    equip_.SetActive(equipped ? !baton.SecuritySwinging() : threatened && handsFree);
    swing_.SetActive(equipped && handsFree && baton.SecurityTargetInfo().Reachable());
    if (OffersButton()) hint_.Show("");

    const HudActionIcon icon = equipped ? HudActionIcon::StoreTool : HudActionIcon::EquipTool;
    equip_.Show(icon, HudIconLabel(icon), equipped ? Copy::StowBaton : Copy::TakeBaton);
    // Moves left while the owner is cooking, to leave the corner to the cooking controls.
    group_.position = game.Stations().OwnerCookingActive() ? SecurityBesideCooking : SecurityPlace;
}

}  // namespace lumora
