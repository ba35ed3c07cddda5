#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

struct ConstraintSource {
  Ref<Transform> transform;
  float weight = 1;
  // Whenever `transform` is gone, the first active object with this tag takes its place.
  std::string tag = {};

  void Describe(Fields& fields);
};

// Places or aims its object by the weighted mean of its sources' positions, after every `OnLateUpdate`.
// Sources that are gone do not count; with no weight left the object stays as it is.
class Constraint : public Component {
 public:
  std::vector<ConstraintSource> sources;

  int SourceCount() const { return static_cast<int>(sources.size()); }
  void AddSource(Ref<Transform> source, float weight) { sources.push_back({source, weight}); }
  // These two do nothing when there is no such source.
  void SetSourceWeight(int index, float weight);
  void RemoveSource(int index);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::optional<Vec3> MeanPosition();

 private:
  friend void UpdateConstraints();

  virtual void Apply() = 0;
  virtual bool IsAim() const = 0;
};

class PositionConstraint final : public Constraint {
 public:
  // From the sources to the object, in world space.
  Vec3 offset = kZero;
  // For each world axis: 1 follows the sources, 0 leaves the axis alone.
  Vec3 axes = kOne;

  void Describe(Fields& fields) override;

 private:
  void Apply() override;
  bool IsAim() const override { return false; }
};

class LookAtConstraint final : public Constraint {
 public:
  // From the sources to the point looked at, in world space.
  Vec3 offset = kZero;

  void Describe(Fields& fields) override;

 private:
  void Apply() override;
  bool IsAim() const override { return true; }
};

// Applies the enabled constraints: those that place, then those that aim.
void UpdateConstraints();

}  // namespace engine
