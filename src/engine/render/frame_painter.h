#pragma once

#include <deque>
#include <memory>

#include "engine/render/mesh_painter.h"
#include "engine/render/quad_painter.h"
#include "engine/render/render_target.h"

namespace engine {

// How finely the world is drawn.
struct Fineness {
  float resolutionScale = 1;
  int samples = 4;
};

// Draws whole frames. It needs the graphics context for as long as it lives.
class FramePainter {
 public:
  FramePainter();

  // The perspective cameras that draw first are the world and follow `fineness`. The rest draw straight to `output`.
  void Paint(const Viewport& output, Fineness fineness);
  // The same into a target of the painter's own.
  const RenderTarget& PaintHidden(glm::ivec2 size, Fineness fineness);
  // One camera, with what it leaves uncovered as transparent as its background.
  Bitmap Capture(const Camera& camera, glm::ivec2 size);

  FrameStatistics Statistics() const;

 private:
  void BeginFrame();
  // Puts pictures into the atlas ahead of their first drawing, as the background decodes them.
  void TakeInDecodedPictures();
  // `isFirst` says that no earlier camera has left anything to keep.
  void PaintCamera(const Camera& camera, bool isFirst);
  void PaintGroundMarks(const View& view);
  void PaintOverlaysAndFlyingParticles(const View& view);

  FrameStatistics statistics;
  Atlas atlas;
  MeshPainter meshes{atlas, statistics};
  QuadPainter quads{atlas, statistics};
  const Asset<Picture> shadowSpot;
  RenderTarget world{GL_RGB8};
  RenderTarget resolvedWorld{GL_RGB8};
  RenderTarget hidden{GL_RGB8};
  std::deque<std::shared_ptr<const Picture>> decodedWithOwnPage;
  std::deque<std::shared_ptr<const Picture>> decodedSharing;
};

}  // namespace engine
