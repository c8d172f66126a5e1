#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>

#include "core/Math.h"
#include "core/Numbers.h"
#include "rules/KitchenRecords.h"

/// Arithmetic and look-ups on saved records, private to the rules. A valid record may carry counters and ids at the
/// very end of their range, so sums are 64-bit and counters stop at their limit.
namespace lumora {

inline constexpr float MaxScore = 100;
/// How far beyond the day's target a record may go, in batches per list and in portions per packed batch.
inline constexpr int TargetSlack = 20;

inline float ClampScore(float score) {
    return Clamp(score, 0, MaxScore);
}

inline void AddScore(float& score, float change) {
    score = ClampScore(score + change);
}

inline void AddCount(int& count, std::int64_t amount) {
    count = Saturate<int>(count + amount);
}

inline int DivideRoundingUp(std::int64_t amount, int divisor) {
    return Saturate<int>((amount + divisor - 1) / divisor);
}

template <class Value = std::identity>
std::int64_t Sum(const auto& items, Value value = {}) {
    std::int64_t total = 0;
    for (const auto& item : items) total += std::invoke(value, item);
    return total;
}

/// The summed `quantity` of the items whose `field` is `wanted`.
template <class Item, class Field>
std::int64_t QuantityWhere(const std::vector<Item>& items, Field Item::*field, Field wanted) {
    return Sum(items, [&](const Item& item) { return item.*field == wanted ? item.quantity : 0; });
}

inline int Portions(std::span<const MealBatch> batches) {
    return Saturate<int>(Sum(batches, &MealBatch::quantity));
}

inline int VictimsOnDay(std::span<const SchoolProtest> protests, int day) {
    return Saturate<int>(
        Sum(protests, [day](const SchoolProtest& protest) { return protest.day == day ? protest.victims : 0; }));
}

template <class Item>
void RemoveEmpty(std::vector<Item>& items) {
    std::erase_if(items, [](const Item& item) { return item.quantity <= 0; });
}

inline void MoveAll(std::vector<MealBatch>& from, std::vector<MealBatch>& to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

auto* FindById(auto& items, int id) {
    const auto found = std::ranges::find(items, id, [](const auto& item) { return item.id; });
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
void RemoveById(std::vector<Item>& items, int id) {
    std::erase_if(items, [id](const Item& item) { return item.id == id; });
}

/// Ids start at 1 and wrap.
constexpr int IdAfter(int id) {
    return id == std::numeric_limits<int>::max() ? 1 : id + 1;
}

/// Takes the first id from `nextId` on that no item has.
int TakeFreeId(const auto& items, int& nextId) {
    int id = std::max(1, nextId);
    while (FindById(items, id)) id = IdAfter(id);
    nextId = IdAfter(id);
    return id;
}

/// Lifts `nextId` above every id in use.
void RepairNextId(const auto& items, int& nextId) {
    int largest = 0;
    for (const auto& item : items) largest = std::max(largest, item.id);
    if (nextId <= largest) nextId = IdAfter(largest);
}

}  // namespace lumora
