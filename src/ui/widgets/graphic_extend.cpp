/*
 * Builds small fades, scalings and moves out of single tweens that carry the graphic as their id.
 * Starting values are applied at once, while the tween itself may wait for its delay. The round
 * trips chain a second tween to the completion of the first, so their `onDone` runs after the way
 * back.
 */
#include "ui/widgets/graphic_extend.h"

#include "engine/ui/ui_tweens.h"

using namespace engine;

void GraphicExtend::DOFadeIn(Target graphic, float time, float delay, Action onDone) {
  // Set before the delay starts, so the graphic is already invisible while it waits.
  graphic->color.a = 0;
  UiTween::Fade(graphic, 1, time).SetDelay(delay).OnComplete(std::move(onDone));
}

void GraphicExtend::DOFadeInOut(Target graphic, float fadeTime, float holdTime, float delay, bool reverse,
                                Action onDone) {
  // The alpha at both ends of the round trip: normally 0 to 1 to 0, with `reverse` 1 to 0 to 1.
  const float rest = reverse ? 1 : 0;
  graphic->color.a = rest;
  // Captures by value, since this function has long returned when the first fade completes. The
  // hold is simply the second fade's delay.
  UiTween::Fade(graphic, 1 - rest, fadeTime).SetDelay(delay).OnComplete([=] {
    UiTween::Fade(graphic, rest, fadeTime).SetDelay(holdTime).OnComplete(onDone);
  });
}

void GraphicExtend::DOScale(Target graphic, float from, float to, float time, float delay, Action onDone) {
  graphic->GetTransform().localScale = Vec3(from);
  // The tween acts on the transform, so the graphic has to be set as its id explicitly.
  Tween::Scale(graphic->GetTransform(), to, time).SetId(graphic).SetDelay(delay).OnComplete(std::move(onDone));
}

void GraphicExtend::DOScaleInOut(Target graphic, float scaleTime, float holdTime, Action onDone) {
  DOScaleInOut(graphic, 0, 1, scaleTime, holdTime, 0, std::move(onDone));
}

void GraphicExtend::DOScaleInOut(Target graphic, float from, float to, float scaleTime, float holdTime, float delay,
                                 Action onDone) {
  // The way back swaps the two scales. With a `scaleTime` of 0.3, a `holdTime` of 1 and no delay,
  // the whole takes 0.3 + 1 + 0.3 = 1.6 seconds.
  DOScale(graphic, from, to, scaleTime, delay, [=] { DOScale(graphic, to, from, scaleTime, holdTime, onDone); });
}

void GraphicExtend::DoMoveY(Target graphic, float y, float time, float delay, Action onDone) {
  Tween::LocalMoveY(graphic->GetTransform(), y, time).SetId(graphic).SetDelay(delay).OnComplete(std::move(onDone));
}

void GraphicExtend::DOOffsetY(Target graphic, float offset, float time, float delay, Action onDone) {
  DoMoveY(graphic, graphic->GetTransform().localPosition.y + offset, time, delay, std::move(onDone));
}

void GraphicExtend::SetAnchorPos(Target graphic, Vec2 position, float time, Action onDone) {
  Transform& transform = graphic->GetTransform();
  const Vec3 end(position, transform.localPosition.z);
  const Tween move = Tween::LocalMove(transform, end, time).SetId(graphic).OnComplete(std::move(onDone));
  // Without a duration the move is completed here, so the caller need not wait for a tween update.
  if (time <= 0) move.Complete();
}
