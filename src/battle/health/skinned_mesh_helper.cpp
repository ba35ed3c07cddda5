/*
 * Changes one colour of the renderer's own material, always through `DoColor`. `OnCreate` stores
 * the property id and the original colour, which the end of a flash and every `OnEnable` bring
 * back, so it has to run first.
 */
#include "battle/health/skinned_mesh_helper.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "match/quality_manager.h"

using namespace engine;

namespace {

constexpr float kFlashTime = 0.5f;
constexpr float kGreyingTime = 0.25f;

// Below this quality a hit shows no flash, and death turns the body grey at once.
bool CanAffordFades() { return QualityManager::QualityInt() >= 2; }

}  // namespace

void SkinnedMeshHelper::Describe(Fields& fields) {
  fields("skinRenderer", skinRenderer).Required();
  fields("damageColor", damageColor);
  fields("deathColor", deathColor);
}

void SkinnedMeshHelper::OnCreate() {
  defaultColorId = Material::PropertyId("_DiffuseColor");
  defaultColor = skinRenderer->OwnMaterial().GetColor(defaultColorId);
}

void SkinnedMeshHelper::TakeDamage() {
  if (!CanAffordFades()) return;
  // A duration of 0 sets the colour immediately, so the fade in the next call starts from the
  // damage colour.
  DoColor(defaultColorId, damageColor, 0);
  DoColor(defaultColorId, defaultColor, kFlashTime);
}

void SkinnedMeshHelper::OnDeathHandle() { DoColor(defaultColorId, deathColor, CanAffordFades() ? kGreyingTime : 0); }

void SkinnedMeshHelper::DoColor(int id, Color endValue, float duration, Action callback) {
  // Without this, an older fade would go on overwriting the new colour, such as a hit flash after
  // the grey of death.
  Tween::Kill(this);
  const auto get = [this, id] { return skinRenderer->OwnMaterial().GetColor(id); };
  const auto set = [this, id](Color color) { skinRenderer->OwnMaterial().SetColor(id, color); };
  if (duration > 0) {
    Tween::To(this, get, set, endValue, duration).SetEase(Ease::Linear).OnComplete(std::move(callback));
  } else {
    set(endValue);
    CallIfSet(callback);
  }
}
