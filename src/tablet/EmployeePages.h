#pragma once

#include "tablet/Screens.h"

/// The tablet's employees app. A screen of an employee who has left shows the team instead.
namespace lumora {

/// Only draws the page: `ShowEmployees` opens the tablet around it.
void ShowOwnerEmployees(GameUI& ui);
void ShowEmployeeDetail(GameUI& ui, int id);
void ConfirmEmployeeDismiss(GameUI& ui, int id);

}  // namespace lumora
