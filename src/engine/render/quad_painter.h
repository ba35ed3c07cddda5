#pragma once

#include <span>

#include "engine/render/atlas.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"

namespace engine {

class View;

// Gathers quads and draws them in order, with one call for each run that shares an atlas page.
class QuadPainter final : public QuadBatch {
 public:
  QuadPainter(Atlas& atlas, FrameStatistics& statistics);

  void Add(const Quad& quad, const Picture* picture) override { Add(quad, picture, BlendMode::Alpha); }
  void Add(const Quad& quad, const Picture* picture, BlendMode blend);

  // Draws what was added since the last time, with the depth and blend state as they are.
  void Draw(const View& view);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
  };

  struct Run {
    GLuint texture;
    int indexCount = 0;
  };

  void AddPolygon(std::span<const QuadCorner> corners, const Picture& picture, BlendMode blend);

  Atlas& atlas;
  FrameStatistics& statistics;
  const Asset<Picture> plain;
  gl::Program program;
  gl::VertexArray layout;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Run> runs;
};

}  // namespace engine
