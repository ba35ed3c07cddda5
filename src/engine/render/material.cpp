/*
 * Gives a material's colours by numeric id as well as by member, with one table behind both the
 * lookup and the access.
 */
#include "engine/render/material.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

struct ColorProperty {
  std::string_view name;
  Color Material::*member;
};

// A property's place here is its id, so "_DiffuseColor" is 1.
constexpr std::array<ColorProperty, 2> kProperties{
    {{"_Color", &Material::color}, {"_DiffuseColor", &Material::diffuseColor}}};

}  // namespace

// The search is linear and compares whole names, so callers can look an id up once and keep it.
int Material::PropertyId(std::string_view name) {
  const auto found = std::ranges::find(kProperties, name, &ColorProperty::name);
  if (found == kProperties.end()) throw std::invalid_argument("no material property " + std::string(name));
  return static_cast<int>(found - kProperties.begin());
}

// `at` throws std::out_of_range for an id outside the table.
Color Material::GetColor(int propertyId) const { return this->*kProperties.at(propertyId).member; }
void Material::SetColor(int propertyId, Color value) { this->*kProperties.at(propertyId).member = value; }

void Material::Describe(Fields& fields) {
  fields("color", color);
  fields("diffuseColor", diffuseColor);
  fields("texture", texture);
  fields("textureOffset", textureOffset);
  fields("unlit", unlit);
  fields("blend", blend);
}

}  // namespace engine
