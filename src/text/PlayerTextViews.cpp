/*
 * Formats the captions for parcels, stock, the van's load and cooked portions. Ingredient names
 * come from SimulationCopy::IngredientLabel, and the numbers are printed as given, without
 * clamping to the capacity.
 */
#include "text/PlayerTextViews.h"

#include <fmt/format.h>

#include "text/PlayerTextSimulation.h"

namespace lumora::PlayerText::SuppliesWorldCopy {

std::string Parcel(Ingredient ingredient, int quantity) {
    return fmt::format("{} · {} porsi", SimulationCopy::IngredientLabel(ingredient), quantity);
}

// Pickup(2, 5) reads "2 dari 5 paket siap diambil", and Pickup(5, 5) shortens to "5 paket siap
// diambil".
std::string Pickup(int visible, int total) {
    // Must come before the next test: with a total of 0, `visible >= total` would hold as well and
    // announce 0 parcels as ready.
    if (total == 0) return "Belanja dahulu di Koperasi";
    if (visible >= total) return fmt::format("{} paket siap diambil", total);
    return fmt::format("{} dari {} paket siap diambil", visible, total);
}

std::string Warehouse(int used, int capacity) {
    return fmt::format("{} / {} bahan tersimpan", used, capacity);
}

std::string Stock(Ingredient ingredient, int quantity, int capacity) {
    return fmt::format("{}   {} / {}", SimulationCopy::IngredientLabel(ingredient), quantity, capacity);
}

std::string Vehicle(int parcels, int units, int capacity) {
    return fmt::format("{} paket · {} / {} bahan", parcels, units, capacity);
}

}  // namespace lumora::PlayerText::SuppliesWorldCopy

namespace lumora::PlayerText::MealsWorldCopy {

std::string Prepared(int unpacked, int packing, int packed) {
    return fmt::format("Matang {} · Dikemas {} · Siap muat {} porsi", unpacked, packing, packed);
}

std::string Cargo(int portions, int capacity) {
    return fmt::format("Makanan di mobil: {}/{} porsi", portions, capacity);
}

std::string Box(int portions) {
    return fmt::format("{} porsi", portions);
}

}  // namespace lumora::PlayerText::MealsWorldCopy
