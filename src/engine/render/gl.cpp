/*
 * Builds shader programs and describes vertex layouts for the painters. A Program compiles both
 * stages through Attach, then links, and the link status alone decides whether it throws.
 */
#include "engine/render/gl.h"

#include <stdexcept>

namespace engine::gl {
namespace {

// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  // The version directive has to come first in a shader, so it is put before the caller's source
  // here.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes when its program does.
  glDeleteShader(shader);
  return log;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
  std::string complaints = Attach(name, GL_VERTEX_SHADER, vertexSource);
  complaints += Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  char log[1024] = "";
  glGetProgramInfoLog(name, sizeof log, nullptr, log);
  // A constructor that throws never reaches the destructor, so the program is deleted here.
  glDeleteProgram(name);
  throw std::runtime_error("a shader does not compile: " + complaints + log);
}

void SetAttributes(std::initializer_list<Attribute> attributes, std::size_t stride, bool perInstance) {
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    // Types other than float are normalized: a byte of 51 arrives as 0.2.
    glVertexAttribPointer(attribute.location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(attribute.location, perInstance ? 1 : 0);
  }
}

// Needs a current context; llvmpipe is Mesa's software renderer.
bool RendersInSoftware() {
  return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

}  // namespace engine::gl
