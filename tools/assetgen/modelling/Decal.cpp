/*
 * Lays flat marks onto one side of a shape, like prints that follow its surface. The surface is
 * turned until the wanted side looks towards -z, each mark is cut out of the faces there as seen
 * along z, and the pieces are lifted off a little and turned back. The remaining functions make
 * outlines and sets of marks to feed into this. Outlines have to be convex, because a mark is cut
 * by one straight edge after another.
 */
#include "modelling/Decal.h"

#include <algorithm>

#include "core/Math.h"

namespace lumora::assetgen {
namespace {

constexpr float LeastFacing = 0.15f;  ///< Faces seen more edge-on than this cosine take no marks.

/// The part of a convex polygon that lies to the right of the line from `a` to `b` in the xy plane.
std::vector<Corner> RightOfLine(const std::vector<Corner>& polygon, Vec2 a, Vec2 b) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Cross(b - a, Vec2(from.position) - a);
        const float toSide = Cross(b - a, Vec2(to.position) - a);
        // A corner right on the line is kept here, and the next line adds no crossing for it, so
        // it does not appear twice.
        if (fromSide <= 0) kept.push_back(from);
        if (fromSide * toSide >= 0) continue;
        // The share of the way at which the edge meets the line: sides of 3 and -1 give 3 / 4.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({Lerp(from.position, to.position, t), Normalized(Lerp(from.normal, to.normal, t)), from.paint});
    }
    return kept;
}

Vec3 AreaOf(const Triangle& t) {
    // The length of this vector is twice the triangle's area.
    return Cross(t[1].position - t[0].position, t[2].position - t[0].position);
}

/// The mark on one face that is seen from -z.
Shape Printed(const Triangle& face, const Mark& mark) {
    Outline rim = mark.outline;
    // RightOfLine keeps what is to the right of each edge, so the rim has to run clockwise. The
    // first three points decide, and they must not lie on one line.
    if (Cross(rim[1] - rim[0], rim[2] - rim[0]) > 0) std::ranges::reverse(rim);

    std::vector<Corner> piece(face.begin(), face.end());
    for (std::size_t i = 0; i < rim.size(); ++i) piece = RightOfLine(piece, rim[i], rim[(i + 1) % rim.size()]);

    Shape shape;
    // The piece is still convex, so a fan from its first corner fills it. If less than three
    // corners are left, the mark misses this face and nothing is added.
    for (std::size_t i = 2; i < piece.size(); ++i) {
        const Triangle triangle{piece[0], piece[i - 1], piece[i]};
        // Drops slivers of less than a millionth in area, which cutting near a corner can leave.
        if (Length(AreaOf(triangle)) > 2e-6f) shape.AddTriangle(triangle);
    }
    return shape.Painted(mark.paint);
}

}  // namespace

Shape Decals(const Shape& surface, Side side, const Marks& marks, float lift) {
    // The side's value is its angle in degrees. A side at 90 is turned by 90 to face -z, and the
    // result is turned back by the same angle at the end.
    const float turn = 180 - static_cast<float>(side);
    const Shape facing = surface.Turned(turn).Without([](Point, Vec3 normal) { return normal.z > -LeastFacing; });
    Shape decals;
    for (const Mark& mark : marks) {
        // Towards -z is away from the surface, so higher layers lie in front of lower ones. With a
        // lift of 0.002, layer 3 sits 0.006 out.
        for (const Triangle& face : facing.Triangles()) decals += Printed(face, mark).At(0, 0, -lift * mark.layer);
    }
    return decals.Turned(-turn);
}

Outline Oblong(Vec2 center, Vec2 size, float bevel) {
    Outline outline;
    for (const Point& p : Rectangle(size, 0, bevel)) outline.push_back(center + XZ(p));
    return outline;
}

Outline Oval(Vec2 center, Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // Starts at the top and runs clockwise: four sides give top, right, bottom and left.
        const float angle = 2 * Pi * i / sides;
        outline.push_back(center + radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

Marks Stroke(const Outline& path, float width, const Paint& paint, int layer) {
    // From the middle of the line to its edge, mitred where two stretches meet.
    const auto edge = [&](std::size_t i) {
        // At either end of the path one of the two directions comes from a zero vector. This
        // relies on Normalized giving zero for it, so that the other direction decides alone.
        const Vec2 before = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec2 after = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        const Vec2 along = Normalized(before + after);
        // Dividing by the cosine lengthens the mitre so that the line keeps its width around a
        // bend. A width of 2 at a right angle gives 1 / 0.707, about 1.41. The larger product is
        // taken because at an end of the path one of them is zero.
        return Vec2(-along.y, along.x) * (width / 2 / std::max(Dot(along, before), Dot(along, after)));
    };
    Marks marks;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1];
        const Vec2 to = path[i];
        // Neighbouring stretches use the same two points at their joint, so they meet without a
        // gap. A path of one point gives no marks.
        marks.push_back({{from - edge(i - 1), from + edge(i - 1), to + edge(i), to - edge(i)}, paint, layer});
    }
    return marks;
}

Marks Paired(Marks marks) {
    Marks mirrored = marks;
    for (Mark& mark : mirrored) {
        // Mirroring reverses the direction in which the outline runs, which Printed evens out.
        for (Vec2& p : mark.outline) p.x = -p.x;
    }
    return std::move(marks) + mirrored;
}

Marks operator+(Marks a, const Marks& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace lumora::assetgen
