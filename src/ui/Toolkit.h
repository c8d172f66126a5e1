#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/GameSound.h"
#include "engine/canvas/Canvas.h"
#include "ui/ActionButton.h"
#include "ui/Layout.h"
#include "ui/Pictograms.h"

namespace lumora {

namespace engine {
class Scene;
}
class VisualTypography;

using Action = std::function<void()>;

enum class Weight { Regular, Bold };
using enum Weight;

/// The game's canvas, and the texts, pictograms and buttons that everything on it is made of. Every button plays its
/// sound, runs its action (which may be empty) and then refreshes the interface.
class Toolkit {
public:
    /// What every button does around its action.
    struct Hooks {
        std::function<void(GameSound)> sound;
        Action refresh;
    };

    Toolkit(engine::Scene& scene, Hooks hooks);

    /// The safe area: always 1600 units wide.
    Widget& Root() const { return root_; }
    /// The parent of what shows during play. Dark text gets a shadow only here.
    Widget& Hud() const { return hud_; }
    bool Mobile() const;

    // Text

    /// Wrapped and cut to its box, and named after its first 24 characters.
    Label& Text(Widget& parent, std::string_view content, int size, const Rect& box, Color color = Palette::Ink,
                Weight weight = Regular, Align align = Align::TopLeft);
    /// Chooses font and shadow anew, after a change of size or colour.
    void Restyle(Label& text, Weight weight) const;

    // Pictograms. Pointers pass through them.

    const engine::TexturePtr& HudIconSprite(HudActionIcon kind) { return pictograms_.HudIconSprite(kind); }
    const engine::TexturePtr& MinimapGlyph(MinimapIconKind kind) { return pictograms_.MinimapGlyph(kind); }
    const engine::TexturePtr& MinimapArrow() { return pictograms_.MinimapArrow(); }
    /// By its top left corner, y downward.
    Image& MenuRowGlyph(Widget& parent, HudActionIcon kind, Vec2 corner, float side, Color color);
    Image& UtilityGlyph(Widget& parent, HudActionIcon kind, Vec2 corner, float side, Color tint = Palette::Orange);
    /// From the parent's centre, y up.
    Image& CenteredGlyph(Widget& parent, std::string name, HudActionIcon kind, Vec2 position, float side, Color color);

    // Buttons. `Caption()` gives their label.

    Button& Btn(Widget& parent, std::string_view label, const Rect& box, Action action, Color color = Palette::Orange);
    /// For dark pages: a pictogram and a label beside it.
    Button& UtilityButton(Widget& parent, std::string_view label, HudActionIcon kind, const Rect& box, Action action,
                          bool primary = false);
    /// For the HUD. The label "×" shows the closing pictogram.
    Button& SimulatorButton(Widget& parent, std::string_view label, const Rect& box, Action action,
                            Color color = Palette::ControlFace, int fontSize = 15);
    /// Round, with a caption below it and a hint. Without a colour it is orange for Interact and Stir, else dark.
    template <std::derived_from<ActionButton> T = ActionButton>
    T& IconActionButton(Widget& parent, std::string name, HudActionIcon kind, Vec2 corner, float side, Action action,
                        std::optional<Color> color = {}) {
        T& button = Box<T>(parent, std::move(name), {corner.x, corner.y, side, side});
        button.Build(*this, kind, color);
        OnClick(button, std::move(action));
        return button;
    }

    /// Makes any button sound, act and refresh like the others. A `label` that leads back sounds so.
    Button& OnClick(Button& button, Action action, std::string_view label = {});
    static void StyleButtonStates(Control& control);

    /// The box that describes a held round button.
    HudIconHint& IconHint() { return iconHint_; }

private:
    Button& ButtonFace(Widget& parent, std::string_view label, const Rect& box, Action action, Color color);

    engine::Scene& scene_;
    Hooks hooks_;
    const VisualTypography& typography_;
    Pictograms pictograms_;
    engine::Canvas canvas_;
    Widget& root_;
    Widget& hud_;
    HudIconHint iconHint_{*this};
};

/// Links the controls up and down in a cycle, and selects one of them.
void LinkInCycle(const std::vector<Control*>& controls, Control& selected);
void LinkSideways(Control& left, Control& right);

}  // namespace lumora
