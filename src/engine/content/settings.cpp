/*
 * Loads settings.json through Fields and condenses its contacts into one bit mask per layer. Get
 * hands out the shared instance.
 */
#include "engine/content/settings.h"

#include "engine/content/fields.h"
#include "engine/core/service.h"

namespace engine {

void Settings::Contact::Describe(Fields& fields) {
  fields("layer", layer).Required();
  fields("meets", meets);
}

const Settings& Settings::Get() { return Service<Settings>(); }

Settings::Settings() {
  const ContentNode file = ContentNode::Read("settings.json");
  Fields::Of(*this).Read(file, {});
  // A layer's index becomes a shift of 1u, so it must stay below 32. A file without layers keeps
  // the single "Default".
  if (layers.empty() || layers.size() > 32) file.At("layers").Fail("expected 1 to 32 layers");

  const auto indexOf = [&](const std::string& name) {
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) file.At("contacts").Fail("there is no layer '" + name + "'");
    return static_cast<std::size_t>(found - layers.begin());
  };
  contactMasks.resize(layers.size());
  for (const Contact& contact : contacts) {
    for (const std::string& other : contact.meets) {
      // Both directions are set, so one entry is enough. With layers Default, Player and Enemy, a
      // contact of Player with Enemy sets bit 2 (value 4) for Player and bit 1 (value 2) for
      // Enemy.
      contactMasks[indexOf(contact.layer)].bits |= 1u << indexOf(other);
      contactMasks[indexOf(other)].bits |= 1u << indexOf(contact.layer);
    }
  }
}

void Settings::Describe(Fields& fields) {
  fields("productName", productName).Required();
  fields("version", version);
  fields("icon", icon);
  fields("firstScene", firstScene);
  fields("tags", tags);
  fields("layers", layers);
  fields("contacts", contacts);
}

}  // namespace engine
