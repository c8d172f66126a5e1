#pragma once

#include <string>

#include "rules/KitchenRecords.h"

/// Captions over the supplies, on the van and in the warehouse.
namespace lumora::PlayerText::SuppliesWorldCopy {

std::string Parcel(Ingredient ingredient, int quantity);
std::string Pickup(int visible, int total);
std::string Warehouse(int used, int capacity);
std::string Stock(Ingredient ingredient, int quantity, int capacity);
std::string Vehicle(int parcels, int units, int capacity);

}  // namespace lumora::PlayerText::SuppliesWorldCopy

/// Captions over the cooked food.
namespace lumora::PlayerText::MealsWorldCopy {

std::string Prepared(int unpacked, int packing, int packed);
std::string Cargo(int portions, int capacity);
std::string Box(int portions);

}  // namespace lumora::PlayerText::MealsWorldCopy
