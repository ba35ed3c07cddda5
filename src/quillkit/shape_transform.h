#pragma once

#include "engine/prelude.h"

// A hand-made arrangement of places that other objects can take up.
class ShapeTransform final : public engine::Component {
 public:
  std::vector<int> steps;
  std::vector<Ref<Transform>> posList;

  int TotalPos() const { return static_cast<int>(posList.size()); }
  // Gives each transform the local position of the place with its index.
  ShapeTransform& SetChildPos(const std::vector<Ref<Transform>>& transforms);

  void Describe(engine::Fields& fields) override;
};
