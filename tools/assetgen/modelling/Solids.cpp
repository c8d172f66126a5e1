/*
 * Builds the basic solids that models are put together from, as polygons handed to Shape::AddFace.
 * Ring and Rectangle lay out level loops of points, and Loft joins neighbouring loops with
 * four-cornered faces and may cap the two ends; Tube and Beam tilt their loops with Across first.
 * Flat outlines take another path, through Clockwise and the corner cutting in Cutout, which
 * Extrude reuses for its caps. Lump places its triangles directly. The order of a face's points
 * decides which way it looks, so loops and outlines must keep their direction throughout.
 */
#include "modelling/Solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lumora::assetgen {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

/// Negative where a, b, c turn clockwise.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 1) gives 0 * 1 - 1 * 1 = -1, a
    // clockwise turn. Points on one line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums signed triangles fanned out from the first point. Where the outline is concave, the surplus
// triangles cancel, so the sign of the sum still tells the direction.
Outline Clockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area > 0) std::ranges::reverse(outline);
    return outline;
}

/// Whether the corner a, b, c of a clockwise outline can be cut off.
bool IsEar(const Outline& outline, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // A straight corner passes too, so points along an edge get used up. Points on the triangle's
    // border count as inside and block the cut; the corners are skipped by value, so another point
    // at the same place does not.
    return Turn(a, b, c) <= 0 && std::ranges::none_of(outline, [&](glm::vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) <= 0 && Turn(b, c, p) <= 0 && Turn(c, a, p) <= 0;
           });
}

/// A level ring laid across the direction `along`, with its x axis toward `side`.
Points Across(Points ring, const Point& center, const glm::vec3& along, const glm::vec3& side) {
    // With `along` = +y and `side` = +x this is +z, which leaves the ring as it was. The ring's
    // own y is ignored.
    const glm::vec3 third = glm::cross(side, along);
    for (Point& p : ring) p = center + side * p.x + third * p.z;
    return ring;
}

// `along` must have unit length. Within about 2.6 degrees of vertical the cross product gets too
// short to give a steady direction, so +x stands in.
glm::vec3 LevelSide(const glm::vec3& along) {
    return std::abs(along.y) > 0.999f ? glm::vec3(1, 0, 0) : glm::normalize(glm::cross({0, 1, 0}, along));
}

}  // namespace

Shape Face(const Points& points, const Paint& paint) {
    Shape shape;
    shape.AddFace(points, paint);
    return shape;
}

Shape Panel(float width, float height, const Paint& paint) {
    const float x = width / 2;
    const float y = height / 2;
    return Face({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}}, paint);
}

Shape Cutout(const Outline& outline, const Paint& paint) {
    Shape shape;
    Outline rest = Clockwise(outline);
    // Each cut removes one point and adds one triangle, so n points give n - 2 triangles; fewer
    // than three give an empty shape. The search restarts after a cut because the neighbours now
    // have different corners.
    for (std::size_t i = 0; rest.size() >= 3;) {
        // A whole round without a corner to cut would otherwise never end.
        if (i == rest.size()) throw std::invalid_argument("An outline crosses itself.");
        const glm::vec2 before = rest[(i + rest.size() - 1) % rest.size()];
        const glm::vec2 after = rest[(i + 1) % rest.size()];
        if (rest.size() == 3 || IsEar(rest, before, rest[i], after)) {
            shape.AddFace({{before, 0}, {rest[i], 0}, {after, 0}}, paint);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return shape;
}

Shape Extrude(const Outline& outline, float depth, const Paint& paint) {
    const float z = depth / 2;
    const Shape cap = Cutout(outline, paint);
    Shape shape = cap.At(0, 0, -z) + cap.Flipped().At(0, 0, z);
    // The walls below look outward only if the rim runs clockwise. On a left edge going up from a
    // to b, the order a front, a back, b back, b front faces -x.
    const Outline rim = Clockwise(outline);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const glm::vec2 a = rim[i];
        const glm::vec2 b = rim[(i + 1) % rim.size()];
        shape.AddFace({{a, -z}, {a, z}, {b, z}, {b, -z}}, paint);
    }
    return shape;
}

Shape Box(const glm::vec3& size, const Paint& paint) {
    return Loft({Rectangle({size.x, size.z}, -size.y / 2), Rectangle({size.x, size.z}, size.y / 2)}, paint);
}

Shape Block(const glm::vec3& size, const Paint& paint) {
    return Box(size, paint).WithoutFacing({0, -1, 0}).At(0, size.y / 2, 0);
}

// The bevel must stay below half of each side, or the rings pass one another. Triangles: 12 in
// each sloping band, 16 in the upright one and 2 in each lid, 44 in all.
Shape BevelledBox(const glm::vec3& size, float bevel, const Paint& paint) {
    const glm::vec2 plan(size.x, size.z);
    const float y = size.y / 2;
    const auto lid = [&](float height) {
        Points doubled;
        // Each lid corner appears twice to match the eight points of the bevelled rings. Both
        // copies meet the two ends of one cut corner, so that face narrows to a triangle.
        for (const Point& p : Rectangle(plan - 2 * bevel, height)) doubled.insert(doubled.end(), 2, p);
        return doubled;
    };
    return Loft({lid(-y), Rectangle(plan, bevel - y, bevel), Rectangle(plan, y - bevel, bevel), lid(y)}, paint);
}

Points Ring(const glm::vec2& radii, float y, int sides) {
    Points ring;
    for (int i = 0; i < sides; ++i) {
        // The odd multiples put the first and last points level with each other on either side of
        // +z. Four sides start at 45 degrees, in the same corner order as `Rectangle`.
        const float angle = (2 * i + 1) * HalfTurn / sides;
        ring.emplace_back(-std::sin(angle) * radii.x, y, std::cos(angle) * radii.y);
    }
    return ring;
}

Points Rectangle(const glm::vec2& size, float y, float bevel) {
    const float x = size.x / 2;
    const float z = size.y / 2;
    if (bevel <= 0) return {{-x, y, z}, {-x, y, -z}, {x, y, -z}, {x, y, z}};
    return {{bevel - x, y, z},  {-x, y, z - bevel}, {-x, y, bevel - z}, {bevel - x, y, -z},
            {x - bevel, y, -z}, {x, y, bevel - z},  {x, y, z - bevel},  {x - bevel, y, z}};
}

// Needs at least one ring when closed. The walls are counted by the lower ring, so a shorter ring
// above it would be read past its end.
Shape Loft(const std::vector<Points>& rings, const Paint& paint, Ends ends) {
    Shape shape;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Points& low = rings[r - 1];
        const Points& high = rings[r];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            shape.AddFace({low[i], high[i], high[next], low[next]}, paint);
        }
    }
    // A ring's own order faces back, away from the next ring, which suits the first; the last has
    // to be flipped.
    if (ends == Ends::Closed) shape += Face(rings.front(), paint) + Face(rings.back(), paint).Flipped();
    return shape;
}

Shape Lathe(const Outline& profile, int sides, const Paint& paint, Ends ends) {
    std::vector<Points> rings;
    for (const glm::vec2& p : profile) rings.push_back(Ring(glm::vec2(p.x), p.y, sides));
    return Loft(rings, paint, ends);
}

Shape Cylinder(float radius, float height, int sides, const Paint& paint) {
    return Lathe({{radius, 0}, {radius, height}}, sides, paint);
}

Shape Ball(const glm::vec3& radii, int sides, int bands, const Paint& paint) {
    // The poles are written out because the sine of a rounded pi is not quite 0, and their rings
    // must shrink to a single point. With four bands the first ring between them has radius .707
    // at y = -.707.
    Outline profile{{0, -1}};
    for (int i = 1; i < bands; ++i) {
        profile.emplace_back(std::sin(i * HalfTurn / bands), -std::cos(i * HalfTurn / bands));
    }
    profile.emplace_back(0, 1);
    return Lathe(profile, sides, paint).Scaled(radii);
}

Shape Lump(const glm::vec3& radii, int seed, const Paint& paint) {
    const auto dented = [&](const Point& p) {
        // Moves a point by up to 12% along its own direction. The dent depends on the point before
        // `radii` apply, so one seed gives the same pattern at any size.
        return p * radii * (1 + 0.12f * std::sin(glm::dot(p, {12.9f, 7.8f, 37.7f}) + 2.4f * seed));
    };
    // An icosahedron: two poles and, between them, a belt that zigzags between two latitudes.
    Points belt = Ring(glm::vec2(0.92f), 0, 10);
    for (std::size_t i = 0; i < belt.size(); ++i) belt[i] = dented(belt[i] + Point(0, i % 2 ? 0.47f : -0.47f, 0));
    const Point top = dented({0, 0.95f, 0});
    const Point bottom = dented({0, -0.95f, 0});

    Shape shape;
    for (std::size_t i = 0; i < belt.size(); i += 2) {
        // Even steps are low and odd ones high, wrapping at the end. Each of the five rounds adds
        // four triangles, and they share corners dented just once, so no gaps open.
        const auto at = [&](std::size_t step) { return belt[(i + step) % belt.size()]; };
        shape.AddFace({at(0), at(2), bottom}, paint);
        shape.AddFace({at(0), at(1), at(2)}, paint);
        shape.AddFace({at(1), at(3), at(2)}, paint);
        shape.AddFace({at(1), top, at(3)}, paint);
    }
    return shape;
}

// The path needs two points or more, and the neighbours used for a direction must not coincide,
// since a zero vector cannot be normalized.
Shape Tube(const std::vector<TubePoint>& path, int sides, const Paint& paint, Ends ends) {
    std::vector<Points> rings;
    glm::vec3 side = LevelSide(glm::normalize(path[1].center - path[0].center));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Point& before = path[i == 0 ? 0 : i - 1].center;
        const Point& after = path[std::min(i + 1, path.size() - 1)].center;
        // Inner points take the direction between their neighbours, so the ring halves the bend:
        // (0, 0, 0), (0, 1, 0), (1, 1, 0) gives (.707, .707, 0) in the middle.
        const glm::vec3 along = glm::normalize(after - before);
        side = glm::normalize(side - along * glm::dot(side, along));  // Carried along, so the tube does not twist.
        rings.push_back(Across(Ring(glm::vec2(path[i].radius), 0, sides), path[i].center, along, side));
    }
    return Loft(rings, paint, ends);
}

Shape Limb(const TubePoint& from, const TubePoint& to, int sides, const Paint& paint, Ends ends) {
    return Tube({from, to}, sides, paint, ends);
}

Shape Beam(const Point& from, const Point& to, const glm::vec2& section, const Paint& paint, Ends ends) {
    const glm::vec3 along = glm::normalize(to - from);
    const Points ring = Rectangle(section, 0);
    // Both ends use the same side vector, so the bar does not twist. On an upright beam the
    // section's second number runs along z.
    return Loft({Across(ring, from, along, LevelSide(along)), Across(ring, to, along, LevelSide(along))}, paint, ends);
}

}  // namespace lumora::assetgen
