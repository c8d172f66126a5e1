#pragma once

#include <vector>

#include "modelling/Decal.h"
#include "modelling/Model.h"

/// What all vehicles are put together from. They stand on y 0 with their nose toward +z.
namespace lumora::assetgen {

inline constexpr float PaintLift = .008f;  ///< Between the layers of marks on a vehicle.

/// A level cut through a body.
struct Deck {
    float y, width, back, front;
    Paint paint;  ///< Of the band from this deck up to the next; of the roof for the last.
};

/// A body with rounded corners through its decks, listed from the bottom up.
Shape Hull(const std::vector<Deck>& decks);

/// Marks on both flanks; their x is the vehicle's z.
Shape Flanks(const Shape& hull, const Marks& marks);

/// Dark glass in a rubber seal, with a streak of reflected sky. The outline runs from its lower left corner upward.
Marks Window(const Outline& pane);

/// Headlamps, indicators and a grille, the lamps at (±x, y).
Marks Nose(glm::vec2 lamp);
Marks TailLamps(glm::vec2 lamp);

/// With a number plate, at the front (z above 0) or at the back.
Shape Bumper(float width, float y, float z, const Paint& paint);
Shape Mirrors(const Point& mount);

struct Axles {
    float front, rear;  ///< Along z.
    float track;        ///< From the middle to the outer face of a tyre.
    float radius;
};

/// About its hub, for the +x side.
Shape Wheel(float radius);
Marks WheelArches(const Axles& axles);
/// All four, fixed in place.
Shape Wheels(const Axles& axles);
/// All four as nodes that the game can roll and steer, named `prefix` + "_Wheel_fl" and so on.
std::vector<ModelNode> WheelNodes(const Axles& axles, const std::string& prefix);

}  // namespace lumora::assetgen
