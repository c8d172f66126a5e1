/*
 * Builds the cards, headings, scrolling columns and return actions that several tablet pages
 * share, so that they look and behave alike.
 */
#include "tablet/PageWidgets.h"

#include "rules/GameState.h"
#include "text/PlayerTextOwner.h"

namespace lumora {

// The texts keep 17 free on either side, which leaves 240 in a card of `CardWidth`. The note gets
// the height less 94, so a box must be clearly taller than that.
Image& OwnerCard(GameUI& ui, Widget& parent, const Rect& box, const CardFigure& figure) {
    const float width = box.width - 34;
    Image& card = Panel(parent, box, Palette::FigureCard);
    Heading(ui, card, figure.label, {17, 15, width, 24});
    FitValueText(ui.Text(card, figure.value, 29, {17, 43, width, 42}, figure.valueColor, Bold));
    ui.Text(card, figure.note, 14, {17, 88, width, box.height - 94}, Palette::Muted);
    return card;
}

Label& Heading(GameUI& ui, Widget& parent, std::string_view text, const Rect& box) {
    return ui.Text(parent, text, 12, box, Palette::Green, Bold);
}

engine::ScrollView& EmployeeScrollView(Widget& parent, std::string name, const Rect& box) {
    return Box<engine::ScrollView>(parent, std::move(name), box);
}

const char* ReturnLabel(const GameUI& ui) {
    return ui.State().inVehicle ? PlayerText::Owner::ReturnToDriving : PlayerText::Owner::ReturnToPlay;
}

Action ClosingToOwner(GameUI& ui) {
    return [&ui] { ui.CloseToOwner(); };
}

}  // namespace lumora
