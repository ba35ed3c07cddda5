/*
 * Tracks the enabled lights in a shared list whose last entry is the current daylight.
 */
#include "engine/render/lighting.h"

#include "engine/content/fields.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct EnabledLights {
  std::vector<const Lighting*> inOrder;
};

}  // namespace

Daylight Lighting::Current() {
  const auto& lights = Service<EnabledLights>().inOrder;
  return lights.empty() ? Daylight{} : static_cast<const Daylight&>(*lights.back());
}

void Lighting::Describe(Fields& fields) {
  fields("direction", direction);
  fields("sun", sun);
  fields("ambient", ambient);
  fields("background", background);
}

void Lighting::OnEnable() { Service<EnabledLights>().inOrder.push_back(this); }
// Erases by value, so lights may go in any order: with A then B enabled, disabling B brings A
// back.
void Lighting::OnDisable() { std::erase(Service<EnabledLights>().inOrder, this); }

}  // namespace engine
