#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class Toggle;
}  // namespace engine

// An object that holds an audio source.
struct SoundObj {
  SoundObj(std::string name, Ref<Transform> parent);

  Ref<SceneObject> gameObject;
  Ref<engine::AudioSource> aSource;
};

// Plays sound effects by name. They overlap freely, but an immediate repeat of one name is dropped.
class SoundManager final : public engine::Component {
 public:
  using Clip = Asset<engine::AudioClip>;

  static inline Static<Ref<SoundManager>> instance;

  // An empty name plays nothing.
  static void Play(const std::string& fileName);
  // Adds the clips of a resource folder, by default `soundPath`. A name keeps its first clip.
  static void LoadAllSounds(const std::string& path = "");
  // On a reusable holder if one is free.
  static void PlayTemp(const Clip& clip, bool setPos = false, Vec3 position = engine::kZero);
  // On a holder of its own, which lasts as long as the clip.
  static void PlayClipAt(const Clip& clip, bool setPos = false, Vec3 position = engine::kZero);
  static std::string TAG() { return instance ? "[" + instance->TypeName() + "] " : ""; }

  void UIPlay(const std::string& fileName) { Play(fileName); }
  void ToggleSound(bool isOn);
  // Makes the reusable holders.
  void InitSoundObjTempList();
  // Plays every loaded sound at once.
  void TestComboSound();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  bool IsOn() const;
  Clip Find(const std::string& fileName) const;
  void PlayOn(const SoundObj& holder, const Clip& clip, bool setPos, Vec3 position) const;

  static inline Static<std::map<std::string, Clip>> allSounds;
  static inline Static<std::vector<SoundObj>> soundObjList;
  // The last request that was no repeat, and its game time.
  static inline Static<std::string> lastFile;
  static inline Static<double> lasttimePlay;

  bool loadAllSoundsAtStart = true;
  std::string soundPath = "Sounds";
  std::string soundIntro = "sfx_intro";
  float soundVolume = 0.65f;
  Ref<engine::Toggle> soundToggle;
  int soundObjTempList = 10;
  Ref<Transform> parrentTransform;
};
