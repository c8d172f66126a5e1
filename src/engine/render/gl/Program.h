#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "engine/render/gl/GlName.h"

namespace lumora::engine {

/// A linked pair of files from `assets/shaders`. Both are compiled behind `defines` and `common.glsl`.
class Program {
public:
    /// Throws `std::runtime_error` with the compiler's message.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});

    void Use() const;

    // These act on the program in use, and `name` is a literal. A uniform that the variant lacks is skipped.
    void Set(const char* name, int value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Mat4& value);
    /// Binds a texture to `unit` and points the sampler at it.
    void SetTexture(const char* name, int unit, unsigned texture);

private:
    int Location(const char* name);

    GlName program_{GlKind::Program};
    std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace lumora::engine
