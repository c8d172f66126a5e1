/*
 * Runs the round HUD buttons and the one hint box they share. Build makes the parts of a button,
 * and the setters then change its picture, caption and description. Resting the mouse on it or
 * holding it for HoldSeconds calls HudIconHint::Show, and the events that end this go through
 * DropHint. The box remembers which button it describes, so one button can't close the hint of
 * another.
 */
#include "ui/ActionButton.h"

#include "ui/Toolkit.h"
#include "world/VisualTypography.h"

namespace lumora {
namespace {

constexpr Vec2 HintSize{240, 54};
constexpr float HintMargin = 8;
constexpr float HintGap = 10;
constexpr float IconShare = 0.58f;
constexpr float CaptionHeight = 26;
constexpr float CaptionPadding = 6;

}  // namespace

void HudIconHint::Show(Widget& source, std::string_view description) {
    // A hidden button gets no hint, since there would be nothing on screen for it to describe.
    if (!source.ActiveInHierarchy()) return;
    Widget& hud = toolkit_.Hud();
    // The box is made on the first hint and reused afterwards.
    if (!box_) {
        box_ = Passive(Panel(hud, "Petunjuk ikon saat ditahan", Anchor::BottomLeft, {0, 0}, HintSize,
                             {0.055f, 0.095f, 0.16f, 0.97f}));
        text_ = toolkit_.Text(*box_, "", 14, {10, 7, 220, 40}, Palette::White, Bold, Align::Center);
    }
    source_ = source;
    text_->SetText(description);

    const Rect button = source.RectIn(hud);
    // The margin is kept on all sides. On a HUD 1920 wide, the left edge may reach 1920 - 240 - 8
    // = 1672; a button centred at 1870 asks for 1750 and gets 1672.
    const Vec2 farthest = hud.Extent() - HintSize - HintMargin;
    box_->position = {Clamp(button.Center().x - HintSize.x / 2, HintMargin, farthest.x),
                      Clamp(button.Max().y + HintGap, HintMargin, farthest.y)};
    box_->SetActive(true);
    // Brings the box in front of its siblings, including widgets added since it was made.
    box_->SetAsLastSibling();
}

void HudIconHint::Hide(const Widget& source) {
    if (!ShowsFor(source)) return;
    box_->SetActive(false);
    source_ = nullptr;
}

void ActionButton::Build(Toolkit& toolkit, HudActionIcon kind, std::optional<Color> faceColor) {
    // Has to be set before SetActionIcon at the end, which reads it and also writes to icon_ and
    // caption_.
    toolkit_ = &toolkit;
    const bool primary = kind == HudActionIcon::Interact || kind == HudActionIcon::Stir;
    color = faceColor.value_or(primary ? Palette::Orange : Palette::ControlFace);
    shape = engine::Shape::Disc;
    VisualTypography::ButtonDepth(*this);
    Toolkit::StyleButtonStates(*this);

    const float side = size.x;
    ControlImage(*this, "Batas tombol", {0, 0}, side, Palette::ControlEdge.WithAlpha(0.75f), engine::Shape::Ring);
    icon_ = toolkit.CenteredGlyph(*this, "Piktogram aksi", kind, {0, 0}, IconShare * side, Palette::InkOn(color));

    Image& plate = Passive(
        Panel(*this, "Label aksi", Anchor::Bottom, {0, -2}, {side, CaptionHeight}, {0.04f, 0.075f, 0.13f, 0.86f}));
    plate.pivot = Anchor::Top;
    plate.cornerRadius = 9;
    caption_ = toolkit.Text(plate, "", 16, {}, Palette::White, Bold, Align::Center);
    caption_->name = "Teks label aksi";
    caption_->Stretch();
    caption_->wraps = false;
    SetActionIcon(kind);
}

void ActionButton::Show(HudActionIcon kind, std::string_view caption, std::string_view description) {
    icon_->picture = toolkit_->HudIconSprite(kind);
    SetActionLabel(caption);
    SetActionHint(description);
}

void ActionButton::SetActionIcon(HudActionIcon kind) {
    Show(kind, HudIconLabel(kind), HudIconDescription(kind, toolkit_->Mobile()));
}

void ActionButton::SetActionLabel(std::string_view caption) {
    if (caption == caption_->Text()) return;
    caption_->SetText(caption);
    // The plate never gets narrower than the button: with a button of 92, a text of 120 gives 132,
    // and a text of 50 gives 92.
    caption_->Parent()->size.x = std::max(size.x, caption_->PreferredWidth() + 2 * CaptionPadding);
}

void ActionButton::SetActionHint(std::string_view description) {
    if (description == description_) return;
    description_ = description;
    // If the hint is open for this button, it is shown again so that the player doesn't keep
    // reading the old description.
    if (toolkit_->IconHint().ShowsFor(*this)) toolkit_->IconHint().Show(*this, description_);
}

void ActionButton::Click() {
    DropHint();
    Button::Click();
}

void ActionButton::OnPointerEnter(const engine::PointerEvent& event) {
    Button::OnPointerEnter(event);
    const bool hovers = event.id == engine::PointerEvent::Mouse && !toolkit_->Mobile();
    if (hovers) toolkit_->IconHint().Show(*this, description_);
}

void ActionButton::OnPointerExit(const engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    DropHint();
}

void ActionButton::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    hintIn_ = HoldSeconds;
}

void ActionButton::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    DropHint();
}

void ActionButton::OnPointerCancel() {
    Button::OnPointerCancel();
    DropHint();
}

void ActionButton::OnDisable() {
    Button::OnDisable();
    DropHint();
}

void ActionButton::Update(float seconds) {
    Button::Update(seconds);
    // An empty hintIn_ means that no hold is being timed.
    if (!hintIn_) return;
    *hintIn_ -= seconds;
    if (*hintIn_ > 0) return;
    // Cleared before showing, so that one press opens the hint once and not on each later frame.
    hintIn_.reset();
    toolkit_->IconHint().Show(*this, description_);
}

void ActionButton::DropHint() {
    hintIn_.reset();
    toolkit_->IconHint().Hide(*this);
}

}  // namespace lumora
