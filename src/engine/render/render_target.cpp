/*
 * Allocates off-screen colour and depth storage, hands it out as a viewport, and copies or reads
 * back its pixels. Prepare must come before Read, which takes its dimensions from the size
 * recorded there. A viewport holds just a framebuffer name and a size, so drawing goes there once
 * Bind is called.
 */
#include "engine/render/render_target.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {

void Viewport::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Viewport::CopyTo(const Viewport& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                    size == other.size ? GL_NEAREST : GL_LINEAR);
}

Viewport RenderTarget::Prepare(glm::ivec2 size, int samples) {
  if (size == heldSize && samples == heldSamples) return {framebuffer, size};
  GLint mostSamples = 0, longestSide = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longestSide);
  const auto refusal = [&] { return std::runtime_error(fmt::format("cannot draw {} x {} pixels", size.x, size.y)); };
  if (std::max(size.x, size.y) > std::min(longestSide, Bitmap::kLongestSide)) throw refusal();

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLenum attachment, GLuint buffer, GLenum bufferFormat) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 1 or less asks for 0, which is plain storage; 8 under a driver limit of 4 becomes
    // 4.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, mostSamples) : 0, bufferFormat,
                                     size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  // Until the new storage proves complete no size is held, so a throw below cannot leave the old
  // size matching.
  heldSize = {0, 0};
  attach(GL_COLOR_ATTACHMENT0, color, format);
  attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) throw refusal();
  heldSize = size;
  // The count asked for is kept, not the capped one, so the same request matches next time.
  heldSamples = samples;
  return {framebuffer, size};
}

Bitmap RenderTarget::Read() const {
  Bitmap bitmap(heldSize.x, heldSize.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL returns the bottom row first. Rows swap in pairs from the outside in; of 5, the middle
  // one stays.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
  }
  return bitmap;
}

}  // namespace engine
