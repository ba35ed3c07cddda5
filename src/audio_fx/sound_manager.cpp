/*
 * Turns a sound name into a playing source. A request passes the repeat check and the toggle in
 * `Play`, then `Find` looks in the clip cache before loading, and `PlayTemp` chooses a holder or
 * falls back to a temporary one. The cache, the holders and the repeat record are static, while
 * volume, folder and parent come from `instance`, so playing does nothing until `OnCreate` has set
 * it.
 */
#include "audio_fx/sound_manager.h"

#include "audio_fx/music_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/ui/control.h"

using namespace engine;

namespace {

// Three frames of 1/60 s are still a repeat, however their sum was rounded.
constexpr double kRepeatSeconds = 0.05 + 1e-6;

}  // namespace

// `aSource` is built from `gameObject`, so the two members must stay declared in that order.
SoundObj::SoundObj(std::string name, Ref<Transform> parent)
    : gameObject(SceneObject::Create(std::move(name), parent)), aSource(gameObject->AddComponent<AudioSource>()) {}

void SoundManager::Describe(Fields& fields) {
  fields("loadAllSoundsAtStart", loadAllSoundsAtStart);
  fields("soundPath", soundPath);
  fields("soundIntro", soundIntro);
  fields("soundVolume", soundVolume);
  fields("soundToggle", soundToggle);
  fields("soundObjTempList", soundObjTempList);
  fields("parrentTransform", parrentTransform);
  fields.ActionWith("UIPlay", &SoundManager::UIPlay);
  fields.Action("TestComboSound", &SoundManager::TestComboSound);
}

void SoundManager::OnCreate() {
  instance = this;
  if (!parrentTransform) parrentTransform = GetTransform();
}

void SoundManager::OnStart() {
  if (loadAllSoundsAtStart) LoadAllSounds();
  if (soundToggle) {
    soundToggle->onValueChanged.Add(this, &SoundManager::ToggleSound);
  } else {
    Log::Warning("{} soundToggle NULL", TAG());
  }
  // The intro needs both the sound toggle and the music to be on.
  if (IsOn() && MusicManager::IsOn()) Play(soundIntro);
}

// Without a toggle, sound counts as on.
bool SoundManager::IsOn() const { return !soundToggle || soundToggle->IsOn(); }

void SoundManager::ToggleSound(bool isOn) {
  if (isOn) Play("sfx_click");
}

void SoundManager::LoadAllSounds(const std::string& path) {
  // The default folder is read from `instance`, so without one there is nothing to load. An
  // explicit path works even then.
  if (path.empty() && !instance) return;
  const std::string& folder = path.empty() ? instance->soundPath : path;
  const auto clips = Resources::LoadAll<AudioClip>(folder);
  if (!clips) return Log::Error("[LoadAllSounds] {} is not correct!?", folder);
  for (const Clip& clip : *clips) allSounds.try_emplace(clip->name, clip);
}

void SoundManager::Play(const std::string& fileName) {
  // At 60 frames a second, a name played at 1.000 s is dropped again at 1.050 s but plays at 1.067
  // s. A dropped request does not renew the time, so a name requested every frame sounds on every
  // fourth. Only the last name is remembered: A, B, A in one frame all pass.
  if (fileName.empty() || (fileName == lastFile && Time::Now() - lasttimePlay <= kRepeatSeconds)) return;
  // Recorded before the toggle is checked, so a muted request also counts as the last one.
  lastFile = fileName;
  lasttimePlay = Time::Now();
  if (!instance || !instance->IsOn()) return;

  if (const Clip clip = instance->Find(fileName)) return PlayTemp(clip);
  Log::Warning(
      "{} There is no sound file with the name [{}] in any of the Resources folders.\n Check that the spelling of the "
      "fileName (without the extension) is correct or if the file exists in under a Resources folder",
      TAG(), fileName);
}

// A clip loaded here is kept under the requested name. A failed load is not remembered, so a wrong
// name is looked up in the resources again each time.
SoundManager::Clip SoundManager::Find(const std::string& fileName) const {
  if (const auto known = allSounds.find(fileName); known != allSounds.end()) return known->second;
  const Clip clip = Resources::Load<AudioClip>(soundPath + "/" + fileName);
  if (clip) allSounds.emplace(fileName, clip);
  return clip;
}

void SoundManager::PlayTemp(const Clip& clip, bool setPos, Vec3 position) {
  if (!instance || !clip) return;
  const auto isFree = [](const SoundObj& holder) { return holder.aSource && !holder.aSource->IsPlaying(); };
  auto holder =
      std::ranges::find_if(soundObjList, [&](const SoundObj& h) { return isFree(h) && h.aSource->clip == clip; });
  if (holder == soundObjList.end()) holder = std::ranges::find_if(soundObjList, isFree);
  // With no free holder, or none made yet, the sound gets its own object instead of cutting
  // another off.
  if (holder == soundObjList.end()) return PlayClipAt(clip, setPos, position);
  instance->PlayOn(*holder, clip, setPos, position);
}

void SoundManager::PlayClipAt(const Clip& clip, bool setPos, Vec3 position) {
  if (!instance || !clip) return;
  const SoundObj holder("TempAudio - " + clip->name, instance->parrentTransform);
  instance->PlayOn(holder, clip, setPos, position);
  holder.gameObject->Destroy(clip->Length());
}

void SoundManager::PlayOn(const SoundObj& holder, const Clip& clip, bool setPos, Vec3 position) const {
  // Without `setPos` a reused holder stays where its last sound left it.
  if (setPos) holder.gameObject->GetTransform().SetPosition(position);
  holder.aSource->volume = soundVolume;
  holder.aSource->PlayOneShot(clip);
}

void SoundManager::InitSoundObjTempList() {
  for (int i = 0; i < soundObjTempList; ++i) soundObjList.emplace_back("SoundObj", parrentTransform);
}

void SoundManager::TestComboSound() {
  // Each name is already in the map, so `Find` adds nothing to it during this loop, and
  // neighbouring names differ, so the repeat check does not drop one because of the one before.
  for (const auto& [name, clip] : allSounds) Play(name);
}
