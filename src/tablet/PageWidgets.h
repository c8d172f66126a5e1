#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/ScrollView.h"
#include "ui/GameUI.h"

/// What the light pages have in common.
namespace lumora {

namespace Palette {
inline constexpr Color FigureCard = ColorOf("E7EBDD");
inline constexpr Color AdvicePanel = ColorOf("EAF0CC");
inline constexpr Color IncomePanel = ColorOf("EDF0CE");
}  // namespace Palette

inline constexpr float CardWidth = 274;

/// The left edge of card 0, 1 or 2 in a row of three.
constexpr float CardX(int column) {
    return 33 + 299.f * static_cast<float>(column);
}

/// One figure with its heading and a note.
struct CardFigure {
    std::string label;
    std::string value;
    std::string note;
    Color valueColor = Palette::Ink;
};

Image& OwnerCard(GameUI& ui, Widget& parent, const Rect& box, const CardFigure& figure);

/// The small green capitals above a section.
Label& Heading(GameUI& ui, Widget& parent, std::string_view text, const Rect& box);

/// A column that scrolls; its rows go into `Content()`.
engine::ScrollView& EmployeeScrollView(Widget& parent, std::string name, const Rect& box);

/// "Kembali mengemudi" in the van, else "Kembali bermain".
const char* ReturnLabel(const GameUI& ui);
/// A button's action that closes the screen and lets play go on.
Action ClosingToOwner(GameUI& ui);

}  // namespace lumora
