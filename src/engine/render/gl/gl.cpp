/*
 * Compiles and links shader programs, sets their uniforms, and wraps the calls that fill buffers
 * and describe attributes and textures. A program is built whole in its constructor, and a failed
 * compile or link throws with the driver's log. The uniform setters, `SetAttribute` and
 * `SetSampling` act on whatever is in use or bound at the time, so the caller chooses that first.
 */
#include "engine/render/gl/gl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL ES accepts `#version` only at the very start, so a body must not bring its own, and the
    // defines follow it.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[2048] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // This merely marks the shader: it lives on while attached to the program, so its name need
    // not be kept.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", message));
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, defines, vertex);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[2048] = "";
    glGetProgramInfoLog(name, sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("Shaders do not link: {}", message));
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // Both glm and OpenGL store matrices by column, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void StreamBuffer::Fill(GLenum target, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer);
    if (bytes.size() > capacity) {
        // Grows by at least half: from 1000 bytes, a request for 1200 takes 1500, and one for 1600
        // takes 1600.
        capacity = std::max(bytes.size(), capacity + capacity / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (!bytes.empty()) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
    }
}

void SetAttribute(GLuint index, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // Whole numbers are normalized, so an unsigned byte of 255 arrives as 1.0. The offset counts
    // bytes into the bound buffer, though the call takes it as a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetSampling(GLenum minify, GLenum magnify) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magnify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
