#pragma once

#include "modelling/Model.h"

namespace lumora::assetgen {

/// The kitchen's truck, with a hollow cargo box behind two hinged doors.
Model BoxTruck();
/// Stands in for the truck when that is missing.
Model DeliveryVan();

// The traffic

/// The village's shared taxi.
Model Minibus();
Model PickUp();
Model Hatchback();
/// The yellow-cabbed lorry that hauls the rice harvest.
Model Lorry();

}  // namespace lumora::assetgen
