/*
 * Looks up a Pressable on the component's own object at creation and plays the named sound on each
 * tap; without one, no tap is hooked up.
 */
#include "ui/widgets/ui_sound.h"

#include "audio_fx/sound_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/control.h"

using namespace engine;

void UISound::Describe(Fields& fields) {
  fields("sound", sound);
  fields.Action("Play", &UISound::Play);
}

void UISound::OnCreate() {
  if (const Ref<Pressable> control = GetComponent<Pressable>()) control->OnTapped.Add(this, &UISound::Play);
}

void UISound::Play() { SoundManager::Play(sound); }
