/*
 * Decides whether a control may react, maps screen points into local space, and gives presses
 * their bounce and effect. A press or release only stores the held state and the real time, and
 * PressScale works out the size from those two when asked. A click raises OnTapped and then the
 * subclass's Click, which for a Toggle ends in SetIsOn.
 */
#include "engine/ui/control.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kPressDepth = 0.09f;
constexpr float kDipSeconds = 0.05f;
constexpr float kSpringSeconds = 0.4f;
constexpr float kSpringSwings = 1.75f;

}  // namespace

bool Control::CanInteract() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // Goes from the control's own object up to the root. One enabled, locked group is enough, so an
  // interactable group further in cannot unlock it.
  for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
    const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Control::Describe(Fields& fields) { fields("interactable", interactable); }

Vec2 Control::ToLocal(const Transform& transform, Vec2 screenPoint) const {
  const Vec2 world = Object().GetComponentInParent<Canvas>()->ScreenToWorld(screenPoint);
  return Vec2(transform.InverseTransformPoint(Vec3(world, transform.Position().z)));
}

void Pressable::OnPointerDown(const PointerData&) {
  isHeld = true;
  changedAt = Time::RealNow();
}

void Pressable::OnPointerUp(const PointerData&) {
  isHeld = false;
  changedAt = Time::RealNow();
}

void Pressable::OnPointerClick(const PointerData&) {
  OnTapped();
  Click();
}

float Pressable::PressScale() const {
  if (!bounce) return 1;
  const auto elapsed = static_cast<float>(Time::RealNow() - changedAt);
  if (isHeld) return 1 - kPressDepth * Clamp01(elapsed / kDipSeconds);
  const float progress = Clamp01(elapsed / kSpringSeconds);
  // Starts at 0.91, the bottom of the dip, and ends at exactly 1, where the squared factor is 0.
  // Between them it overshoots: 2/7 of the way, after about 0.114 s, the cosine is -1 and the
  // scale about 1.046.
  return 1 - kPressDepth * (1 - progress) * (1 - progress) * std::cos(progress * kSpringSwings * 2 * kPi);
}

void Pressable::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("bounce", bounce);
}

void Button::Describe(Fields& fields) {
  Pressable::Describe(fields);
  fields("onClick", onClick);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  // Stored and shown before the listeners run, so one that sets the same value again returns at
  // once instead of recursing.
  isOn = on;
  ShowState();
  onValueChanged(on);
}

void Toggle::Describe(Fields& fields) {
  Pressable::Describe(fields);
  fields("isOn", isOn);
  fields("whenOn", whenOn);
  fields("whenOff", whenOff);
  fields("onValueChanged", onValueChanged);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void EventTrigger::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("onPointerDown", onPointerDown);
  fields("onPointerUp", onPointerUp);
  fields("onPointerClick", onPointerClick);
  fields("onBeginDrag", onBeginDrag);
  fields("onDrag", onDrag);
  fields("onEndDrag", onEndDrag);
}

}  // namespace engine
