#pragma once

#include "engine/render/gl.h"

namespace engine {

// Somewhere to draw: the window's framebuffer, which is 0, or an off-screen one.
struct Viewport {
  GLuint framebuffer = 0;
  glm::ivec2 size{1, 1};

  void Bind() const;
  // Stretches the colours over `other`. From several samples to one, size and format must be the same.
  void CopyTo(const Viewport& other) const;
};

// Off-screen colour and depth.
class RenderTarget {
 public:
  // `format` is `GL_RGB8` or `GL_RGBA8`.
  explicit RenderTarget(GLenum format) : format(format) {}

  // Keeps the memory while size and samples stay the same. Throws when the driver refuses them.
  Viewport Prepare(glm::ivec2 size, int samples = 1);
  Bitmap Read() const;

 private:
  GLenum format;
  gl::Framebuffer framebuffer;
  gl::Renderbuffer color;
  gl::Renderbuffer depth;
  glm::ivec2 heldSize{0, 0};
  int heldSamples = 0;
};

}  // namespace engine
