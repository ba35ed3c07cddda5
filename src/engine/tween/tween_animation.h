#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

// A tween of the object's own transform that is set up in content.
class TweenAnimation final : public Component {
 public:
  NAMED_MEMBER_ENUM(Property, Position, Rotation, Scale);

  Property property = Property::Scale;
  // The local position, angles or scale to reach.
  Vec3 endValue = kOne;
  // Runs from `endValue` to the object's own value instead.
  bool isFrom = false;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  // Plays when the object is created.
  bool autoPlay = false;

  // Starts from the beginning, unless it is playing.
  void Play();
  // Stops at the value that the last loop ends on. One that loops forever stops at the object's own value.
  void JumpToEnd();

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void Show(Vec3 value);
  Vec3 OwnValue();

  Tween tween;
  // What the object had before the first play.
  std::optional<Vec3> ownValue;
};

}  // namespace engine
