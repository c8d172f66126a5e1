/*
 * Builds the labels, pictograms and buttons of the interface on one canvas. The button makers
 * share ButtonFace, which makes the coloured box and hands it to OnClick, and then add their own
 * tints, label or pictogram. OnClick stores a handler that points back at the toolkit, so the
 * toolkit must stay in place for as long as its buttons can be clicked. The free functions at the
 * end link controls for directional navigation.
 */
#include "ui/Toolkit.h"

#include <fmt/format.h>

#include "core/Text.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "world/VisualTypography.h"

namespace lumora {
namespace {

constexpr int SortOrder = 10;
constexpr engine::CanvasScaler Scaler{.reference = {1600, 900}, .bySafeArea = true};
constexpr std::size_t NameLength = 24;
constexpr int SmallButtonText = 17;

// Matches the start of the label, case included: "Kembali ke peta" gives UiBack, while an empty
// label gives UiClick.
GameSound SoundOf(std::string_view label) {
    const bool back = label.starts_with("Kembali") || label.starts_with("Batal") || label.starts_with("Tutup");
    return back ? GameSound::UiBack : GameSound::UiClick;
}

}  // namespace

// Members are initialised in the order of their declaration: the root needs the canvas, and the
// HUD needs the root. Reordering them in the header would break this.
Toolkit::Toolkit(engine::Scene& scene, Hooks hooks)
    : scene_(scene),
      hooks_(std::move(hooks)),
      typography_(scene.System<VisualTypography>()),
      pictograms_(scene.System<engine::Resources>()),
      canvas_(scene.System<engine::CanvasSystem>(), "Antarmuka Lumora", SortOrder, Scaler),
      root_(canvas_.SafeArea()),
      hud_(Stretch(root_, "HUD")) {}

bool Toolkit::Mobile() const {
    return scene_.System<engine::Screen>().mobile;
}

Label& Toolkit::Text(Widget& parent, std::string_view content, int size, const Rect& box, Color color, Weight weight,
                     Align align) {
    Label& text = Box<Label>(parent, FirstCharacters(content, NameLength), box);
    text.SetText(content);
    text.fontSize = size;
    text.color = color;
    text.align = align;
    // Comes last because the choice of font and shadow depends on the size and colour set above.
    Restyle(text, weight);
    return text;
}

void Toolkit::Restyle(Label& text, Weight weight) const {
    // The place in the tree is read at this moment, so a label needs its parent first, and needs
    // restyling if it moves into or out of the HUD.
    typography_.Apply(text, weight == Bold, text.IsUnder(hud_));
}

Image& Toolkit::MenuRowGlyph(Widget& parent, HudActionIcon kind, Vec2 corner, float side, Color color) {
    Image& image = Box<Image>(parent, fmt::format("Ikon menu {}", NameOf(kind)), {corner.x, corner.y, side, side});
    return ShowPicture(image, HudIconSprite(kind), color);
}

Image& Toolkit::UtilityGlyph(Widget& parent, HudActionIcon kind, Vec2 corner, float side, Color tint) {
    return Named(MenuRowGlyph(parent, kind, corner, side, tint), fmt::format("Ikon panel {}", NameOf(kind)));
}

Image& Toolkit::CenteredGlyph(Widget& parent, std::string name, HudActionIcon kind, Vec2 position, float side,
                              Color color) {
    return ShowPicture(ControlImage(parent, std::move(name), position, side, color), HudIconSprite(kind), color);
}

Button& Toolkit::ButtonFace(Widget& parent, std::string_view label, const Rect& box, Action action, Color color) {
    Button& button = Bg(Box<Button>(parent, std::string(label), box), color);
    VisualTypography::ButtonDepth(button);
    return OnClick(button, std::move(action), label);
}

Button& Toolkit::Btn(Widget& parent, std::string_view label, const Rect& box, Action action, Color color) {
    // Swapped before the face is made, so that the face and the ink chosen for it both follow the
    // blue.
    if (color == Palette::Green) color = Palette::ButtonBlue;
    Button& button = ButtonFace(parent, label, box, std::move(action), color);
    StyleButtonStates(button);

    // A box 48 high starts at size 20, one 47 high at 17.
    const int size = box.height >= 48 ? 20 : SmallButtonText;
    Label& text =
        Text(button, label, size, {10, 4, box.width - 20, box.height - 8}, Palette::InkOn(color), Bold, Align::Center);
    // There is one step down only; what still does not fit at 17 is left to the label's box to
    // cut.
    if (!text.Fits()) text.fontSize = SmallButtonText;
    return button;
}

Button& Toolkit::UtilityButton(Widget& parent, std::string_view label, HudActionIcon kind, const Rect& box,
                               Action action, bool primary) {
    Button& button = Btn(parent, label, box, std::move(action), primary ? Palette::Orange : Palette::ControlFace);
    UtilityGlyph(button, kind, {14, (box.height - 24) / 2}, 24, Palette::InkOn(button.color));

    Label& text = *button.Caption();
    // The text starts 12 past the pictogram, which ends at 14 + 24 = 38, and stops 12 short of the
    // right edge: a button 276 wide leaves it 214.
    text.Place({50, 4, box.width - 62, box.height - 8});
    text.align = Align::Left;
    // Btn fitted the text to a wider box, so the size is chosen again for this one.
    text.fontSize = 18;
    if (!text.Fits()) text.fontSize = SmallButtonText;
    return button;
}

Button& Toolkit::SimulatorButton(Widget& parent, std::string_view label, const Rect& box, Action action, Color color,
                                 int fontSize) {
    Button& button = ButtonFace(parent, label, box, std::move(action), color);
    button.tints.highlighted = Colors::White;
    button.tints.pressed = {0.75f, 0.83f, 0.94f};
    button.tints.disabled = {0.6f, 0.65f, 0.73f, 0.52f};

    const bool closes = label == "×";
    Text(button, closes ? "" : label, fontSize, {8, 4, box.width - 16, box.height - 8}, Palette::White, Bold,
         Align::Center);
    // The pictogram stands in for the text, which is left empty above so that the sign is not
    // drawn twice.
    if (closes) CenteredGlyph(button, "Ikon tombol", HudActionIcon::Close, {0, 0}, 24, Palette::White);
    return button;
}

Button& Toolkit::OnClick(Button& button, Action action, std::string_view label) {
    // The sound is settled here from the label, so changing the caption later does not change it.
    // The refresh follows the action in order to show its results. Only the action may be empty:
    // both hooks are called unchecked.
    button.onClick = [this, action = std::move(action), sound = SoundOf(label)] {
        hooks_.sound(sound);
        if (action) action();
        hooks_.refresh();
    };
    return button;
}

void Toolkit::StyleButtonStates(Control& control) {
    constexpr Color lit{1.12f, 1.12f, 1.12f};
    control.tints = {.highlighted = lit,
                     .pressed = {0.74f, 0.78f, 0.84f},
                     .selected = lit,
                     .disabled = {0.62f, 0.66f, 0.72f, 0.46f},
                     .fadeSeconds = 0.09f};
}

// With controls A, B and C, down leads from C to A and up from A to C; a single control links to
// itself. An empty list links nothing, but `selected` is still selected.
void LinkInCycle(const std::vector<Control*>& controls, Control& selected) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control& next = *controls[(i + 1) % controls.size()];
        controls[i]->navigable = true;
        controls[i]->links.down = next;
        next.links.up = controls[i];
    }
    selected.Select();
}

void LinkSideways(Control& left, Control& right) {
    left.links.right = right;
    right.links.left = left;
}

}  // namespace lumora
