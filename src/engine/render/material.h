#pragma once

#include <string_view>

#include "engine/content/assets.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

class Fields;
class Picture;

NAMED_ENUM(BlendMode, Opaque, Alpha, Additive);

// How a mesh's vertex colours reach the screen. Meshes whose materials differ only in colour are still drawn together.
struct Material {
  // The id of "_Color" or "_DiffuseColor". Throws for another name.
  static int PropertyId(std::string_view name);

  Color GetColor(int propertyId) const;
  void SetColor(int propertyId, Color value);

  // The main colour, "_Color". It multiplies.
  Color color;
  // "_DiffuseColor", a dye: white changes nothing, grey dims, and a vivid colour shows even on its opposite.
  Color diffuseColor;
  // Multiplies the colours, and repeats.
  Asset<Picture> texture;
  Vec2 textureOffset{0, 0};
  bool unlit = false;
  BlendMode blend = BlendMode::Opaque;

  void Describe(Fields& fields);
};

}  // namespace engine
