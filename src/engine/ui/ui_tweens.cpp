/*
 * Builds tweens for interface objects from a getter, a setter and an end value. Plain fields are
 * changed in place through a reference, while values with rules of their own, such as a slider's,
 * go through their setters. Writing text tweens a progress from 0 to 1 and builds the whole string
 * anew at each step from letters parsed beforehand.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/random.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

// `field` lies inside `target`, with whose life the tween ends.
template <class T>
Tween Blend(const TweenKey& target, T& field, T end, float duration) {
  return Tween::To(
      target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

char32_t RandomLetter(ScrambleMode mode, RandomStream& random) {
  // The slices below depend on this order: 26 capitals, 26 small letters, then the numerals from
  // index 52.
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string_view choice = kLetters;
  if (mode == ScrambleMode::Uppercase) choice = kLetters.substr(0, 26);
  if (mode == ScrambleMode::Lowercase) choice = kLetters.substr(26, 26);
  if (mode == ScrambleMode::Numerals) choice = kLetters.substr(52);
  return static_cast<char32_t>(choice[random.Range(0, static_cast<int>(choice.size()))]);
}

// One text being written over another.
struct Writing {
  std::vector<RichLetter> from;
  std::vector<RichLetter> to;
  ScrambleMode scramble;
  RandomStream random;

  std::string At(float progress) {
    const auto written = static_cast<std::size_t>(std::lround(Clamp01(progress) * static_cast<float>(to.size())));
    std::vector<RichLetter> letters = to;
    if (scramble != ScrambleMode::None) {
      // The copy of the new text already has its full length, colours and sizes; only the letters
      // not yet written are swapped.
      for (std::size_t i = written; i < letters.size(); ++i) letters[i].letter = RandomLetter(scramble, random);
      return WriteRichText(letters);
    }
    // The old text's tail goes at a pace that leaves nothing of it at the end.
    const auto length = static_cast<std::size_t>(
        std::lround(Lerp(static_cast<float>(from.size()), static_cast<float>(to.size()), Clamp01(progress))));
    letters.resize(written);
    // Going from 10 letters to 4, halfway gives a length of 7 with 2 written, so old letters 2 to
    // 6 follow them.
    for (std::size_t i = written; i < std::min(from.size(), length); ++i) letters.push_back(from[i]);
    return WriteRichText(letters);
  }
};

}  // namespace

Tween UiTween::Fade(Ref<CanvasGroup> group, float alpha, float duration) {
  return Blend(group, group->alpha, alpha, duration);
}

Tween UiTween::Fade(Ref<Graphic> graphic, float alpha, float duration) {
  return Blend(graphic, graphic->color.a, alpha, duration);
}

Tween UiTween::Tint(Ref<Graphic> graphic, Color color, float duration) {
  return Blend(graphic, graphic->color, color, duration);
}

Tween UiTween::Value(Ref<Slider> slider, float value, float duration) {
  return Tween::To(
      slider, [slider] { return slider->Value(); }, [slider](float now) { slider->SetValue(now); }, value, duration);
}

Tween UiTween::Write(Ref<Text> label, std::string text, float duration, ScrambleMode scramble) {
  // Seeded by the text's length, so the same text goes through the same random letters each time.
  const RandomStream random(static_cast<std::uint64_t>(text.size()));
  // Shared by both closures: `begin` fills in the old text that `step` reads, and the random
  // stream moves on between steps.
  const auto writing = std::make_shared<Writing>(Writing{{}, ParseRichText(text), scramble, random});
  const auto begin = [label, writing] {
    // Read when the tween asks for its start value, so it is the label's text at that moment that
    // gets written over.
    writing->from = ParseRichText(label->GetText());
    return 0.0f;
  };
  const auto step = [label, writing, text](float progress) {
    // The last step sets the caller's own string rather than one put together again from letters.
    label->SetText(progress == 1 ? text : writing->At(progress));
  };
  return Tween::To(label, begin, step, 1.0f, duration);
}

Tween UiTween::AnchoredMove(Ref<RectTransform> rect, Vec2 end, float duration) {
  const auto get = [rect] { return rect->AnchoredPosition(); };
  const auto set = [rect](Vec2 position) { rect->SetAnchoredPosition(position); };
  return Tween::To(rect, get, set, end, duration).SetId(rect->GetTransform());
}

Tween UiTween::AnchoredMoveY(Ref<RectTransform> rect, float end, float duration) {
  // The local position is the offset from the anchor point, so its y can be tweened alone and x is
  // left to others.
  return Blend(rect, rect->GetTransform().localPosition.y, end, duration).SetId(rect->GetTransform());
}

}  // namespace engine
