#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

class UILocalizedText;
class UISlider;

NAMED_ENUM(Quality, Unknown = -1, Low, Normal, High, Ultra);

// The graphics level: guessed from the device's memory until the player chooses one with the slider.
class QualityManager final : public engine::Component {
 public:
  using QualityDelegate = Delegate<::Quality>;

  static inline Static<Ref<QualityManager>> instance;
  static inline Static<QualityDelegate> OnQualityChanged;

  static ::Quality Quality() { return quality; }
  static void SetQuality(::Quality level);
  // From 0 to 3; `Unknown` reads as 0.
  static int QualityInt() { return std::clamp(static_cast<int>(quality.Get()), 0, kHighest); }
  static void AutoCheckQuality();
  static std::string TAG() { return instance ? "[" + instance->TypeName() + "] " : ""; }

  // The player's choice.
  void ValueChanged(float value);
  // Gives the slider one notch for each level.
  void Reset();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  static constexpr int kHighest = static_cast<int>(::Quality::Ultra);

  void ShowLevel();

  static inline Static<::Quality> quality{::Quality::Unknown};

  Ref<UILocalizedText> qualityStatus;
  Ref<UISlider> graphicSlider;
};

// Keeps its objects active only above a graphics level.
class QualityListener final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override { QualityManager::OnQualityChanged.Add(this, &QualityListener::Apply); }
  void OnEnable() override { Apply(QualityManager::Quality()); }

 private:
  void Apply(Quality level);

  Quality onlyActiveThan = Quality::Low;
  std::vector<Ref<SceneObject>> objects;
};
