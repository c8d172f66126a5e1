#pragma once

#include <functional>
#include <vector>

#include "core/Math.h"

/// Flat pictures have x to the right and y down; angles are degrees, clockwise from the right.
namespace lumora::assetgen::pictures {

/// A flat shape, known by how far each point lies outside it. Distances give smooth edges, outlines and relief alike.
struct Figure {
    std::function<float(Vec2)> distance;  ///< Negative inside.
    Vec2 low{0};                          ///< The corners of a box around the shape.
    Vec2 high{0};

    Figure Moved(Vec2 offset) const;
    /// Turned about the origin, then moved.
    Figure Placed(Vec2 position, float degrees) const;
    /// Wider on every side, which rounds its corners; a negative margin shrinks it.
    Figure Grown(float margin) const;
    /// A line along the edge.
    Figure Outline(float width) const;
    /// With an edge that wanders by up to `depth` over stretches of about `length`.
    Figure Roughened(float depth, float length) const;
};

Figure operator+(const Figure& a, const Figure& b);
Figure operator-(const Figure& a, const Figure& b);
/// What both cover.
Figure operator&(const Figure& a, const Figure& b);

/// The point at an angle on a circle around the origin.
Vec2 Polar(float radius, float degrees);

Figure Disc(Vec2 center, float radius);
Figure Oval(Vec2 center, Vec2 radii);
Figure Box(Vec2 low, Vec2 high, float cornerRadius = 0);
Figure Polygon(std::vector<Vec2> corners);
/// A line through the points, with round ends and joints.
Figure Line(std::vector<Vec2> points, float width);
/// A smooth line that starts and ends with the points and is drawn toward those between.
Figure Curve(const std::vector<Vec2>& controls, float width);
Figure Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width);
/// Pointed at both ends; lies along x around the origin.
Figure Leaf(float length, float width);

}  // namespace lumora::assetgen::pictures
