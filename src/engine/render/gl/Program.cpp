/*
 * Builds a shader program from two embedded files and sets its uniforms. The constructor compiles,
 * attaches and links, and throws on the first failure. After that `Use` has to come before any
 * `Set`, since the uniform calls go to whichever program is current. Locations are looked up on
 * first use and remembered.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/gl/ShaderFiles.h"

namespace lumora::engine {
namespace {

using InfoLog = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    const std::string source =
        fmt::format("#version 300 es\n{}\n{}\n#line 1\n{}", defines, ShaderFile("common.glsl"), ShaderFile(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.

    GLint compiled = GL_FALSE;
    // The shader can still be queried after its deletion, because the program it is attached to
    // keeps it alive.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Zeroed, so that an empty log reads as an empty string; longer logs are cut to fit.
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("Shader {}: {}", file, log.data()));
}

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
    AttachShader(program_, GL_VERTEX_SHADER, vertexFile, defines);
    AttachShader(program_, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
    // `program_` is already constructed, so it is deleted although this constructor fails.
    throw std::runtime_error(fmt::format("Shaders {} and {}: {}", vertexFile, fragmentFile, log.data()));
}

void Program::Use() const {
    glUseProgram(program_);
}

void Program::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

void Program::Set(const char* name, Vec2 value) {
    glUniform2fv(Location(name), 1, &value.x);
}

void Program::Set(const char* name, Vec3 value) {
    glUniform3fv(Location(name), 1, &value.x);
}

void Program::Set(const char* name, Vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void Program::Set(const char* name, std::span<const Vec4> values) {
    // An empty span has no first element to point at.
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(const char* name, const glm::mat3& value) {
    // GLM stores columns one after another, as OpenGL expects, so nothing is transposed.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::SetTexture(const char* name, int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(Location(name), unit);
}

// Compares the pointers, not the text, which is why names must be literals. The same text at two
// addresses merely takes two entries. A missing uniform's -1 is remembered too, and OpenGL ignores
// values set there.
int Program::Location(const char* name) {
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    return locations_.emplace_back(name, glGetUniformLocation(program_, name)).second;
}

}  // namespace lumora::engine
