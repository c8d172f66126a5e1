/*
 * Generates the built-in shapes and hands them out as shared meshes. Flat faces come from
 * `AddSquare`, while spheres, capsules and cylinder walls are outlines spun by `AddSpun`, with
 * lids added to the cylinder. The helpers append to sub-mesh 0, so data must start from
 * `EmptyShape`. They wind triangles so that fronts agree with the normals they store.
 */
#include "engine/render/Primitives.h"

namespace lumora::engine {
namespace {

constexpr float Radius = 0.5f;
constexpr int RoundSegments = 16;
constexpr int QuarterRings = 5;

/// A point of an outline that is spun about the y axis: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

MeshData EmptyShape() {
    MeshData data;
    data.subMeshes.resize(1);
    return data;
}

void AddVertex(MeshData& data, Vec3 position, Vec3 normal, Vec2 uv) {
    data.positions.push_back(position);
    data.normals.push_back(normal);
    data.uvs.push_back(uv);
}

void AddTriangle(MeshData& data, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    data.subMeshes[0].insert(data.subMeshes[0].end(), {a, b, c});
}

std::uint32_t NextVertex(const MeshData& data) {
    return static_cast<std::uint32_t>(data.positions.size());
}

// The remainder makes segment 16 give exactly the point of segment 0, with no rounding gap at the
// seam.
Vec3 AroundAxis(int segment) {
    const float angle = 2 * Pi * static_cast<float>(segment % RoundSegments) / RoundSegments;
    return {std::cos(angle), 0, std::sin(angle)};
}

// `normal` and `up` must be unit vectors at right angles. The square has sides of 1, and u grows
// along `normal` x `up`.
void AddSquare(MeshData& data, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = Cross(normal, up);
    const std::uint32_t first = NextVertex(data);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        AddVertex(data, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv);
    }
    AddTriangle(data, first, first + 1, first + 2);
    AddTriangle(data, first, first + 2, first + 3);
}

/// Spins an outline that is given from the bottom up.
void AddSpun(MeshData& data, std::span<const OutlinePoint> outline) {
    const std::uint32_t first = NextVertex(data);
    for (const OutlinePoint& point : outline) {
        const float v = InverseLerp(outline.front().position.y, outline.back().position.y, point.position.y);
        // One vertex more than there are segments: the first and last share a place, but u is 0 at
        // one and 1 at the other, so a picture wraps without running backwards.
        for (int segment = 0; segment <= RoundSegments; ++segment) {
            const Vec3 out = AroundAxis(segment);
            // A pole with one u for each segment would be a knot of seams, which no far mesh could untie.
            const float u = point.position.x > 0 ? static_cast<float>(segment) / RoundSegments : 0.5f;
            AddVertex(data, WithY(out * point.position.x, point.position.y),
                      WithY(out * point.normal.x, point.normal.y), {u, v});
        }
    }
    for (std::uint32_t ring = 0; ring + 1 < outline.size(); ++ring) {
        for (std::uint32_t segment = 0; segment < RoundSegments; ++segment) {
            // Each ring holds 17 vertices, so `high` is the vertex straight above `low`: for the
            // first segment of the first ring, 17 above 0.
            const std::uint32_t low = first + ring * (RoundSegments + 1) + segment;
            const std::uint32_t high = low + RoundSegments + 1;
            // Each triangle has two corners on one ring. Where that ring is a pole they coincide,
            // so the triangle is left out.
            if (outline[ring].position.x > 0) AddTriangle(data, low, high, low + 1);
            if (outline[ring + 1].position.x > 0) AddTriangle(data, low + 1, high, high + 1);
        }
    }
}

/// Closes a cylinder at `side`, -1 or 1.
void AddLid(MeshData& data, float side) {
    // The rim gets vertices of its own, because the wall's normals point outwards and the lid's
    // along the axis; sharing them would blur the edge.
    const std::uint32_t first = NextVertex(data);
    for (int segment = 0; segment < RoundSegments; ++segment) {
        // Growing segments run clockwise or not depending on the side seen, so the upper lid goes
        // round backwards to face up. Its first index, 16, wraps to 0.
        const Vec3 rim = AroundAxis(side > 0 ? RoundSegments - segment : segment) * Radius;
        AddVertex(data, WithY(rim, side), Axis::Up * side, XZ(rim) + 0.5f);
    }
    // A fan from the first rim vertex, with no vertex in the middle: 16 rim points make 14
    // triangles.
    for (std::uint32_t corner = 1; corner + 1 < RoundSegments; ++corner) {
        AddTriangle(data, first, first + corner, first + corner + 1);
    }
}

MeshData Cube() {
    MeshData data = EmptyShape();
    for (const Vec3 side : {Axis::Back, Axis::Forward, Axis::Left, Axis::Right, Axis::Up, Axis::Down}) {
        // The top and bottom need another `up`, since `Axis::Up` is parallel to their normals and
        // the cross product would be zero.
        AddSquare(data, side * Radius, side, side.y == 0 ? Axis::Up : Axis::Forward);
    }
    return data;
}

/// Two half spheres whose centres lie `stretch` above and below the origin.
MeshData StretchedSphere(float stretch) {
    std::vector<OutlinePoint> outline;
    for (int ring = -QuarterRings; ring <= QuarterRings; ++ring) {
        const float latitude = Pi / 2 * static_cast<float>(ring) / QuarterRings;
        // The cosine of a rounded quarter turn is not exactly 0, yet `AddSpun` knows a pole by x
        // being 0, so it is set outright.
        const Vec2 normal{std::abs(ring) == QuarterRings ? 0 : std::cos(latitude), std::sin(latitude)};
        // A stretched shape has its equator twice, and the wall spans the two. Without stretch
        // they would coincide, so one is kept: 11 rings for the sphere, 12 for the capsule.
        if (ring < 0 || (ring == 0 && stretch > 0)) outline.push_back({normal * Radius - Vec2(0, stretch), normal});
        if (ring >= 0) outline.push_back({normal * Radius + Vec2(0, stretch), normal});
    }
    MeshData data = EmptyShape();
    AddSpun(data, outline);
    return data;
}

MeshData Cylinder() {
    // Two rings from y -1 to 1 make a cylinder 2 high and 1 across, the same extent as the
    // capsule.
    static constexpr OutlinePoint Wall[] = {{{Radius, -1}, {1, 0}}, {{Radius, 1}, {1, 0}}};
    MeshData data = EmptyShape();
    AddSpun(data, Wall);
    AddLid(data, -1);
    AddLid(data, 1);
    return data;
}

MeshData Quad() {
    MeshData data = EmptyShape();
    AddSquare(data, Vec3(0), Axis::Back, Axis::Up);
    return data;
}

}  // namespace

const MeshPtr& PrimitiveMesh(Primitive shape) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order must match `Primitive`, whose value is the index; the assertion below
    // checks the count but not the order.
    static const std::array meshes{
        MakeMesh("Cube", Cube()),         MakeMesh("Sphere", StretchedSphere(0)),
        MakeMesh("Cylinder", Cylinder()), MakeMesh("Capsule", StretchedSphere(Radius)),
        MakeMesh("Quad", Quad()),
    };
    static_assert(std::tuple_size_v<decltype(meshes)> == static_cast<std::size_t>(Primitive::Quad) + 1);
    return meshes[static_cast<std::size_t>(shape)];
}

}  // namespace lumora::engine
