/*
 * Keeps the running tweens and moves them on once a frame. `Update` passes live tweens to
 * `Advance`, which waits out the delay and then either shows the progress of the moment or
 * completes the tween. Callbacks may add, end or complete tweens meanwhile, so ending one merely
 * marks and unlists it; the state and its callbacks are let go after the loop.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Frame times are rounded, and a tween must not run a frame longer for that.
constexpr double kSlack = 1e-6;

// Keys made from a name or a bare number hold no object, so they never count as gone.
bool IsGone(const std::optional<TweenKey>& key) { return key && key->object.Id() != 0 && !key->object; }

std::string OwnerName(const TweenState& tween) {
  for (const std::optional<TweenKey>& key : {tween.target, tween.id}) {
    if (!key) continue;
    if (const auto* name = std::get_if<std::string>(&key->value)) return *name;
    if (const auto* object = dynamic_cast<SceneObject*>(key->object.Get())) return object->name;
    if (const auto* component = dynamic_cast<Component*>(key->object.Get())) return component->Name();
  }
  return "a tween";
}

// The owner is checked before each callback, as the one before may have destroyed it. A standard
// exception ends here in the log, so that the other tweens still advance.
template <class Callback, class... Args>
void Call(const TweenState& tween, const Callback& callback, Args... args) {
  if (tween.IsOrphan()) return;
  try {
    CallIfSet(callback, args...);
  } catch (const std::exception& error) {
    Log::Escaped(error, OwnerName(tween));
  }
}

}  // namespace

bool TweenState::IsOrphan() const { return IsGone(target) || IsGone(id); }

float TweenState::ProgressAt(double seconds) const {
  if (duration <= 0) return 1;
  // After 3.5 seconds of 2-second loops, `runs` is 1.75: loop 1, three quarters through. Yoyo then
  // eases 0.25, and incremental adds 1 to the eased 0.75.
  const double runs = std::max(seconds, 0.0) / duration, loop = std::floor(runs);
  const auto t = static_cast<float>(runs - loop);
  if (loopType == LoopType::Incremental) return static_cast<float>(loop) + Eased(ease, t);
  return Eased(ease, loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1 ? 1 - t : t);
}

float TweenState::FinalProgress() const {
  if (loopType == LoopType::Incremental) return static_cast<float>(loops);
  return loopType == LoopType::Yoyo && loops % 2 == 0 ? 0 : 1;
}

TweenRunner::~TweenRunner() {
  // Handles may outlive the application.
  for (const auto& tween : tweens) {
    tween->isActive = false;
    tween->calls = {};
  }
}

std::shared_ptr<TweenState> TweenRunner::Add() {
  ++activeCount;
  tweens.emplace_back(std::make_shared<TweenState>())->serial = ++made;
  return tweens.back();
}

void TweenRunner::SetKey(TweenState& tween, std::optional<TweenKey>& slot, const TweenKey& key) {
  // Must come before the slot changes, as the old key is what finds the entry.
  Unlist(tween, slot);
  slot = key;
  byKey[key.value].push_back(&tween);
}

void TweenRunner::Unlist(TweenState& tween, const std::optional<TweenKey>& key) {
  if (!key) return;
  const auto entry = byKey.find(key->value);
  // Relies on a set key of an active tween being listed. A tween with one key as both id and
  // target is listed twice and loses one entry a call.
  entry->second.erase(std::ranges::find(entry->second, &tween));
  if (entry->second.empty()) byKey.erase(entry);
}

TweenRunner::List TweenRunner::Find(const TweenKey& key) const {
  List found;
  if (const auto entry = byKey.find(key.value); entry != byKey.end()) {
    for (TweenState* tween : entry->second) found.push_back(tween->shared_from_this());
    std::ranges::sort(found, {}, &TweenState::serial);
  }
  return found;
}

void TweenRunner::Update() {
  const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
  // Those that callbacks add wait for the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Refers to the state, not the list's element, which moves if a callback adds a tween and the
    // list grows.
    TweenState& tween = *tweens[i];
    if (tween.IsOrphan()) Retire(tween);
    if (tween.isActive && (tween.isRealTime || gameDelta > 0)) Advance(tween, tween.isRealTime ? realDelta : gameDelta);
  }
  std::erase_if(tweens, [](const auto& tween) {
    if (!tween->isActive) tween->calls = {};
    return !tween->isActive;
  });
}

void TweenRunner::Advance(TweenState& tween, float delta) {
  tween.elapsed += delta;
  const double seconds = tween.elapsed - tween.delay;
  if (seconds + kSlack < 0) return;
  if (tween.loops != Tween::kForever && seconds + kSlack >= static_cast<double>(tween.duration) * tween.loops) {
    Complete(tween);
  } else if (Start(tween)) {
    Show(tween, tween.ProgressAt(seconds));
    if (tween.isActive) Call(tween, tween.calls.onUpdate);
  }
}

void TweenRunner::Complete(TweenState& tween) {
  if (!tween.isActive || tween.loops == Tween::kForever || !Start(tween)) return;
  // Retired first, so that its own callbacks cannot complete it again.
  Retire(tween);
  Show(tween, tween.FinalProgress());
  Call(tween, tween.calls.onUpdate);
  Call(tween, tween.calls.onComplete);
}

bool TweenRunner::Start(TweenState& tween) {
  // Marked before the call, so that completing the tween from `onStart` does not run it twice.
  if (!std::exchange(tween.isStarted, true)) Call(tween, tween.calls.onStart);
  return tween.isActive;
}

void TweenRunner::Show(TweenState& tween, float progress) {
  // Taken out before it runs, so the start value is read once; if it throws, `apply` stays empty
  // and later steps show nothing.
  if (const auto begin = std::exchange(tween.calls.begin, nullptr)) {
    Call(tween, Action([&] { tween.calls.apply = begin(); }));
  }
  Call(tween, tween.calls.apply, progress);
}

void TweenRunner::Retire(TweenState& tween) {
  if (!std::exchange(tween.isActive, false)) return;
  --activeCount;
  Unlist(tween, tween.id);
  Unlist(tween, tween.target);
}

void TweenRunner::Reserve(std::size_t count) {
  tweens.reserve(count);
  byKey.reserve(count);
}

}  // namespace engine
