#pragma once

#include "ui/GameUI.h"

/// What the HUD's panels are made of.
namespace lumora {

namespace Palette {
inline constexpr Color Safe = ColorOf("97D4AB");
inline constexpr Color Critical = ColorOf("FF8E8A");
inline constexpr Color Track{1, 1, 1, 0.15f};
}  // namespace Palette

inline constexpr float HudMargin = 24;
/// Of the panels down the left edge, and of the lines and bars inside them.
inline constexpr float ColumnWidth = 340;
inline constexpr float ColumnTextWidth = 312;
/// From the top edge to below the wallet.
inline constexpr float ColumnTop = 108;
/// From the bottom edge to above the movement stick, and to above the parcel hint of an owner on foot.
inline constexpr float StickReserve = 290;
inline constexpr float ParcelHintReserve = 148;

/// A dark, slightly clear panel on the HUD.
template <std::derived_from<Image> T = Image>
T& GlassPanel(GameUI& ui, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    return Bg(At<T>(ui.Hud(), std::move(name), anchor, position, size), Palette::SimulatorGlass);
}

/// An empty label for a text that changes with the game. It shrinks a little rather than lose a word.
Label& LiveText(GameUI& ui, Widget& parent, std::string name, int size, const Rect& box, Color color = Palette::White,
                Weight weight = Bold, Align align = Align::TopLeft);

/// A thin bar that fills from the left. Pointers pass through it.
class Meter {
public:
    Meter(Widget& parent, std::string name, std::string fillName, const Rect& box, Color color = Palette::Safe);

    Image& Track() const { return track_; }
    /// `share` is clamped to 0..1.
    void Show(float share) { fill_.size.x = track_.size.x * Clamp01(share); }
    void SetColor(Color color) { fill_.color = color; }

private:
    Image& track_;
    Image& fill_;
};

}  // namespace lumora
