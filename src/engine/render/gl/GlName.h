/*
 * Ties the life of an OpenGL object to a C++ object that can be moved but not copied, so that one
 * owner deletes it.
 */
#pragma once

#include <utility>

namespace lumora::engine {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Program };

/// Owns one OpenGL object.
class GlName {
public:
    GlName() = default;
    /// Makes an object of that kind.
    explicit GlName(GlKind kind);
    GlName(GlName&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    // The former object passes to `other` and is deleted when that dies, for a temporary at the
    // end of the statement.
    GlName& operator=(GlName&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName();

    operator unsigned() const { return name_; }

private:
    GlKind kind_ = GlKind::Buffer;
    unsigned name_ = 0;
};

}  // namespace lumora::engine
