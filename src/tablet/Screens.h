#pragma once

#include <optional>

#include "rules/KitchenRecords.h"
#include "tablet/FrontEnd.h"

/// The screens that play itself opens: by a key, at a place of action, or when the day or the kitchen ends.
namespace lumora {

void ShowTablet(GameUI& ui);
void ShowShop(GameUI& ui);
void ShowWarehouse(GameUI& ui);
/// Without a task, the app as it was last left.
void ShowEmployees(GameUI& ui, std::optional<EmployeeTask> task = {});

/// Today's food menu.
void ShowMenu(GameUI& ui);
void ShowSchool(GameUI& ui, int school);
void ShowFoodProtest(GameUI& ui, int id);
void ShowReport(GameUI& ui);
void ShowOperationalClosure(GameUI& ui);

void ShowOnboardingHelp(GameUI& ui);
void ShowOnboardingComplete(GameUI& ui);

}  // namespace lumora
