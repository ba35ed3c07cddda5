#pragma once

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

// Colours the corners of its object's graphic along a gradient, from the left or from the bottom.
class UIGradient final : public engine::VertexEffect {
 public:
  NAMED_MEMBER_ENUM(Type, Horizontal, Vertical);
  NAMED_MEMBER_ENUM(Blend, Override, Add, Multiply);

  Type type = Type::Horizontal;
  Blend blend = Blend::Multiply;
  // Shifts the gradient by this share of the graphic.
  float offset = 0;
  engine::Gradient gradient{{{0, engine::kBlack}, {1, engine::kWhite}}};

  void Modify(engine::UiMesh& mesh) override;
  void Describe(engine::Fields& fields) override;

 private:
  Color Blended(Color own, Color shade) const;
};
