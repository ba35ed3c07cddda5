#pragma once

#include "engine/render/sprite_renderer.h"

// A simple sprite has no size of its own, so sizing one changes how it is drawn.
namespace SpriteRendererExtend {

inline void SetSize(engine::SpriteRenderer& renderer, engine::Vec2 size) {
  renderer.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  renderer.size = size;
}
inline void SetSize(engine::SpriteRenderer& renderer, float x, float y) { SetSize(renderer, {x, y}); }

inline engine::Vec2& TiledSize(engine::SpriteRenderer& renderer) {
  using DrawMode = engine::SpriteRenderer::DrawMode;
  if (renderer.drawMode == DrawMode::Simple) renderer.drawMode = DrawMode::Tiled;
  return renderer.size;
}
inline void SetSizeX(engine::SpriteRenderer& renderer, float x) { TiledSize(renderer).x = x; }
inline void SetSizeY(engine::SpriteRenderer& renderer, float y) { TiledSize(renderer).y = y; }

}  // namespace SpriteRendererExtend
