#pragma once

#include "core/Math.h"

/// The geometry of the guards' ways: the loop around the kitchen, and the corridor to the office. Heights play no
/// part. An arc is the distance along the loop from its first point; a direction is 1 in its order and -1 against it.
namespace lumora::GuardRoutes {

struct LoopPlace {
    Vec3 point{0};
    float arc = 0;
};

float PerimeterLength();
Vec3 PerimeterPoint(float arc);
/// The nearest place on the loop.
LoopPlace PerimeterProjection(Vec3 point);
/// The index of the next corner ahead, never of the one that is stood on.
int NextPerimeterWaypoint(float arc, int direction);

bool InsideRulo(Vec3 point);
/// Whether a body that goes straight from one to the other would touch the kitchen.
bool CrossesRulo(Vec3 start, Vec3 end);

// Both give the next point to walk to, and at last `target` itself.

/// By the loop, the shorter way round.
Vec3 PerimeterApproach(Vec3 current, Vec3 target);
/// Within the kitchen, by the corridor.
Vec3 OfficeApproach(Vec3 current, Vec3 target);

}  // namespace lumora::GuardRoutes
