#pragma once

#include <cstdint>
#include <string>

#include "tablet/OwnerWorkspace.h"
#include "tablet/PageWidgets.h"

/// What the employees app and an employee's detail share.
namespace lumora {

EmployeePageState& EmployeePage(GameUI& ui);

/// The wage debt plus what was earned today.
std::int64_t EmployeeAmountDue(const EmployeeState& employee);
/// `usual`, or the colour of a warning while there is a debt.
Color DebtColor(int debt, Color usual);

/// What the daily money can do about the wages that are due.
struct WagePayment {
    std::int64_t due = 0;
    std::int64_t cash = 0;

    std::int64_t Payable() const { return std::min(cash, due); }
    bool Short() const { return cash < due; }
};

/// Says how far the money goes when it is short, and `usual` otherwise.
void WageNote(GameUI& ui, Widget& page, const Rect& box, const WagePayment& payment, const char* usual);

/// Card 0, 1 or 2 at the top of a page; those of the `detail` are taller.
void EmployeeSummaryCard(GameUI& ui, Widget& page, int column, const CardFigure& figure, bool detail);
/// A row of a scroll view's content.
Image& EmployeeListCard(Widget& rows, float height);
/// Puts a filled list back where `scroll` says, and keeps `scroll` current; it must outlive the list.
void RememberScroll(engine::ScrollView& list, float& scroll);

/// Where the button of `role` lies in two rows of three, given the box of the first and the distance of the columns.
Rect RoleButtonBox(int role, Rect first, float pitch);

}  // namespace lumora
