#pragma once

// Owners for the objects of OpenGL ES. They must end before the context does.

#include <cstddef>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine::gl {

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &name); }
  Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
  ~Object() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
 public:
  // The sources come without a version line. Throws when they do not compile.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }

  // These set uniforms of the program in use.
  void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Color value) const { Set(uniform, Vec3(value.r, value.g, value.b)); }
  void Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

  GLuint name;
};

// Feeds a shader input from the bound array buffer. Bytes arrive as fractions of 255.
struct Attribute {
  GLuint location;
  int components;
  GLenum type;
  std::size_t offset;
};
void SetAttributes(std::initializer_list<Attribute> attributes, std::size_t stride, bool perInstance = false);

template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof items[0]), items.data(), usage);
}

inline Pixel ToBytes(Color color) {
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Everything blends as "source + destination x (1 - alpha)". A colour is multiplied by its alpha beforehand, and an
// additive one then drops its alpha, so both kinds can share a draw.
inline Color Premultiplied(Color color, bool isAdditive = false) {
  const float alpha = Clamp01(color.a);
  return (color * alpha).WithAlpha(isAdditive ? 0 : alpha);
}

// Whether the current context has no graphics card behind it.
bool RendersInSoftware();

}  // namespace engine::gl
