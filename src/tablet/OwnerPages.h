#pragma once

#include <string>

#include "tablet/Screens.h"
#include "ui/Toolkit.h"

/// The tablet's apps and the daily screens. Each is a snapshot, built anew after its own commands. An app's function
/// only draws its page: `OwnerWorkspace::Navigate` opens the tablet around it.
namespace lumora {

class Simulation;

void ShowOwnerSummary(GameUI& ui);
void ShowOwnerKopdes(GameUI& ui);
void ShowOwnerEquipment(GameUI& ui);
void ShowOwnerDelivery(GameUI& ui);
void ShowRegions(GameUI& ui);
void ShowOwnerFinance(GameUI& ui);
/// Opens the tablet on the finance app.
void ShowOffice(GameUI& ui);

/// Where the owner approves or withdraws a larger target for tomorrow. Never framed; every way out runs `back`.
void ShowStudentExpansion(GameUI& ui, Action back);
/// The button that leads there.
Button& StudentExpansionButton(GameUI& ui, Widget& parent, const Rect& box, Action back);

/// The one way for a button to send food, by van or by courier: it asks first when the food is risky.
void RequestFoodDelivery(GameUI& ui, int school, bool courier, Action back);
/// Why no courier can go to the school now; empty when one can.
std::string OwnerDispatchReason(const Simulation& sim, int school);

/// From this risk on, food is shown in a warning colour.
inline constexpr float WorryingFoodRisk = 40;

/// Cooked portions in the kitchen, in the van and with the courier.
int UndeliveredPortions(const Simulation& sim);
void ShowSafety(GameUI& ui);
void ShowFoodFreshness(GameUI& ui);
/// One line on the spoiled portions and the next deadline.
std::string FoodFreshnessSummary(const Simulation& sim);

void ConfirmEndDay(GameUI& ui);
void ConfirmSkipDay(GameUI& ui);

/// What the owner should do next: the summary's advice and the HUD's mission.
std::string OwnerNextStep(const Simulation& sim);

}  // namespace lumora
