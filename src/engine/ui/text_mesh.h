#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/lettering.h"

namespace engine {

// A label in the world, aligned about its object's position. Its lengths are in world units.
class TextMesh final : public Overlay, public Lettering {
 public:
  TextMesh() { fontSize = 1; }

  Color color;
  // Ignores the object's rotation and turns to whichever camera draws it.
  bool faceCamera = false;

  void Paint(QuadBatch& batch, const Camera& camera) override;
  void Describe(Fields& fields) override;

 private:
  LayoutCache drawn;
  UiMesh mesh;
};

}  // namespace engine
