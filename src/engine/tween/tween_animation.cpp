/*
 * Moves the object's own position, angles or scale between its first value and `endValue`. `Play`
 * runs a tween from 0 to 1 whose steps `Show` the blend, and `JumpToEnd` builds on it. The first
 * value is read once and kept, so a replay does not take the one that the last play left behind.
 */
#include "engine/tween/tween_animation.h"

#include "engine/content/fields.h"

namespace engine {

void TweenAnimation::Describe(Fields& fields) {
  fields("property", property);
  fields("endValue", endValue);
  fields("isFrom", isFrom);
  fields("duration", duration);
  fields("delay", delay);
  fields("ease", ease);
  fields("loops", loops);
  fields("loopType", loopType);
  fields("realTime", realTime);
  fields("autoPlay", autoPlay);
  fields.Action("Play", &TweenAnimation::Play);
  fields.Action("JumpToEnd", &TweenAnimation::JumpToEnd);
}

void TweenAnimation::OnCreate() {
  if (autoPlay) Play();
}

void TweenAnimation::Play() {
  if (tween.IsActive()) return;
  const Vec3 from = isFrom ? endValue : OwnValue(), to = isFrom ? OwnValue() : endValue;
  // Shown now, as the tween sets nothing until its delay ends.
  Show(from);
  tween = Tween::Value(0, 1, duration, [this, from, to](float progress) { Show(Lerp(from, to, progress)); });
  // The callback captures `this`, so the id ends the tween along with this component.
  tween.SetTarget(GetTransform()).SetId(this).SetDelay(delay).SetEase(ease).SetLoops(loops, loopType);
  tween.InRealTime(realTime);
}

void TweenAnimation::JumpToEnd() {
  Play();
  tween.Complete();
  // Still active means that it loops forever and has no end to jump to.
  if (!tween.IsActive()) return;
  tween.Kill();
  Show(OwnValue());
}

void TweenAnimation::Show(Vec3 value) {
  switch (property) {
    case Property::Position:
      GetTransform().localPosition = value;
      break;
    case Property::Rotation:
      GetTransform().localRotation = Euler(value);
      break;
    case Property::Scale:
      GetTransform().localScale = value;
      break;
  }
}

Vec3 TweenAnimation::OwnValue() {
  if (ownValue) return *ownValue;
  switch (property) {
    case Property::Position:
      ownValue = GetTransform().localPosition;
      break;
    case Property::Scale:
      ownValue = GetTransform().localScale;
      break;
    // An angle of 350 gives 530, then 170 after the modulo, and so -10.
    case Property::Rotation:
      // Between -180 and 180, as content writes a tilt.
      ownValue = glm::mod(EulerAngles(GetTransform().localRotation) + 180.0f, 360.0f) - 180.0f;
      break;
  }
  return *ownValue;
}

}  // namespace engine
