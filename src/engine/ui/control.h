#pragma once

#include "engine/content/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A finger on a control, in screen pixels.
struct PointerData {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
};

// Something that reacts to a finger on a graphic of its own object or of a descendant. The nearest enabled control
// takes the press. A finger that travels past the drag threshold has dragged: it clicks nothing when it lifts, and the
// drag goes to the nearest control that wants drags, if any.
class Control : public Component {
 public:
  // When false it still takes the finger, but does nothing, and its object and descendants are drawn grey.
  bool interactable = true;

  // Whether it is active, enabled and interactable, and no canvas group above it forbids it.
  bool CanInteract() const;

  // When false, fingers go to the control above it.
  virtual bool TakesTouches() const { return true; }
  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnPointerUp(const PointerData&) {}
  // After `OnPointerUp`, when the finger lifts on the control that it pressed, and has not dragged.
  virtual void OnPointerClick(const PointerData&) {}
  virtual bool WantsDrags() const { return false; }
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}

  // How large it is drawn, about its centre. The transform and the touch area stay as they are.
  virtual float PressScale() const { return 1; }

  void Describe(Fields& fields) override;

 protected:
  // A screen point in the space of `transform`, an object of the same canvas.
  Vec2 ToLocal(const Transform& transform, Vec2 screenPoint) const;
};

// A control that dips under the finger and springs back, in real time.
class Pressable : public Control {
 public:
  bool bounce = true;
  // Raised before a click takes effect. It is for feedback, which stays when the control is given other listeners.
  Delegate<> OnTapped;

  void OnPointerDown(const PointerData&) override;
  void OnPointerUp(const PointerData&) override;
  void OnPointerClick(const PointerData&) final;
  float PressScale() const override;
  void Describe(Fields& fields) override;
  void OnDisable() override { isHeld = false; }

 private:
  virtual void Click() = 0;

  bool isHeld = false;
  // When the finger last came or went, in real time.
  double changedAt = -1e9;
};

class Button final : public Pressable {
 public:
  Event<> onClick;

  void Describe(Fields& fields) override;

 private:
  void Click() override { onClick(); }
};

class Toggle final : public Pressable {
 public:
  // Active only while the toggle is on, and only while it is off. Both are optional.
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  // Tells the listeners when the state changes.
  void SetIsOn(bool on);

  void Describe(Fields& fields) override;
  void OnEnable() override { ShowState(); }

 private:
  void Click() override { SetIsOn(!isOn); }
  void ShowState();

  bool isOn = false;
};

// Hands a finger's events to lists of actions, or to a subclass.
class EventTrigger : public Control {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onPointerClick;
  Event<> onBeginDrag;
  Event<> onDrag;
  Event<> onEndDrag;

  void OnPointerDown(const PointerData&) override { onPointerDown(); }
  void OnPointerUp(const PointerData&) override { onPointerUp(); }
  void OnPointerClick(const PointerData&) override { onPointerClick(); }
  bool WantsDrags() const override { return true; }
  void OnBeginDrag(const PointerData&) override { onBeginDrag(); }
  void OnDrag(const PointerData&) override { onDrag(); }
  void OnEndDrag(const PointerData&) override { onEndDrag(); }
  void Describe(Fields& fields) override;
};

}  // namespace engine
