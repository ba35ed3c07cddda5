#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
struct Shape;

// A volume that follows its transform and meets the colliders of the layers that settings.json pairs with its object's.
// Being enabled in overlap reports an entry; being disabled or destroyed reports no exit.
class Collider : public Component {
 public:
  Vec3 center = kZero;

  // A trigger stops nothing, and reports what enters and leaves it.
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);

  // The body on the same object, or null.
  Rigidbody* Body() const;

  virtual Shape WorldShape() const = 0;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Rigidbody;
  friend class Overlaps;

  Ref<Rigidbody> body;
  int slot = -1;
  bool isTrigger = false;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  Shape WorldShape() const override;
  void Describe(Fields& fields) override;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size = kOne;

  Shape WorldShape() const override;
  void Describe(Fields& fields) override;
};

class CapsuleCollider final : public Collider {
 public:
  NAMED_MEMBER_ENUM(Direction, X, Y, Z);

  float radius = 0.5f;
  // From tip to tip.
  float height = 2;
  Direction direction = Direction::Y;

  Shape WorldShape() const override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
