#pragma once

#include <algorithm>
#include <type_traits>

#include "rules/GameState.h"

/// The checks that make up `ValidSave`, private to the rules. Each covers one concern's fields and may rely on the
/// day, the levels, the target and the lists by school having been checked before it.
namespace lumora {

/// How far two timers that ran side by side may differ.
inline constexpr float TimerTolerance = 0.001f;

/// Both ends included; never true for NaN.
template <class T>
constexpr bool Within(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value >= low && value <= high;
}

/// No two of a short list's items are `same`.
bool AllDistinct(const auto& items, auto same) {
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (std::any_of(items.begin(), item, [&](const auto& earlier) { return same(earlier, *item); })) return false;
    }
    return true;
}

bool DistinctIds(const auto& items) {
    return AllDistinct(items, [](const auto& a, const auto& b) { return a.id == b.id; });
}

/// The longest that a saved trip to `school` may take. Other versions round the road up a metre further.
int LongestRecordedTrip(int school);

bool ValidClockSave(const GameState& state);
bool ValidOnboardingSave(const GameState& state);
bool ValidStudentExpansionSave(const GameState& state);
bool ValidDeliveryIncomeSave(const GameState& state);

bool ValidSupplySave(const GameState& state);
bool ValidMealSave(const GameState& state);
bool ValidPackagingSave(const GameState& state);
bool ValidCourierSave(const GameState& state);

bool ValidEnvironmentSave(const GameState& state);
bool ValidViralSave(const GameState& state);
bool ValidFoodSave(const GameState& state);

bool ValidEmployeeSave(const GameState& state);
bool ValidEmployeeProgressionSave(const EmployeeState& employee);

}  // namespace lumora
