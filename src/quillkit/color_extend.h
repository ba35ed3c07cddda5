#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Picture;
class Renderer;
class SpriteRenderer;
struct Material;
}  // namespace engine

// The colour of a material is its main colour. Setters return the colour that they set.
namespace ColorExtend {

Color GetColor(const engine::SpriteRenderer& sprite);
Color GetColor(const engine::Material& material);

Color SetColor(engine::SpriteRenderer& sprite, Color color);
Color SetColor(engine::Material& material, Color color);
// Colours every renderer that shares the material.
Color SetColor(engine::Renderer& renderer, Color color);

Color SetAlpha(engine::SpriteRenderer& sprite, float alpha);
Color SetAlpha(engine::Material& material, float alpha);
// Touches this renderer alone.
Color SetAlpha(engine::Renderer& renderer, float alpha);
// A whole `alpha` counts up to 255, a fractional one up to 1. A negative one means opaque.
Color SetAlpha(Color color, int alpha = -1);
Color SetAlpha(Color color, float alpha);

// Runs this renderer alone through a stretch of `gradient`, and returns the first colour.
Color DOColor(engine::Renderer& renderer, const engine::Gradient& gradient, float duration = 1, float from = 0,
              float to = 1);

// "RRGGBBAA".
std::string ConverterColor(Color color, int alpha = 255);
// `str` inside a rich-text colour tag.
std::string ConvertStringColor(const std::string& str, Color color);

}  // namespace ColorExtend

// A gradient and the picture of it that an artist made.
struct GradientTexture {
  engine::Gradient gradient;
  int width = 64;
  Asset<engine::Picture> texture;

  void Describe(engine::Fields& fields);
};
