#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;
struct TweenState;

// What tweens are found by, as their id or their target: an object or component, or a name.
struct TweenKey {
  TweenKey(Tracked& object) : TweenKey(&object) {}
  TweenKey(Tracked* object) : TweenKey(Ref<Tracked>(object)) {}
  template <class T>
  TweenKey(const Ref<T>& object) : value(object.Id()), object(object) {}
  // The same key as the object with that instance id, but it does not tie a tween's life to the object's.
  TweenKey(int instanceId) : value(instanceId) {}
  TweenKey(std::string name) : value(std::move(name)) {}
  TweenKey(const char* name) : value(std::string(name)) {}

  std::variant<int, std::string> value;
  Ref<Tracked> object;
};

// Each further loop starts over, runs back the way it came, or goes on from where the last one ended.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

// Whether each angle takes the short way round, or runs to the very number given.
enum class RotateMode { Shortest, Beyond360 };

struct Shake {
  float strength = 1;
  // Swings a second.
  int vibrato = 10;
  // How many degrees a swing may stray from going straight back.
  float randomness = 90;
  // Keeps to whole units.
  bool snapping = false;
  bool fadeOut = true;
};

// A change over time: out-quad and on game time unless told otherwise. It first moves at the next tween update, reads
// its start value when its delay ends, and ends silently when its target or the object that is its id is destroyed.
// This is only a handle; dropping it does not stop the tween.
//   Tween::LocalMoveY(transform, -3, 1).SetDelay(1.5f).OnComplete([this] { Recycle(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  // Names no tween.
  Tween() = default;

  // These have no target. Give one whose callbacks capture `this` an id or a target.
  static Tween Value(float from, float to, float duration, std::function<void(float)> set);
  static Tween DelayedCall(float delay, Action call);

  // Takes any property of `target` that can be blended, such as a float, a vector or a colour, to `end`.
  template <class Get, class Set>
  static Tween To(const TweenKey& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end,
                  float duration) {
    const auto begin = [=]() -> Apply {
      return [set, end, start = get()](float progress) { set(progress == 1 ? end : Lerp(start, end, progress)); };
    };
    return Create(duration, begin).SetTarget(target);
  }

  // The transform is the target.
  static Tween Move(Ref<Transform> transform, Vec3 end, float duration);
  static Tween MoveY(Ref<Transform> transform, float end, float duration);
  static Tween LocalMove(Ref<Transform> transform, Vec3 end, float duration);
  static Tween LocalMoveX(Ref<Transform> transform, float end, float duration);
  static Tween LocalMoveY(Ref<Transform> transform, float end, float duration);
  static Tween LocalMoveZ(Ref<Transform> transform, float end, float duration);
  static Tween Scale(Ref<Transform> transform, Vec3 end, float duration);
  static Tween Scale(Ref<Transform> transform, float end, float duration);
  static Tween Rotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Ref<Transform> transform, Vec3 degrees, float duration,
                           RotateMode mode = RotateMode::Shortest);
  // Swings about the local position and ends on it.
  static Tween ShakePosition(Ref<Transform> transform, float duration, const Shake& shake);

  Tween SetDelay(float seconds) const;
  Tween SetEase(Ease ease) const;
  // `count` is the number of runs in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetId(const TweenKey& id) const;
  Tween SetTarget(const TweenKey& target) const;
  Tween InRealTime(bool realTime = true) const;
  // When the delay has ended, before the first step. Any of the three callbacks may be empty.
  Tween OnStart(Action callback) const;
  // After every step.
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool IsActive() const;
  // Ends it where it stands, with no callback.
  void Kill() const;
  // Jumps to the end, runs the callbacks still due and ends it. One that loops forever has no end and goes on.
  void Complete() const;

  // The same for every tween that has `key` as its id or its target, oldest first. Both are safe inside a callback
  // and spare the tweens that they cause to be made. With `complete`, whatever has an end is sent there first.
  static void Kill(const TweenKey& key, bool complete = false);
  static void Complete(const TweenKey& key);
  static bool IsTweening(const TweenKey& key);

  // Makes room for so many at once. It is no limit.
  static void SetCapacity(int tweens);
  static int ActiveCount();

 private:
  // Sets the eased progress: 0 at the start, 1 at the end, and on past 1 in incremental loops.
  using Apply = std::function<void(float)>;

  // `begin` runs when the delay ends.
  static Tween Create(float duration, std::function<Apply()> begin);

  std::shared_ptr<TweenState> state;
};

// Advances every tween by this frame's time.
void UpdateTweens();

}  // namespace engine
