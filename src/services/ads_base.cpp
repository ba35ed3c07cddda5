/*
 * Carries a full-screen advert from request to close for the network adapter that derives from it.
 * BeginShow stores the request in a slot and pauses the game; later reports of success, close or
 * failure answer the requester and pass a status to AdsManager. Both slots share one time scale
 * and one music source, so each remembers whether it holds the pause.
 */
#include "services/ads_base.h"

#include <tuple>

#include "audio_fx/music_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/dispatcher.h"
#include "engine/platform/device.h"
#include "quillkit/game_state_manager.h"
#include "services/ads_manager.h"

using namespace engine;

void AdsBase::BeginShow(Slot& slot, Request request) {
  slot.event = AdEvent::Show;
  slot.countTry = 0;
  slot.unitId = request.placementName + request.itemId;
  // Moved only after the line above has read the names, and before Report, which takes them from
  // the slot.
  slot.request = std::move(request);
  Report(slot, AdEvent::Show);
  slot.isPausingGame = true;
  PauseApp(true);
}

void AdsBase::OnShowSuscess(Slot& slot) {
  // The slot is a member of this component, so the check of self when the task runs also guards
  // the reference to it.
  MainThread::Enqueue([self = Ref(this), &slot] {
    if (self) self->HandleSuccess(slot);
  });
}

void AdsBase::HandleSuccess(Slot& slot) {
  slot.event = AdEvent::Success;
  // Whoever is given a reward finds it counted already.
  if (slot.type == AdType::VideoReward) Report(slot, AdEvent::Success);
  LogStep(slot, "OnShowSuscess");
  Answer(slot, AdEvent::Success);
  if (slot.type == AdType::Interstitial) Report(slot, AdEvent::Success);
}

void AdsBase::OnClick(Slot& slot) { Report(slot, AdEvent::Click); }

void AdsBase::OnClose(Slot& slot) {
  MainThread::Enqueue([self = Ref(this), &slot] {
    if (self) self->HandleClose(slot);
  });
}

void AdsBase::HandleClose(Slot& slot) {
  LogStep(slot, "OnClose");
  // After a success the callback is already empty and nothing is called. A video closed early
  // still has Show here and answers that, so the event must not become Load until afterwards.
  Answer(slot, slot.event);
  Report(slot, AdEvent::Close);
  ResumeGame(slot);
  slot.event = AdEvent::Load;
  Load(slot);
}

void AdsBase::OnLoadFailed(Slot& slot, const std::string& error) {
  // The request is answered at once, not after the retries. With countMax 3, failures at counts 0,
  // 1 and 2 are retried and the fourth is not; BeginShow sets the count back to 0.
  Fail(slot);
  if (slot.countTry >= slot.countMax) return;
  if (slot.type == AdType::VideoReward) {
    Log::Error("{}RewardOnLoadFailed rewardIsReady: {} {} re-trying in 3 seconds count {}/{}", TAG.Value(),
               slot.isReady, error, slot.countTry, slot.countMax);
  } else {
    Log::Error("{}InterOnLoadFailed {} re-trying in 3 seconds {}/{}", TAG.Value(), error, slot.countTry, slot.countMax);
  }
  ++slot.countTry;
  Invoke(kRetrySeconds, [this, &slot] { Load(slot); });
}

void AdsBase::OnShowFailed(Slot& slot) {
  Fail(slot);
  if (slot.type == AdType::Interstitial) Load(slot);
}

void AdsBase::Fail(Slot& slot) {
  Report(slot, AdEvent::Fail);
  slot.isReady = false;
  ResumeGame(slot);
  Answer(slot, AdEvent::Fail);
}

// Only the advert that paused the game ends that pause: a load may fail while the player has paused it.
void AdsBase::ResumeGame(Slot& slot) {
  if (std::exchange(slot.isPausingGame, false) && !inter.isPausingGame && !reward.isPausingGame) PauseApp(false);
}

void AdsBase::PauseApp(bool pause) {
  // The player's own pause outlasts an advert.
  if (!pause && GameStateManager::IsIn(GameState::Pause)) return;
  Time::SetScale(pause ? 0 : 1);
  const Ref<AudioSource> music = MusicManager::AudioSourceReal();
  if (!music) return;
  if (pause) {
    music->Pause();
  } else {
    music->UnPause();
  }
}

void AdsBase::Report(const Slot& slot, AdEvent event) {
  AdsManager::SetStatus(slot.type, event, slot.request.placementName, slot.request.itemId);
}

// A requester that throws must not leave the game paused.
void AdsBase::Answer(Slot& slot, AdEvent result) {
  // Emptying the slot before the call keeps a second report, or one made from inside the callback,
  // from answering twice.
  const AdCallback callback = std::exchange(slot.request.callback, {});
  Guarded(slot.request.placementName, [&] { CallIfSet(callback, result); });
}

void AdsBase::LogStep(const Slot& slot, const char* step) {
  Log::Info("ADS {}{}: {} {} {}", slot.name, step, NameOf(slot.event), slot.request.placementName, slot.request.itemId);
}

void AdsBase::Describe(Fields& fields) {
  fields("sdkKey", sdkKey);
  fields("appIdANDROID", appIdANDROID);
  fields("interIdANDROID", interIdANDROID);
  fields("rewardIdANDROID", rewardIdANDROID);
  fields("appIdIPHONE", appIdIPHONE);
  fields("interIdIPHONE", interIdIPHONE);
  fields("rewardIdIPHONE", rewardIdIPHONE);
  fields("interCountMax", inter.countMax);
  fields("rewardCountMax", reward.countMax);
  fields("bannerCountMax", bannerCountMax);
}

void AdsBase::OnCreate() {
  // std::tie holds references, so assigning to ids copies the platform's strings into the three
  // fields themselves. On other platforms AppKeyId stays at its default.
  auto ids = std::tie(AppKeyId, inter.unitId, reward.unitId);
  if (Device::Info().platform == Platform::Android) ids = std::tie(appIdANDROID, interIdANDROID, rewardIdANDROID);
  if (Device::Info().platform == Platform::IPhone) ids = std::tie(appIdIPHONE, interIdIPHONE, rewardIdIPHONE);
}
