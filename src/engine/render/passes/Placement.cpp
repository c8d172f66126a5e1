/*
 * Gives a vertex program its item's transform and sets winding and culling to match. The origin is
 * subtracted here, so that large world coordinates cancel out before they reach the shader.
 */
#include "engine/render/passes/Placement.h"

#include <GLES3/gl3.h>

#include "engine/render/MeshRenderer.h"

namespace lumora::engine {
namespace {

// Column 3 is the translation: (100, 0, 5) seen from (98, 0, 5) becomes (2, 0, 0).
Mat4 Relative(Mat4 matrix, Vec3 origin) {
    matrix[3] -= Vec4(origin, 0);
    return matrix;
}

// An affine matrix ends in the row 0, 0, 0, 1, so three rows a bone suffice. The mesh may have at
// most `MaxBones` bones.
void SetBones(const SkinnedMeshRenderer& skin, Vec3 origin, Program& program) {
    std::array<Vec4, MaxBones * 3> rows;
    const std::size_t count = skin.GetMesh()->Data().bindPoses.size();
    for (std::size_t bone = 0; bone < count; ++bone) {
        const Mat4 transposed = glm::transpose(Relative(skin.SkinMatrix(static_cast<int>(bone)), origin));
        for (int row = 0; row < 3; ++row) rows[bone * 3 + row] = transposed[row];
    }
    program.Set("uBoneRows", std::span(rows).first(count * 3));
}

}  // namespace

// A skinned item's own matrix decides only the winding; its bones place the vertices.
void Place(const DrawItem& item, Vec3 origin, Program& program) {
    const Mat4 matrix = item.matrix ? *item.matrix : Mat4(1);
    if (item.skin) {
        SetBones(*item.skin, origin, program);
    } else {
        program.Set("uModel", Relative(matrix, origin));
        program.Set("uNormalMatrix", NormalMatrix(matrix));
    }

    // In a left-handed space a triangle's front is wound clockwise.
    glFrontFace(Mirrors(matrix) ? GL_CCW : GL_CW);
    (item.material->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
}

}  // namespace lumora::engine
