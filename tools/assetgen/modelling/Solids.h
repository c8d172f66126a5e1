#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "modelling/Shape.h"

/// The parts that models are made of. All are closed and face outward unless they say otherwise.
namespace lumora::assetgen {

using Outline = std::vector<glm::vec2>;

/// One convex polygon, clockwise seen from its front.
Shape Face(const Points& points, const Paint& paint);

/// An upright rectangle about the origin that faces -z.
Shape Panel(float width, float height, const Paint& paint);

/// Any simple outline of (x, y) points, in either direction, as a sheet at z = 0 that faces -z.
Shape Cutout(const Outline& outline, const Paint& paint);

/// Any simple outline of (x, y) points, in either direction, `depth` thick along z about z = 0.
Shape Extrude(const Outline& outline, float depth, const Paint& paint);

/// A box about the origin.
Shape Box(const glm::vec3& size, const Paint& paint);

/// A box standing on the origin, without an underside.
Shape Block(const glm::vec3& size, const Paint& paint);

/// A box about the origin with its edges cut back by `bevel` (44 triangles).
Shape BevelledBox(const glm::vec3& size, float bevel, const Paint& paint);

/// A level ellipse of points at height y, running counter-clockwise seen from above, with a flat side toward +z.
Points Ring(const glm::vec2& radii, float y, int sides);

/// A level rectangle of points at height y, running like a `Ring`; with a bevel it has eight.
Points Rectangle(const glm::vec2& size, float y, float bevel = 0);

enum class Ends { Closed, Open };

/// A skin over convex rings of equally many points, each running counter-clockwise seen from beyond the last.
Shape Loft(const std::vector<Points>& rings, const Paint& paint, Ends ends = Ends::Closed);

/// A profile of (radius, y) points, listed up the outside, spun about the y axis.
Shape Lathe(const Outline& profile, int sides, const Paint& paint, Ends ends = Ends::Closed);

/// Stands on the origin.
Shape Cylinder(float radius, float height, int sides, const Paint& paint);

/// An ellipsoid about the origin, of `bands` from pole to pole.
Shape Ball(const glm::vec3& radii, int sides, int bands, const Paint& paint);

/// An irregular ball of 20 triangles, for foliage and stones; `seed` picks the dents.
Shape Lump(const glm::vec3& radii, int seed, const Paint& paint);

struct TubePoint {
    Point center;
    float radius;
};

/// A round bar that follows a path and swells and tapers along it.
Shape Tube(const std::vector<TubePoint>& path, int sides, const Paint& paint, Ends ends = Ends::Closed);

/// A straight tapering `Tube`.
Shape Limb(const TubePoint& from, const TubePoint& to, int sides, const Paint& paint, Ends ends = Ends::Closed);

/// A square bar between two points; `section` is its level width and its height.
Shape Beam(const Point& from, const Point& to, const glm::vec2& section, const Paint& paint, Ends ends = Ends::Closed);

}  // namespace lumora::assetgen
