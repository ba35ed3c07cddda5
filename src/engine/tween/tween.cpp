/*
 * Puts the tween handle's calls into effect on a state shared with the runner, which advances it.
 * Setters do nothing once the tween has ended or its owner is gone, and return the handle for
 * chaining. Ids and targets go through the runner, since it looks tweens up by them. Calls by key
 * work on a snapshot from `Find`.
 */
#include "engine/tween/tween.h"

#include "engine/core/service.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

TweenRunner& Runner() { return Service<TweenRunner>(); }

// NaN counts as 0.
float NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

// The runner holds the new state at once, so a dropped handle still plays. Without `begin`, the
// caller fills in `apply` itself or leaves it empty.
Tween Tween::Create(float duration, std::function<Apply()> begin) {
  Tween tween;
  tween.state = Runner().Add();
  tween.state->duration = NotNegative(duration);
  tween.state->calls.begin = std::move(begin);
  return tween;
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> set) {
  const Tween tween = Create(duration, nullptr);
  tween.state->calls.apply = [from, to, set = std::move(set)](float progress) {
    CallIfSet(set, progress == 1 ? to : Lerp(from, to, progress));
  };
  return tween;
}

// The wait is the duration, so `SetDelay` adds to it, and 3 loops of 2 seconds call once, after 6.
Tween Tween::DelayedCall(float delay, Action call) { return Create(delay, nullptr).OnComplete(std::move(call)); }

Tween Tween::SetDelay(float seconds) const {
  if (IsActive()) state->delay = NotNegative(seconds);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (IsActive()) state->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!IsActive()) return *this;
  state->loops = count < 0 ? kForever : std::max(count, 1);
  state->loopType = type;
  return *this;
}

Tween Tween::SetId(const TweenKey& id) const {
  if (IsActive()) Runner().SetKey(*state, state->id, id);
  return *this;
}

Tween Tween::SetTarget(const TweenKey& target) const {
  if (IsActive()) Runner().SetKey(*state, state->target, target);
  return *this;
}

Tween Tween::InRealTime(bool realTime) const {
  if (IsActive()) state->isRealTime = realTime;
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (IsActive()) state->calls.onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (IsActive()) state->calls.onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (IsActive()) state->calls.onComplete = std::move(callback);
  return *this;
}

// An orphan still counts as active in its state until the next update retires it, hence the last
// check.
bool Tween::IsActive() const { return state && state->isActive && !state->IsOrphan(); }

void Tween::Kill() const {
  if (IsActive()) Runner().Retire(*state);
}

void Tween::Complete() const {
  if (IsActive()) Runner().Complete(*state);
}

void Tween::Kill(const TweenKey& key, bool complete) {
  for (const auto& tween : Runner().Find(key)) {
    if (complete) Runner().Complete(*tween);
    // Completing leaves endless tweens running, so retiring must follow; for those already ended
    // it does nothing.
    Runner().Retire(*tween);
  }
}

void Tween::Complete(const TweenKey& key) {
  for (const auto& tween : Runner().Find(key)) Runner().Complete(*tween);
}

// With no tweens found, `all_of` holds, so the answer is false.
bool Tween::IsTweening(const TweenKey& key) { return !std::ranges::all_of(Runner().Find(key), &TweenState::IsOrphan); }

void Tween::SetCapacity(int tweens) { Runner().Reserve(static_cast<std::size_t>(std::max(tweens, 0))); }

int Tween::ActiveCount() { return Runner().ActiveCount(); }

void UpdateTweens() { Runner().Update(); }

}  // namespace engine
