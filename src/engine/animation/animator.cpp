/*
 * Plays animators: the first use of one builds its state machine and rig, and `UpdateAnimators`
 * steps those that are enabled. Enabling appends the animator to a shared list and notes its
 * index, while disabling only empties that entry, so a behaviour may do either while the update
 * walks the list. The update moves the rest down over the gaps and corrects their indices.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/core/prefetch.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// In order of enabling. One that is disabled leaves a gap, which the next update closes.
struct EnabledAnimators : std::vector<Animator*> {};

}  // namespace

struct Animator::Playback {
  explicit Playback(const Animator& animator)
      : machine(animator.graph ? animator.graph : std::make_shared<AnimatorGraph>()),
        rig(animator.model, machine, animator.Object()) {}

  // Declared before `rig`, whose constructor takes it: members are built in order of declaration.
  StateMachine machine;
  Rig rig;
  // The place among the enabled animators, kept once it has had one.
  std::optional<std::size_t> slot;
};

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Playback& Animator::Playing() const {
  // A const getter can be the first to get here. From then on the machine keeps the graph that it
  // was built with, even if `graph` is set again.
  if (!playback) playback = std::make_unique<Playback>(*this);
  return *playback;
}

void Animator::Describe(Fields& fields) {
  fields("model", model);
  fields("graph", graph);
  fields("realTime", realTime);
}

// Builds a playback and drops it, so that whatever its constructors throw comes out here.
void Animator::Validate() const { const Playback trial(*this); }

void Animator::OnEnable() {
  Playback& playing = Playing();
  // What was set before the first enabling holds.
  if (playing.slot) playing.machine.Restart();
  playing.rig.Thaw();
  playing.rig.Refresh();
  playing.slot = Service<EnabledAnimators>().size();
  Service<EnabledAnimators>().push_back(this);
}

void Animator::OnDisable() {
  if (!playback || !playback->slot) return;
  // Erasing the entry would shift the later ones away from their slots. The slot itself stays set,
  // which tells the next `OnEnable` to restart the machine.
  Service<EnabledAnimators>()[*playback->slot] = nullptr;
  playback->rig.Freeze();
}

void Animator::SetFloat(NameHash parameter, float value) {
  float* stored = Playing().machine.FindParameter(parameter);
  if (stored && std::isfinite(value)) *stored = value;
}

void Animator::SetFloat(NameHash parameter, float value, float dampTime, float deltaTime) {
  // The last hundredth is skipped, so that a blend comes to rest on one clip.
  constexpr float kCloseEnough = 0.01f;
  float* stored = Playing().machine.FindParameter(parameter);
  if (!stored || !std::isfinite(value)) return;
  // With 0 stored, a `value` of 1 and both times 0.1, the gap is -1 * 0.1 / 0.2 = -0.5, so 0.5 is
  // stored. A longer `deltaTime` narrows the gap without overshooting.
  const float gap = dampTime > 0 ? (*stored - value) * dampTime / (dampTime + deltaTime) : 0;
  *stored = std::abs(gap) < kCloseEnough ? value : value + gap;
}

float Animator::GetFloat(NameHash parameter) const {
  const float* stored = Playing().machine.FindParameter(parameter);
  return stored ? *stored : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayer* player = Playing().machine.FindLayer(layer)) player->weight = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
  const LayerPlayer* player = Playing().machine.FindLayer(layer);
  return player ? player->weight : 0;
}

AnimatorStateInfo Animator::GetStateInfo(int layer) const {
  const LayerPlayer* player = Playing().machine.FindLayer(layer);
  return player ? player->Info() : AnimatorStateInfo{};
}

std::span<const Mat4> Animator::SkinMatrices() const { return Playing().rig.SkinMatrices(); }

Pose Animator::BonePose(int bone) const {
  const LocalPose pose = Playing().rig.BonePose(bone, true);
  return {pose.position, pose.rotation};
}

Pose Animator::UndrivenBonePose(int bone) const {
  const LocalPose pose = Playing().rig.BonePose(bone, false);
  return {pose.position, pose.rotation};
}

void Animator::AddDriver(int bone, Transform& driver) { Playing().rig.AddDriver(bone, driver); }

void UpdateAnimators() {
  EnabledAnimators& animators = Service<EnabledAnimators>();
  const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
  // Those that a behaviour enables wait for the next frame.
  const std::size_t dueCount = animators.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < animators.size(); ++i) {
    // The farthest goes first: an animator has to arrive before its `playback` can be read, and
    // that before its machine.
    Prefetch(PeekAt(animators, i + kFetchAhead));
    if (const Animator* soon = PeekAt(animators, i + kFetchAhead / 2)) Prefetch(soon->playback.get());
    if (const Animator* next = PeekAt(animators, i + kFetchAhead / 4)) next->playback->machine.FetchAhead();
    // With [A, null, B], B is taken from 2 and put at 1. Its slot is set before `Step`, so that a
    // behaviour that disables it there empties the right entry.
    Animator* animator = std::exchange(animators[i], nullptr);
    if (!animator) continue;
    Animator::Playback& playing = *animator->playback;
    playing.slot = kept;
    animators[kept++] = animator;
    if (i >= dueCount) continue;
    playing.machine.Step(*animator, animator->realTime ? realDelta : gameDelta);
    playing.rig.Refresh();
  }
  animators.resize(kept);
}

}  // namespace engine
