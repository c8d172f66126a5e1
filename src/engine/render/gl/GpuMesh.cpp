/*
 * Puts triangles into buffers on the device and records their layout in a vertex array, so that
 * drawing needs to bind just that array. Skin weights go into a buffer of their own, made only for
 * skinned meshes.
 */
#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>

namespace lumora::engine {
namespace {

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STATIC_DRAW);
}

}  // namespace

GpuMesh::GpuMesh(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices,
                 std::span<const SkinWeights> skin)
    : triangleCount_(static_cast<int>(indices.size() / 3)) {
    // Must come first: the index buffer's binding and the attributes set below are stored in
    // whichever vertex array is bound.
    glBindVertexArray(array_);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
    Upload(GL_ARRAY_BUFFER, vertices_, vertices);
    DescribeAttribute(0, 3, GL_FLOAT, false, sizeof(GpuVertex), offsetof(GpuVertex, position));
    // Normalized, so a signed byte of 127 reaches the shader as 1 and -127 as -1.
    DescribeAttribute(1, 4, GL_BYTE, true, sizeof(GpuVertex), offsetof(GpuVertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, false, sizeof(GpuVertex), offsetof(GpuVertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(GpuVertex), offsetof(GpuVertex, color));
    DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, true, sizeof(GpuVertex), offsetof(GpuVertex, surface));
    if (skin.empty()) return;

    skin_ = GlName(GlKind::Buffer);
    Upload(GL_ARRAY_BUFFER, skin_, skin);
    // Not normalized, as these are indices: bone 7 arrives as 7.0.
    DescribeAttribute(5, 4, GL_UNSIGNED_BYTE, false, sizeof(SkinWeights), offsetof(SkinWeights, bones));
    DescribeAttribute(6, 4, GL_FLOAT, false, sizeof(SkinWeights), offsetof(SkinWeights, weights));
}

void GpuMesh::Draw(int triangles) const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr);
}

void DescribeAttribute(unsigned location, int components, unsigned type, bool normalized, int stride,
                       std::size_t offset) {
    glEnableVertexAttribArray(location);
    // This also ties the attribute to the buffer now bound to `GL_ARRAY_BUFFER`, so another buffer
    // can be bound afterwards for the next one.
    glVertexAttribPointer(location, components, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace lumora::engine
