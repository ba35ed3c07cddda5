/*
 * Chooses a graphics level, applies it to the display and keeps the slider and label in line with
 * it. At start the level comes from the stored preference or, without one, from the device's
 * memory. Both ways and the slider go through SetQuality, which sets the resolution scale and
 * tells the listeners. Slider changes are also written to the preferences.
 */
#include "match/quality_manager.h"

#include "data/localized_manager.h"
#include "data/ui_localized_text.h"
#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/display.h"
#include "ui/game_ui_manager.h"
#include "ui/optional_views.h"
#include "ui/widgets/ui_slider.h"

using namespace engine;

namespace {

constexpr const char* kPreferenceKey = "GraphicManager";

float ResolutionScaleOf(Quality level) {
  switch (level) {
    case Quality::Ultra:
      return 1;
    case Quality::Normal:
      return 0.9f;
    case Quality::Low:
      return 0.85f;
    // High has no case of its own and gets this value.
    default:
      return 0.95f;
  }
}

// The checks run from the strongest level down, and both memory sizes must suffice. An Android
// device with 3072 MB of system and 512 MB of graphics memory misses High and gets Normal; on
// another platform it gets High. Ultra is not chosen here.
Quality LevelFor(const DeviceInfo& device) {
  const auto has = [&](int systemMb, int graphicsMb) {
    return device.systemMemoryMb >= systemMb && device.graphicsMemoryMb >= graphicsMb;
  };
  const bool isAndroid = device.platform == Platform::Android;
  if (isAndroid ? has(2048, 768) : has(1024, 256)) return Quality::High;
  if (isAndroid ? has(1024, 512) : has(512, 128)) return Quality::Normal;
  return Quality::Low;
}

}  // namespace

void QualityManager::Describe(Fields& fields) {
  fields("qualityStatus", qualityStatus);
  fields("graphicSlider", graphicSlider);
}

void QualityManager::OnStart() {
  Log::Info("ResolutionScalingFixedDPIFactor Default: {}", Display::ResolutionScale());
  // The default of -1 marks that nothing was stored, since 0 is a valid level.
  const int stored = Preferences::GetInt(kPreferenceKey, -1);
  if (stored < 0) {
    AutoCheckQuality();
  } else {
    // Limits a stored number above the highest level, which would otherwise be cast to a level
    // that does not exist.
    SetQuality(static_cast<::Quality>(std::min(stored, kHighest)));
  }

  if (!graphicSlider) return Log::Warning("[QualityManager] graphicSlider NULL");
  graphicSlider->OnChangedAction({this, &QualityManager::ValueChanged});
  // Read after the level was settled above, so the slider starts at the one in force.
  graphicSlider->SetValue(static_cast<float>(QualityInt()));
  ShowLevel();
}

void QualityManager::SetQuality(::Quality level) {
  // Setting the current level again returns here, without touching the display or calling the
  // listeners.
  if (std::exchange(quality.Get(), level) == level) return;
  Display::SetResolutionScale(ResolutionScaleOf(level));
  if (level == ::Quality::Ultra && GameUIManager::IsHideObjectInGame()) Display::SetAntiAliasing(1);
  Log::Info("ResolutionScalingFixedDPIFactor: {} antiAliasing: {}", Display::ResolutionScale(),
            Display::AntiAliasing());
  // Comes last, so listeners find the new level and resolution scale already in effect.
  OnQualityChanged(level);
}

void QualityManager::AutoCheckQuality() { SetQuality(LevelFor(Device::Info())); }

void QualityManager::ValueChanged(float value) {
  SetQuality(static_cast<::Quality>(Saturate(value)));
  ShowLevel();
  Preferences::SetInt(kPreferenceKey, QualityInt());
  Preferences::Save();
}

void QualityManager::ShowLevel() {
  if (!qualityStatus) return;
  // Without localized texts the level's plain name is shown; otherwise level 2 looks up the key
  // base_Quality_2.
  if (LocalizedManager::localizedData.empty()) {
    qualityStatus->SetText(NameOf(Quality()));
  } else {
    qualityStatus->SetKey(fmt::format("base_Quality_{}", QualityInt()));
  }
}

void QualityManager::Reset() {
  if (!graphicSlider) return;
  // Whole steps from 0 to kHighest keep the slider's values convertible to a level in
  // ValueChanged.
  graphicSlider->SetWholeNumbers(true);
  graphicSlider->SetMinValue(0);
  graphicSlider->SetMaxValue(kHighest);
}

void QualityListener::Describe(Fields& fields) {
  fields("onlyActiveThan", onlyActiveThan);
  fields("objects", objects);
}

// The comparison is strict: at exactly onlyActiveThan the objects are not shown.
void QualityListener::Apply(Quality level) { SetAllShown(objects, onlyActiveThan < level); }
