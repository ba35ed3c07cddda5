/*
 * Starts scale, move, turn and jump tweens on a transform, and does nothing when it is missing.
 * The first three pass their work to the shared flourishes, while DoRotate and DoJump build their
 * own looping tweens after StartOver has ended those already running.
 */
#include "ui/widgets/transform_tween.h"

using namespace engine;

namespace {

// Ends the transform's tweens first, so that none can overwrite the reset. The reset clears only
// the height and the z angle: rotation angles of (10, 20, 30) become (10, 20, 0), and x and z
// positions stay.
void StartOver(Transform& transform, bool resetLocal) {
  Tween::Kill(transform);
  if (!resetLocal) return;
  transform.localPosition.y = 0;
  transform.localRotation = Euler(EulerAngles(transform.localRotation) * Vec3(1, 1, 0));
}

}  // namespace

void TransformTween::DoScale(Ref<Transform> transform, float scaleFrom, float scaleTo, float timeAnimation,
                             float delayTime, bool autoRevese) {
  if (!HasTarget(transform, "[TransformExtend] DoScale")) return;
  // Only a round trip ends the running tweens here.
  if (autoRevese) Tween::Kill(transform);
  Swell(transform, scaleTo, scaleFrom, timeAnimation, delayTime, autoRevese);
}

void TransformTween::DoMoveZ(Ref<Transform> transform, float from, float to, float timeAnimation, float delayTime,
                             bool autoRevese, Action onDone) {
  if (!HasTarget(transform, "[TransformExtend] DoMoveZ")) return;
  Flourishes::DoMoveZ(transform, from, to, timeAnimation, delayTime, autoRevese, std::move(onDone));
}

void TransformTween::DoRotateZ(Ref<Transform> transform, float to, float timeAnimation, float delayTime,
                               Action onDone) {
  if (!HasTarget(transform, "[TransformExtend] DoRotateZ")) return;
  Flourishes::DoRotateZ(transform, to, timeAnimation, delayTime, std::move(onDone));
}

void TransformTween::DoRotate(Ref<Transform> transform, float timeAnimation, int loop, Action onAnimationDone,
                              bool resetLocal) {
  if (!transform) return;
  StartOver(*transform, resetLocal);
  // Beyond360 makes -360 a real turn, where the shortest way would be no turn at all. Incremental
  // loops add up, so a `loop` of 3 ends at -1080 degrees, and linear easing keeps the speed even
  // from one turn to the next.
  Tween::LocalRotate(transform, {0, 0, -360}, timeAnimation, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(loop, LoopType::Incremental)
      .OnComplete(std::move(onAnimationDone));
}

void TransformTween::DoJump(Ref<Transform> transform, float timeAnimation, int loop, float detalY,
                            Action onAnimationDone, bool resetLocal) {
  if (!transform) return;
  StartOver(*transform, resetLocal);
  // `detalY` is a local height, not an offset from the present one. With `resetLocal` the jump
  // starts from 0; a `loop` of 2 ends back there, while 3 ends up at `detalY`.
  Tween::LocalMoveY(transform, detalY, timeAnimation).SetLoops(loop, LoopType::Yoyo).OnComplete(onAnimationDone);
}
