#pragma once

#include <vector>

#include "modelling/Solids.h"

/// Flat colour printed on a surface: faces, pockets, windows, lettering.
namespace lumora::assetgen {

/// A convex outline and its colour. Outlines are drawn as the viewer sees them: x to the right, y up.
struct Mark {
    Outline outline;
    Paint paint;
    int layer = 1;  ///< Marks that overlap need different layers; the higher one shows.
};

using Marks = std::vector<Mark>;

/// Where the viewer stands, as the yaw of the direction toward them.
enum class Side { Front = 0, Right = 90, Back = 180, Left = 270 };

/// The marks, cut to fit the faces of `surface` that look toward `side` and raised by `lift` for each layer.
Shape Decals(const Shape& surface, Side side, const Marks& marks, float lift);

Outline Oblong(glm::vec2 center, glm::vec2 size, float bevel = 0);
/// Four sides make a diamond.
Outline Oval(glm::vec2 center, glm::vec2 radii, int sides);
/// A line of even width through the points.
Marks Stroke(const Outline& path, float width, const Paint& paint, int layer = 1);

/// The marks together with their mirror images in x.
Marks Paired(Marks marks);
Marks operator+(Marks a, const Marks& b);

}  // namespace lumora::assetgen
