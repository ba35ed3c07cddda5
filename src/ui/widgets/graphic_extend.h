#pragma once

#include "engine/prelude.h"

namespace engine {
class Graphic;
}

// Tweens of an image or a label, on game time. The graphic is their id, so `Tween::Kill(graphic)` ends them all.
class GraphicExtend {
 public:
  using Target = Ref<engine::Graphic>;

  // From transparent to opaque.
  static void DOFadeIn(Target graphic, float time, float delay = 0, Action onDone = {});
  // Fades in, holds and fades out; with `reverse` it fades out, holds and fades in.
  static void DOFadeInOut(Target graphic, float fadeTime, float holdTime, float delay = 0, bool reverse = false,
                          Action onDone = {});
  static void DOScale(Target graphic, float from, float to, float time, float delay = 0, Action onDone = {});
  // Grows, holds and shrinks back: from 0 to 1, or between the scales given.
  static void DOScaleInOut(Target graphic, float scaleTime, float holdTime, Action onDone = {});
  static void DOScaleInOut(Target graphic, float from, float to, float scaleTime, float holdTime, float delay,
                           Action onDone = {});
  // To an anchored height, and by an offset from the present one.
  static void DoMoveY(Target graphic, float y, float time, float delay = 0, Action onDone = {});
  static void DOOffsetY(Target graphic, float offset, float time, float delay = 0, Action onDone = {});
  static void SetAnchorPos(Target graphic, Vec2 position, float time = 0, Action onDone = {});
};
