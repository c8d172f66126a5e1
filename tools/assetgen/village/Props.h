#pragma once

#include "modelling/Solids.h"

/// Street furniture and household things, standing on the origin and used from -z.
namespace lumora::assetgen {

Shape Bench();
Shape Bin();
Shape Planter(float length);
Shape Pot();
Shape LargePot();
Shape BambooFence();
Shape ParasolTable();
Shape Pallet();
Shape BoxStack();
Shape Crate();
Shape Sack();
Shape WashingLine();
Shape Rocks();
Shape BusStop();
Shape RoadSign();

/// An empty lantern around the point 3.5 m up, where the game puts the glowing lens.
Shape StreetLight();

/// The red and white flag on a bamboo pole, flying toward +x.
Shape Flag(float height);
Shape WaterTank(const Paint& paint);
/// A `WaterTank` on a steel stand.
Shape WaterTower(float height, const Paint& paint);

}  // namespace lumora::assetgen
