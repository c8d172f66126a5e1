#include "engine/render/batching/Piece.h"

#include "engine/render/batching/Culling.h"

namespace lumora::engine {
namespace {

/// The thickness, in pixels, below which a pole or a wire is not worth drawing.
constexpr float ThinnestVisiblePole = 0.25f;

}  // namespace

Piece::Piece(Cluster& cluster, MaterialPtr material, const Mat4& matrix)
    : cluster(&cluster),
      material(std::move(material)),
      matrix(matrix),
      bounds(cluster.LocalBounds().Transformed(matrix)) {
    const Vec3 scale{Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
    const Vec3 size = cluster.LocalBounds().Size() * scale;
    const float middleSide = Clamp(size.x, std::min(size.y, size.z), std::max(size.y, size.z));
    largestScale = std::max({scale.x, scale.y, scale.z});
    vanishesAt = std::min(Length(size) / SmallestVisibleSpan, middleSide / ThinnestVisiblePole);
}

Patch* Piece::PatchAt(int detail) const {
    if (detail == NearDetail) {
        // Simplified ground could rise through what is painted on it, a sign keeps all of its letters, and a lamp keeps
        // its full detail further out than this.
        const bool whole = material->IsTransparent() || LiesFlat(*material) || material->emissive;
        Patch& patch = whole ? cluster->At(0) : cluster->Rounded(DetailDistance(0) * PixelAngle / largestScale);
        return patch.triangles.empty() ? nullptr : &patch;
    }
    if (detail > 0 && DetailDistance(detail) >= drawDistance) return nullptr;
    // A lamp at night is noticed long after a stone of its size is not.
    const float pixelSize = DetailPixelSize(material->emissive ? std::max(detail - 1, 0) : detail);
    if (!(vanishesAt > pixelSize)) return nullptr;
    // A sign keeps all of its letters or none. The ground keeps its outlines: pieces of a road that lost their edges
    // would open gaps onto the land below.
    Patch& patch = cluster->At(material->IsTransparent() ? 0 : pixelSize / largestScale,
                               LiesFlat(*material) ? Rim::Fixed : Rim::Free);
    return patch.triangles.empty() ? nullptr : &patch;
}

bool Piece::CastsShadows() const {
    // The ground and what is painted on it would fill the whole shadow map, and shade nothing but themselves.
    return castsShadows && material->castsShadows && !material->IsTransparent() && !LiesFlat(*material);
}

}  // namespace lumora::engine
