#pragma once

#include <array>
#include <vector>

#include "engine/content/assets.h"
#include "engine/core/color.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct UiVertex {
  // In the graphic's own space.
  Vec2 position;
  // In fractions of the picture, from its lower left corner.
  Vec2 uv;
  Color color;
};

// Four corners in order round the edge. Without a picture it is plain colour.
struct UiQuad {
  const Picture* picture = nullptr;
  std::array<UiVertex, 4> corners;

  static UiQuad Of(const Picture* picture, const Rect& area, Color color, const Rect& uv = {{0, 0}, {1, 1}});
  Quad InWorld(const Mat4& toWorld) const;
};

using UiMesh = std::vector<UiQuad>;

// Something that a canvas paints in its object's rectangle: parents first, then children in order.
class Graphic : public Component {
 public:
  Color color;
  // Whether a finger on its rectangle stops here, however transparent it is.
  bool blocksTouches = true;

  // Appends its quads. `pixelsPerUnit` says how fine they must be to look sharp.
  virtual void Build(const Rect& rect, float pixelsPerUnit, UiMesh& mesh) = 0;
  // The size that just holds its content, at its present width or at any.
  virtual Vec2 PreferredSize(bool keepWidth) = 0;

  void Describe(Fields& fields) override;
};

// Changes the quads of the graphics on its object before they are painted.
class VertexEffect : public Component {
 public:
  virtual void Modify(UiMesh& mesh) = 0;
};

// Fades or locks its object and everything below it.
class CanvasGroup final : public Component {
 public:
  // At 0 the group takes no touches.
  float alpha = 1;
  bool interactable = true;
  // When false, fingers pass through the group.
  bool blocksTouches = true;

  void Describe(Fields& fields) override;
};

// Cuts what lies below its object to the object's rectangle, for the eye and for the finger.
class RectMask final : public Component {};

}  // namespace engine
