#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace lumora::engine {

/// For each position, a number below their count that it shares with all equal ones.
std::vector<std::uint32_t> WeldPositions(std::span<const Vec3> positions);

/// Whether the open edge of a surface may be simplified too.
enum class Rim { Free, Fixed };

/// Fewer triangles over the same vertices, no further than `error` from the given ones. Borders between colours and
/// between patches of a texture are kept, and a faceted surface stays faceted.
Triangles Simplify(const MeshData& mesh, const Triangles& triangles, float error, Rim rim);

}  // namespace lumora::engine
