/*
 * Builds the vertices, normals and triangles of three shapes in code, and keeps each finished mesh
 * in a function-local static. The first call for a shape, or for a size of box, pays for the
 * building; later ones return a reference to the same pointer, so a change to a mesh would show
 * wherever it is used.
 */
#include "world/KitchenMeshes.h"

#include <map>

#include <fmt/format.h>

namespace lumora::KitchenMeshes {
namespace {

using engine::MeshData;
using engine::MeshPtr;

/// A 4 x 4 grid whose outer lines are pulled onto the bevel, where they meet those of the neighbouring faces.
void AddBevelledFace(MeshData& mesh, Vec3 normal, Vec3 half, float bevel) {
    // Up cannot serve on the top and bottom faces, where it is parallel to the normal. Since v is
    // derived from the normal and u, u cross v equals the normal on all six faces, and one winding
    // order suits them all.
    const Vec3 u = std::abs(normal.y) > 0.5f ? Axis::Right : Axis::Up;
    const Vec3 v = Cross(normal, u);
    const auto gridLines = [&](Vec3 axis) {
        const float reach = Length(half * axis);
        return std::array{-reach, bevel - reach, reach - bevel, reach};
    };

    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const float alongV : gridLines(v)) {
        for (const float alongU : gridLines(u)) {
            const Vec3 onFace = half * normal + u * alongU + v * alongV;
            // The nearest point of a box smaller by the bevel. In the middle of a face it lies
            // straight below, so the surface stays flat; at edges and corners it lies diagonally,
            // which rounds them. With half sizes of 0.5 and a bevel of 0.055, a corner ends at
            // about 0.477 on each axis.
            const Vec3 inner = glm::clamp(onFace, bevel - half, half - bevel);
            const Vec3 outward = Normalized(onFace - inner);
            mesh.positions.push_back(inner + outward * bevel);
            mesh.normals.push_back(outward);
            mesh.uvs.emplace_back(alongU, alongV);
        }
    }
    engine::Triangles& triangles = mesh.subMeshes[0];
    for (std::uint32_t cell = 0; cell < 9; ++cell) {
        // Skips the last vertex of each row of four: cell 4, the middle one, starts at vertex 5.
        const std::uint32_t corner = first + cell / 3 * 4 + cell % 3;
        triangles.insert(triangles.end(), {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
    }
}

MeshPtr MakeRoundedBox(Vec3 size) {
    const Vec3 half = size / 2.f;
    // Staying below the smallest half size keeps the inner box from turning inside out: a sheet
    // 0.02 thick gets a bevel of 0.0045.
    const float bevel = std::min(0.055f, 0.45f * std::min({half.x, half.y, half.z}));
    MeshData mesh;
    mesh.subMeshes.resize(1);
    for (const Vec3 normal : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        AddBevelledFace(mesh, normal, half, bevel);
    }
    return engine::MakeMesh(fmt::format("Bevel workpiece ({}, {}, {})", size.x, size.y, size.z), std::move(mesh));
}

MeshPtr MakeStockpot() {
    constexpr int Sides = 32;
    // Radius and height: out along the bottom, up the wall, over the rim and back down the inside.
    constexpr Vec2 Profile[] = {{0, 0},         {0.38f, 0},      {0.46f, 0.045f},  {0.475f, 0.5f},
                                {0.49f, 0.53f}, {0.48f, 0.555f}, {0.445f, 0.555f}, {0.435f, 0.52f},
                                {0.42f, 0.12f}, {0.36f, 0.075f}, {0, 0.075f}};
    MeshData mesh;
    engine::Triangles& triangles = mesh.subMeshes.emplace_back();
    // Each band has vertices of its own, so the shading breaks at the profile's bends yet stays
    // smooth around the pot.
    for (std::size_t k = 1; k < std::size(Profile); ++k) {
        const Vec2 from = Profile[k - 1];
        const Vec2 to = Profile[k];
        const Vec2 direction = Normalized(to - from);
        const auto addVertex = [&](Vec2 point, int side) {
            const float turn = static_cast<float>(side) / Sides;
            const Vec3 outward{std::cos(2 * Pi * turn), 0, std::sin(2 * Pi * turn)};
            mesh.positions.push_back(WithY(outward * point.x, point.y));
            // The profile's direction turned by a quarter: outwards along the bottom gives a
            // normal facing down, up the wall one facing out, down the inside one facing the axis.
            // Reversing the profile would flip them.
            mesh.normals.push_back(WithY(outward * direction.y, -direction.x));
            mesh.uvs.emplace_back(3 * turn, point.y);
        };
        for (int side = 0; side < Sides; ++side) {
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            addVertex(from, side);
            addVertex(from, side + 1);
            addVertex(to, side + 1);
            addVertex(to, side);
            // On the axis the two vertices of that end coincide, so the triangle between them
            // would have no area.
            if (from.x > 0) triangles.insert(triangles.end(), {first, first + 2, first + 1});
            if (to.x > 0) triangles.insert(triangles.end(), {first, first + 3, first + 2});
        }
    }
    return engine::MakeMesh("Stockpot • hollow shell • 32 sides", std::move(mesh));
}

MeshPtr MakeMound() {
    constexpr std::uint32_t Rings = 4;
    constexpr std::uint32_t Sides = 12;
    MeshData mesh;
    engine::Triangles& triangles = mesh.subMeshes.emplace_back();
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        // The last column repeats the first one's positions with u at 1, so that the texture does
        // not run backwards across the seam.
        for (std::uint32_t side = 0; side <= Sides; ++side) {
            const Vec2 uv = Vec2(side, ring) / Vec2(Sides, Rings);
            const float elevation = uv.y * Pi / 2;
            const Vec3 outward{std::cos(2 * Pi * uv.x), 0, std::sin(2 * Pi * uv.x)};
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(WithY(outward * std::cos(elevation), std::sin(elevation)));
            mesh.uvs.push_back(uv);
            if (ring == Rings || side == Sides) continue;

            const std::uint32_t above = here + Sides + 1;
            triangles.insert(triangles.end(), {here, above, here + 1});
            // The top ring is a single point, so its cells need one triangle: 12 sides times (3 x
            // 2 + 1) makes 84.
            if (ring + 1 < Rings) triangles.insert(triangles.end(), {here + 1, above, above + 1});
        }
    }
    // On a unit sphere around the origin a position is its own normal.
    mesh.normals = mesh.positions;
    return engine::MakeMesh("Food • 84 triangle rounded mound", std::move(mesh));
}

}  // namespace

const MeshPtr& RoundedBox(Vec3 size) {
    // Adding entries to a `std::map` leaves references to the others valid, so those returned
    // earlier still hold.
    static std::map<std::array<float, 3>, MeshPtr> bySize;
    MeshPtr& mesh = bySize[{size.x, size.y, size.z}];
    if (!mesh) mesh = MakeRoundedBox(size);
    return mesh;
}

const MeshPtr& Stockpot() {
    static const MeshPtr mesh = MakeStockpot();
    return mesh;
}

const MeshPtr& Mound() {
    static const MeshPtr mesh = MakeMound();
    return mesh;
}

}  // namespace lumora::KitchenMeshes
