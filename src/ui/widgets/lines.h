#pragma once

#include "engine/prelude.h"

// Stretches its rectangle between two points of the canvas.
class LineRectScript final : public engine::Component {
 public:
  Ref<Transform> pointA, pointB;
  float width = 1;
  // The share of the way from A to B that the line covers.
  float ratio = 1;

  void Describe(engine::Fields& fields) override;
  void OnLateUpdate() override;
};

// Stretches its sprite between two points of the world.
class LineScript final : public engine::Component {
 public:
  Ref<Transform> pointA, pointB;
  float width = 1;
  Color color;

  void Describe(engine::Fields& fields) override;
  void OnLateUpdate() override;
};
