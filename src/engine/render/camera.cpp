/*
 * Picks cameras out of the roster and converts points between world, clip and screen space.
 * `HalfExtent` gives the size of the view at a distance, and both screen conversions scale by it,
 * so that one undoes the other. The transform and the display size are read afresh at each call.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/fields.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
  for (Camera* camera : Roster<Camera>::All()) {
    if (camera->Object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

Ref<Camera> Camera::Seeing(Layer layer) {
  Camera* last = nullptr;
  for (Camera* camera : Roster<Camera>::All()) {
    // Depth is compared first, then instance id, so among cameras of equal depth the higher id
    // wins.
    if (camera->cullingMask.Has(layer) && (!last || last->DrawOrder() < camera->DrawOrder())) last = camera;
  }
  return last;
}

float Camera::Aspect() const { return Display::Size().x / Display::Size().y; }

Vec2 Camera::HalfExtent(float distance) const {
  // At 60 degrees and distance 10 this is 10 * tan(30 degrees), about 5.77; an orthographic view
  // ignores the distance.
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::WorldToClip() const {
  const Vec2 half = HalfExtent(nearClip);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  // A unit rotation's conjugate is its inverse. Turning the negated position by it too makes the
  // matrix undo the camera's move and turn; the object's scale is left out.
  const Quat unturn = glm::conjugate(GetTransform().Rotation());
  return projection * Compose(unturn * -GetTransform().Position(), unturn, kOne);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
  const Vec2 half = HalfExtent(local.z);
  // A perspective view has no extent at the camera's own depth, so such a point goes to the centre
  // rather than being divided by zero. Behind the camera the extent is negative, which mirrors the
  // point; a negative z tells.
  const Vec2 fromCentre = half.y == 0 ? Vec2(0) : Vec2(local) / half;
  return {(fromCentre + 1.0f) * 0.5f * Display::Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 fromCentre = Vec2(screen) / Display::Size() * 2.0f - 1.0f;
  return GetTransform().Position() + GetTransform().Rotation() * Vec3(fromCentre * HalfExtent(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  // `Validate` demands a farClip beyond nearClip, which keeps the two points apart and gives the
  // direction a length.
  return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Bitmap Camera::Capture(int upScale) const {
  const Vec2 size = Display::Size() * static_cast<float>(std::max(upScale, 1));
  return Service<Screen>().Painter().Capture(*this, {Saturate(size.x), Saturate(size.y)});
}

void Camera::Describe(Fields& fields) {
  fields("orthographic", orthographic);
  fields("fieldOfView", fieldOfView);
  fields("orthographicSize", orthographicSize);
  fields("nearClip", nearClip);
  fields("farClip", farClip);
  fields("cullingMask", cullingMask);
  fields("depth", depth);
  fields("clear", clear);
  fields("backgroundColor", backgroundColor);
}

void Camera::Validate() const {
  if (farClip <= nearClip) throw ContentError("farClip must lie beyond nearClip");
  // The three tests after the colon all belong to perspective; an orthographic camera may have its
  // near plane at or behind itself.
  if (orthographic ? orthographicSize <= 0 : nearClip <= 0 || fieldOfView <= 0 || fieldOfView >= 180) {
    throw ContentError("the camera's view is empty");
  }
}

}  // namespace engine
