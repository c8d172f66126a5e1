/*
 * Thins out a triangle list with meshoptimizer, while the result keeps referring to the mesh's own
 * vertices. Corners alike in position, uv and colour are first welded into points, so that the
 * simplifier sees a connected surface. Its output names points, and a last pass turns each back
 * into one of the vertices that were welded there.
 */
#include "engine/render/batching/Simplify.h"

#include <utility>

#include <meshoptimizer.h>

namespace lumora::engine {
namespace {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

/// All of a vertex but its normal. Were normals counted, every edge of a faceted model would be a seam to keep.
struct Point {
    // Whole records are compared as raw bytes, so the fields must leave no padding between them.
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

/// Welding compares bytes, to which -0 is not 0.
Vec3 WithoutNegativeZero(Vec3 position) {
    // Adding +0 turns -0 into +0 and changes no other number.
    return position + 0.f;
}

Point PointOf(const MeshData& mesh, std::uint32_t vertex) {
    return {WithoutNegativeZero(mesh.positions[vertex]), mesh.uvs.empty() ? Vec2(0) : mesh.uvs[vertex],
            mesh.colors.empty() ? Pixel{} : mesh.colors[vertex]};
}

}  // namespace

std::vector<std::uint32_t> WeldPositions(std::span<const Vec3> positions) {
    std::vector<Vec3> keys(positions.size());
    std::ranges::transform(positions, keys.begin(), WithoutNegativeZero);
    std::vector<std::uint32_t> numbers(keys.size());
    // Without an index list the positions count as taken in order: A, B, A gives 0, 1, 0.
    meshopt_generateVertexRemap(numbers.data(), nullptr, keys.size(), keys.data(), keys.size(), sizeof(Vec3));
    return numbers;
}

Triangles Simplify(const MeshData& mesh, const Triangles& triangles, float error, Rim rim) {
    const std::size_t count = triangles.size();
    if (count == 0) return {};

    std::vector<Point> corners(count);
    for (std::size_t i = 0; i < count; ++i) corners[i] = PointOf(mesh, triangles[i]);
    Triangles welded(count);
    std::vector<Point> points(
        meshopt_generateVertexRemap(welded.data(), nullptr, count, corners.data(), count, sizeof(Point)));

    // The corners that met in a point, as a chain.
    std::vector<std::uint32_t> firstCorner(points.size(), None);
    std::vector<std::uint32_t> nextCorner(count);
    // Each corner is put in front of its point's chain. If corners 0 and 4 share a point, the
    // chain starts at 4, leads to 0 and ends in None.
    for (std::uint32_t i = 0; i < count; ++i) {
        points[welded[i]] = corners[i];
        nextCorner[i] = std::exchange(firstCorner[welded[i]], i);
    }

    const float* positions = &points[0].position.x;
    // The simplifier measures error relative to the mesh's extent: 0.05 on an extent of 10 becomes
    // 0.005. The lower bound keeps the division finite when all points coincide.
    const float scale = std::max(meshopt_simplifyScale(positions, points.size(), sizeof(Point)), 1e-6f);
    Triangles result(count);
    // The target count is 0, so it is the error that limits how much goes.
    result.resize(meshopt_simplify(result.data(), welded.data(), count, positions, points.size(), sizeof(Point), 0,
                                   error / scale, rim == Rim::Fixed ? meshopt_SimplifyLockBorder : 0, nullptr));

    // Of a point's vertices, each triangle takes the one whose normal suits it best.
    for (std::size_t first = 0; first < result.size(); first += 3) {
        const std::span<std::uint32_t> triangle(&result[first], 3);
        const Vec3 origin = points[triangle[0]].position;
        // Taken before the loop below, which overwrites point numbers with vertex numbers. Its
        // length does not matter, as it only serves to compare dot products.
        const Vec3 front = Cross(points[triangle[1]].position - origin, points[triangle[2]].position - origin);
        for (std::uint32_t& index : triangle) {
            std::uint32_t best = triangles[firstCorner[index]];
            for (std::uint32_t corner = firstCorner[index]; corner != None; corner = nextCorner[corner]) {
                const std::uint32_t vertex = triangles[corner];
                if (Dot(mesh.normals[vertex], front) > Dot(mesh.normals[best], front)) best = vertex;
            }
            index = best;
        }
    }
    return result;
}

}  // namespace lumora::engine
