#pragma once

#include "engine/content/assets.h"
#include "engine/core/enum_names.h"
#include "engine/render/overlay.h"
#include "engine/scene/roster.h"

namespace engine {

// A picture in the world, centred on its object in the object's x-y plane. Meshes in front of it hide it.
class SpriteRenderer final : public Rostered<SpriteRenderer> {
 public:
  NAMED_MEMBER_ENUM(DrawMode, Simple, Sliced, Tiled);

  Asset<Picture> sprite;
  Color color;
  DrawMode drawMode = DrawMode::Simple;
  // Of a sliced or tiled sprite. A simple one has its picture's size.
  Vec2 size{1, 1};
  float pixelsPerUnit = 100;

  void Paint(QuadBatch& batch) const;

  void Describe(Fields& fields) override;
  void Validate() const override;
};

}  // namespace engine
