#pragma once

#include "quillkit/ui/flourishes.h"

// Short tweens of a transform, on game time.
class TransformTween : Pelvar::UI::Flourishes {
 public:
  // `scaleFrom` and `from` are only where a round trip comes back to.
  static void DoScale(Ref<Transform> transform, float scaleFrom, float scaleTo, float timeAnimation, float delayTime,
                      bool autoRevese);
  static void DoMoveZ(Ref<Transform> transform, float from, float to, float timeAnimation, float delayTime,
                      bool autoRevese, Action onDone = {});
  static void DoRotateZ(Ref<Transform> transform, float to, float timeAnimation, float delayTime, Action onDone = {});
  using Flourishes::DoShakeScreen;
  // `loop` full turns, clockwise.
  static void DoRotate(Ref<Transform> transform, float timeAnimation, int loop, Action onAnimationDone,
                       bool resetLocal);
  // `loop` legs, to the height `detalY` and back in turn.
  static void DoJump(Ref<Transform> transform, float timeAnimation, int loop, float detalY, Action onAnimationDone,
                     bool resetLocal);
};
