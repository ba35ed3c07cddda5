#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/overlay.h"
#include "engine/scene/roster.h"

namespace engine {

// A soft round shadow on the ground below its object. It fades as the object rises.
class BlobShadow final : public Rostered<BlobShadow> {
 public:
  // Before the object's scale.
  float radius = 0.75f;
  float opacity = 0.4f;
  float groundHeight = 0;

  // `spot` is the soft disc that all shadows share.
  void Paint(QuadBatch& batch, const Picture& spot) const;
  static Bitmap MakeSpot();

  void Describe(Fields& fields) override;
};

}  // namespace engine
