/*
 * Puts every listed object in one state and skips empty entries, so an object may be missing.
 */
#include "battle/health/death_helper.h"

#include "engine/content/fields.h"

void DeathHelper::Describe(engine::Fields& fields) {
  fields("active", active);
  fields("gameObjects", gameObjects);
}

void DeathHelper::SetAll(bool isActive) {
  for (const Ref<SceneObject>& object : gameObjects) {
    if (object) object->SetActive(isActive);
  }
}
