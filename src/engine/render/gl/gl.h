#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/math.h"

/// Owners of OpenGL objects. Only the files of this folder and the ones that implement `Graphics`
/// include it. Everything here needs a current context.
namespace engine::gl {

/// One object, which converts to its name.
template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Create(1, &name); }
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A buffer filled anew for each draw. Its storage only grows, so that the driver does not take and
/// free it again each time that the amount changes.
class StreamBuffer {
public:
    /// Binds it to `target` and fills it.
    template <class T>
    void Fill(GLenum target, std::span<const T> items) {
        Fill(target, std::as_bytes(items));
    }
    void Fill(GLenum target, std::span<const std::byte> bytes);

    operator GLuint() const { return buffer; }

private:
    Buffer buffer;
    size_t capacity = 0;
};

/// A vertex shader for a triangle strip of four corners, drawn with no buffers, that covers the
/// viewport and hands its fragments `uv` from 0 to 1.
inline constexpr const char* FullScreenVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

/// A linked pair of shaders.
class Program {
public:
    /// Both sources get the version, high precision and `defines` put before them. Throws
    /// `std::runtime_error` with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    Program(Program&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Location(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    // These need the program to be in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint name = 0;
};

/// Feeds an attribute of the bound vertex array from the bound array buffer. Whole-number types
/// arrive as fractions.
void SetAttribute(GLuint index, int count, GLenum type, size_t stride, size_t offset);
/// Sets the filters of the bound 2D texture, and clamps it to its edges.
void SetSampling(GLenum minify, GLenum magnify);

}  // namespace engine::gl
