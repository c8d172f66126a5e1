/*
 * Builds the HUD's changing labels and a meter whose fill is a child of its track.
 */
#include "ui/HudParts.h"

namespace lumora {

Label& LiveText(GameUI& ui, Widget& parent, std::string name, int size, const Rect& box, Color color, Weight weight,
                Align align) {
    Label& text = ui.Text(parent, "", size, box, color, weight, align);
    // Integer division rounds down: size 14 may shrink to 9.
    text.bestFitFrom = size * 2 / 3;
    return Named(text, std::move(name));
}

// The fill starts with no width, so the meter looks empty until Show.
Meter::Meter(Widget& parent, std::string name, std::string fillName, const Rect& box, Color color)
    : track_(Passive(Named(Panel(parent, box, Palette::Track), std::move(name)))),
      fill_(Passive(Named(Panel(track_, {0, 0, 0, box.height}, color), std::move(fillName)))) {}

}  // namespace lumora
