/*
 * Works out what is owed to employees and draws the cards, notes and button positions that the
 * employee pages have in common. The functions keep nothing themselves: lasting state sits in the
 * workspace's `employees`, which `EmployeePage` hands out by reference.
 */
#include "tablet/EmployeeWidgets.h"

#include "rules/Simulation.h"
#include "text/PlayerTextStaff.h"

namespace lumora {

namespace Copy = PlayerText::EmployeeUi;

EmployeePageState& EmployeePage(GameUI& ui) {
    return ui.Get<OwnerWorkspace>().employees;
}

std::int64_t EmployeeAmountDue(const EmployeeState& employee) {
    // One operand is widened first, so the sum is computed in 64 bits and cannot overflow an
    // `int`.
    return std::int64_t{employee.wageDebt} + Simulation::AccruedEmployeeWage(employee);
}

Color DebtColor(int debt, Color usual) {
    return debt > 0 ? Palette::Hazard : usual;
}

void WageNote(GameUI& ui, Widget& page, const Rect& box, const WagePayment& payment, const char* usual) {
    std::string note = usual;
    if (payment.Short()) {
        // With 30 in cash and 50 due the note speaks of the 30 that can be paid; with no cash it
        // names all 50 as missing.
        note = payment.Payable() > 0 ? Copy::PartialPayment(payment.Payable()) : Copy::MoneyMissing(payment.due);
    }
    ui.Text(page, note, 13, box, payment.Short() ? Palette::Hazard : Palette::Muted, Regular, Align::Left);
}

void EmployeeSummaryCard(GameUI& ui, Widget& page, int column, const CardFigure& figure, bool detail) {
    Image& card = Panel(page, {CardX(column), 130, CardWidth, detail ? 140.f : 111.f}, Palette::FigureCard);
    Heading(ui, card, figure.label, {17, 11, 240, 23});
    if (detail) {
        ui.Text(card, figure.value, 22, {17, 38, 240, 49}, figure.valueColor, Bold, Align::Left);
        ui.Text(card, figure.note, 12, {17, 91, 240, 41}, Palette::Muted);
    } else {
        ui.Text(card, figure.value, 26, {17, 34, 240, 35}, figure.valueColor, Bold);
        ui.Text(card, figure.note, 12, {17, 74, 240, 32}, Palette::Muted);
    }
}

Image& EmployeeListCard(Widget& rows, float height) {
    return Panel(rows, {0, 0, 870, height}, Palette::ListRow);
}

void RememberScroll(engine::ScrollView& list, float& scroll) {
    // The position is restored before the new handler is attached, so restoring does not write
    // back through it.
    list.SetScroll(scroll);
    list.onScrolled = [&scroll](float position) { scroll = position; };
}

Rect RoleButtonBox(int role, Rect first, float pitch) {
    // Role 4 falls in row 1, column 1: from a first box at (35, 280) and a pitch of 295 it lands
    // at (330, 331).
    const auto [row, column] = std::div(role, 3);
    return {first.x + pitch * column, first.y + 51.f * row, first.width, first.height};
}

}  // namespace lumora
