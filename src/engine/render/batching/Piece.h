#pragma once

#include "engine/render/Material.h"
#include "engine/render/batching/MeshClusters.h"

namespace lumora::engine {

/// The ground, or something painted on it.
inline bool LiesFlat(const Material& material) {
    return material.shader == Shader::Ground || material.depthLayer > 0;
}

/// One cluster of a renderer's mesh, where it stands.
struct Piece {
    Piece(Cluster& cluster, MaterialPtr material, const Mat4& matrix);

    /// Its triangles at a level of detail; null when nothing of it shows there.
    Patch* PatchAt(int detail) const;
    bool CastsShadows() const;

    Cluster* cluster;
    MaterialPtr material;
    Mat4 matrix;
    Bounds bounds;
    float largestScale = 1;
    float vanishesAt = 0;  ///< The pixel size from which it is too small or too thin to see.
    float drawDistance = Infinity;
    bool castsShadows = true;
    bool receivesShadows = true;
    /// The enclosure's room that holds it whole, or -1: pieces within a room are merged apart from those outside, so
    /// that the walls can hide either.
    int room = -1;
    bool merged = false;  ///< It is in a `BatchTree`.
};

}  // namespace lumora::engine
