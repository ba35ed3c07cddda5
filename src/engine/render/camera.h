#pragma once

#include <utility>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/scene/layers.h"
#include "engine/scene/roster.h"

namespace engine {

struct Ray {
  Vec3 origin = kZero;
  // Of length 1.
  Vec3 direction = kForward;
};

// Draws what lies along its object's forward axis onto the whole screen. Screen points are in pixels from the bottom
// left; their z is the distance in front of the camera.
class Camera final : public Rostered<Camera> {
 public:
  // What lies behind the things drawn: the `Lighting`'s background, `backgroundColor`, or what earlier cameras drew.
  NAMED_MEMBER_ENUM(Clear, Background, SolidColor, DepthOnly);

  // The enabled camera on an object tagged "MainCamera", or null.
  static Ref<Camera> Main();
  // The last drawn of the enabled cameras that see `layer`, or null.
  static Ref<Camera> Seeing(Layer layer);

  bool orthographic = false;
  // Vertical, in degrees.
  float fieldOfView = 60;
  // Half the height of an orthographic view.
  float orthographicSize = 10;
  float nearClip = 1;
  float farClip = 300;
  LayerMask cullingMask = LayerMask::All();
  // Cameras draw in rising order of depth.
  int depth = 0;
  Clear clear = Clear::Background;
  Color backgroundColor = kBlack;

  // Width over height.
  float Aspect() const;
  // Half the width and height of the view, `distance` in front of the camera.
  Vec2 HalfExtent(float distance) const;
  Mat4 WorldToClip() const;
  std::pair<int, int> DrawOrder() const { return {depth, InstanceId()}; }

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  // Draws this camera alone into an off-screen target `upScale` times the size of the screen, and reads it back.
  Bitmap Capture(int upScale = 1) const;

  void Describe(Fields& fields) override;
  void Validate() const override;
};

}  // namespace engine
