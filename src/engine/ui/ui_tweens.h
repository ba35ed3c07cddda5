#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

// What stands in the places that a text tween has not written yet: the old text, or random letters of this kind.
NAMED_ENUM(ScrambleMode, None, All, Uppercase, Lowercase, Numerals);

// Tweens of interface things. The first argument is the tween's target.
//   UiTween::Fade(group, 0, 0.15f).InRealTime();
class UiTween {
 public:
  static Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
  static Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
  static Tween Tint(Ref<Graphic> graphic, Color color, float duration);
  static Tween Value(Ref<Slider> slider, float value, float duration);
  // Writes `text` letter by letter. A tag appears whole.
  static Tween Write(Ref<Text> label, std::string text, float duration, ScrambleMode scramble = ScrambleMode::None);

  // These are found by the rectangle and also, like any move, by its transform, which is their id.
  static Tween AnchoredMove(Ref<RectTransform> rect, Vec2 end, float duration);
  static Tween AnchoredMoveY(Ref<RectTransform> rect, float end, float duration);
};

}  // namespace engine
