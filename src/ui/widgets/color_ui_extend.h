#pragma once

#include "engine/core/color.h"

// The colour of a graphic or a text mesh.
class ColorUIExtend {
 public:
  static engine::Color GetColor(const auto& obj) { return obj.color; }
  static engine::Color SetColor(auto& obj, engine::Color color) { return obj.color = color; }
  static engine::Color SetAlpha(auto& obj, float alpha) { return SetColor(obj, obj.color.WithAlpha(alpha)); }
};
