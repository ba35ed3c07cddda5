/*
 * Turns the frame's pointer events into finger events and places screen points in the world.
 * Update reads the batch that Input::BeginFrame made current, replays it in order and then reports
 * the fingers still down. Touches stay in a service between frames, from Down until Up or Cancel.
 */
#include "engine/input/gestures.h"

#include <map>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kLongestTap = 0.2f;

struct Touches {
  struct Touch {
    Finger finger;
    bool hasStrayed = false;
  };

  std::map<int, Touch> byPointer;
};

void Raise(const Gestures::FingerDelegate& event, const Finger& finger) {
  Guarded("Gestures", [&] { event(finger); });
}

Ref<Camera> DefaultCamera() {
  for (const Canvas* canvas : Canvas::All()) {
    if (const Ref<Camera> camera = Camera::Seeing(canvas->Root().Object().layer)) return camera;
  }
  return Camera::Main();
}

}  // namespace

void Gestures::Update() {
  using Phase = PointerEvent::Phase;
  auto& touches = Service<Touches>().byPointer;
  // Ageing comes before the events, so a finger that goes down in this frame starts at age 0.
  for (auto& [pointer, touch] : touches) touch.finger.age += Time::RealDelta();

  for (const PointerEvent& event : Input::PointerEvents()) {
    auto& [finger, hasStrayed] = touches[event.pointer];
    finger.screenPosition = event.position;
    if (event.phase == Phase::Down) {
      finger.pointer = event.pointer;
      finger.startScreenPosition = event.position;
      Raise(OnFingerDown, finger);
      continue;
    }
    // Once set, this stays set: a finger that wanders off and comes back is no tap.
    hasStrayed |= glm::distance(finger.startScreenPosition, event.position) > Input::DragThreshold();
    if (event.phase == Phase::Move) continue;
    Raise(OnFingerUp, finger);
    if (event.phase == Phase::Up && !hasStrayed && finger.age <= kLongestTap) Raise(OnFingerTap, finger);
    touches.erase(event.pointer);
  }

  for (const auto& [pointer, touch] : touches) Raise(OnFingerHeld, touch.finger);
}

Vec3 ScreenDepth::Convert(Vec2 screenPoint) const {
  const Ray ray = (camera ? camera : DefaultCamera())->ScreenPointToRay(screenPoint);
  // A ray along the plane has no single meeting point, and its z is too small to divide by.
  if (std::abs(ray.direction.z) < 1e-6f) return ray.origin;
  // From z = -10 with a direction z of 0.5, the plane at 0 is 20 steps along the ray.
  return ray.origin + ray.direction * ((distance - ray.origin.z) / ray.direction.z);
}

void ScreenDepth::Describe(Fields& fields) {
  fields("distance", distance);
  fields("camera", camera);
}

}  // namespace engine
