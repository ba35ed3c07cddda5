/*
 * Keeps a shared list of enabled constraints and applies them all on each `UpdateConstraints`
 * call. `OnEnable` and `OnDisable` maintain that list, and each `Apply` asks `MeanPosition` where
 * the sources are and leaves the object alone when there is no answer.
 */
#include "engine/animation/constraints.h"

#include "engine/content/fields.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// In order of enabling. A scene has a handful.
struct EnabledConstraints : std::vector<Constraint*> {};

}  // namespace

void ConstraintSource::Describe(Fields& fields) {
  fields("transform", transform);
  fields("weight", weight);
  fields("tag", tag);
}

void Constraint::SetSourceWeight(int index, float weight) {
  if (index >= 0 && index < SourceCount()) sources[index].weight = weight;
}

void Constraint::RemoveSource(int index) {
  if (index >= 0 && index < SourceCount()) sources.erase(sources.begin() + index);
}

void Constraint::Describe(Fields& fields) { fields("sources", sources); }

void Constraint::OnEnable() { Service<EnabledConstraints>().push_back(this); }

void Constraint::OnDisable() { std::erase(Service<EnabledConstraints>(), this); }

std::optional<Vec3> Constraint::MeanPosition() {
  Vec3 sum = kZero;
  float total = 0;
  for (ConstraintSource& source : sources) {
    // Looked up only while the reference is null. The find is kept, so a source stays with one
    // object until that is gone.
    if (!source.transform && !source.tag.empty()) {
      if (const Ref<SceneObject> found = SceneObject::FindWithTag(source.tag)) source.transform = found->GetTransform();
    }
    // The negation also skips a NaN weight. Weights need not sum to 1: 1 at x = 0 and 3 at x = 10
    // give 30 / 4 = 7.5.
    if (!source.transform || !(source.weight > 0)) continue;
    sum += source.transform->Position() * source.weight;
    total += source.weight;
  }
  return total > 0 ? std::optional(sum / total) : std::nullopt;
}

void PositionConstraint::Describe(Fields& fields) {
  Constraint::Describe(fields);
  fields("offset", offset);
  fields("axes", axes);
}

void PositionConstraint::Apply() {
  const std::optional<Vec3> mean = MeanPosition();
  // `axes` mixes per component, so 0.5 goes half the way on that axis.
  if (mean) GetTransform().SetPosition(glm::mix(GetTransform().Position(), *mean + offset, axes));
}

void LookAtConstraint::Describe(Fields& fields) {
  Constraint::Describe(fields);
  fields("offset", offset);
}

void LookAtConstraint::Apply() {
  if (const std::optional<Vec3> mean = MeanPosition()) GetTransform().LookAt(*mean + offset);
}

void UpdateConstraints() {
  // Aiming comes second, so that it starts from positions already placed. `Apply` must not enable
  // or disable a constraint, which would change the list under the loop.
  for (const bool isAim : {false, true}) {
    for (Constraint* constraint : Service<EnabledConstraints>()) {
      if (constraint->IsAim() == isAim) constraint->Apply();
    }
  }
}

}  // namespace engine
