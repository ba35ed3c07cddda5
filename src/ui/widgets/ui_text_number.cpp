/*
 * Passes a count on to TextExtend::DOText together with two callbacks: one plays the counting
 * sound at each tick, the other the closing sound and then the caller's `onDone`.
 */
#include "ui/widgets/ui_text_number.h"

#include "audio_fx/sound_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "ui/optional_views.h"
#include "ui/widgets/text_extend.h"

using namespace engine;

void UITextNumber::Describe(Fields& fields) {
  fields("uiText", uiText);
  fields("soundCount", soundCount);
  fields("soundCompleted", soundCompleted);
}

// Looked up at each call, so an unset `uiText` falls back to the Text on the same object.
Ref<Text> UITextNumber::Label() const { return uiText ? uiText : GetComponent<Text>(); }

void UITextNumber::SetText(std::string text) { SetLabel(Label(), std::move(text)); }

void UITextNumber::DOAnimation(int startValue, int endValue, float timeAnimation, float delayTime, std::string fomat,
                               Action onDone) {
  // Both callbacks hold copies of the sound names, so they do not reach back into this component.
  const auto tick = [sound = soundCount](int) { SoundManager::Play(sound); };
  const auto finish = [sound = soundCompleted, onDone] {
    SoundManager::Play(sound);
    CallIfSet(onDone);
  };
  TextExtend::DOText(Label(), startValue, endValue, timeAnimation, delayTime, std::move(fomat), tick, finish);
}
