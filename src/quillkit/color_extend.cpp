/*
 * Colour helpers for sprites, materials and renderers, which all come down to setting one colour
 * field, and converters to rich-text hex. Renderer overloads differ in reach: some write to the
 * shared material, others to the renderer's own.
 */
#include "quillkit/color_extend.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace ColorExtend {

Color GetColor(const SpriteRenderer& sprite) { return sprite.color; }
Color GetColor(const Material& material) { return material.color; }

Color SetColor(SpriteRenderer& sprite, Color color) { return sprite.color = color; }
Color SetColor(Material& material, Color color) { return material.color = color; }
Color SetColor(Renderer& renderer, Color color) { return SetColor(renderer.SharedMaterial(), color); }

Color SetAlpha(SpriteRenderer& sprite, float alpha) { return SetColor(sprite, sprite.color.WithAlpha(alpha)); }
Color SetAlpha(Material& material, float alpha) { return SetColor(material, material.color.WithAlpha(alpha)); }
Color SetAlpha(Renderer& renderer, float alpha) { return SetAlpha(renderer.OwnMaterial(), alpha); }
// The division keeps the sign, so the default of -1 is still negative in the next overload and
// comes out opaque; 51 becomes 0.2.
Color SetAlpha(Color color, int alpha) { return SetAlpha(color, static_cast<float>(alpha) / 255); }
Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha < 0 ? 1 : alpha); }

Color DOColor(Renderer& renderer, const Gradient& gradient, float duration, float from, float to) {
  // The tween calls this after the function has returned, so the gradient is copied in. The
  // renderer is held by reference and must outlive the tween.
  const auto paint = [&renderer, gradient](float at) {
    return SetColor(renderer.OwnMaterial(), gradient.Evaluate(at));
  };
  Tween::Value(from, to, duration, paint).SetTarget(renderer);
  // Painting at once shows the first colour without waiting for the tween's first step.
  return paint(from);
}

std::string ConverterColor(Color color, int alpha) {
  // Clamping keeps each channel to two hex digits: 0.5 becomes 127.5, rounds to 128 and prints as
  // 80. The colour's own alpha is ignored in favour of the argument.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                     std::clamp(alpha, 0, 255));
}

std::string ConvertStringColor(const std::string& str, Color color) {
  return fmt::format("<color=#{}>{}</color>", ConverterColor(color), str);
}

}  // namespace ColorExtend

void GradientTexture::Describe(Fields& fields) {
  fields("gradient", gradient);
  fields("width", width);
  fields("texture", texture);
}
