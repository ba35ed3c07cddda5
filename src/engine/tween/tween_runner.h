#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenState : std::enable_shared_from_this<TweenState> {
  // Whether its target, or the object that is its id, is gone.
  bool IsOrphan() const;
  float ProgressAt(double seconds) const;
  float FinalProgress() const;

  // Rises in order of creation.
  std::uint64_t serial = 0;
  // Includes the delay.
  double elapsed = 0;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool isRealTime = false;
  bool isStarted = false;
  bool isActive = true;
  std::optional<TweenKey> id;
  std::optional<TweenKey> target;

  // Any of these may be running when the tween ends, so they are let go only after an update.
  struct Calls {
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    Action onStart;
    Action onUpdate;
    Action onComplete;
  } calls;
};

// The application's tweens, in order of creation and by key.
class TweenRunner {
 public:
  using List = std::vector<std::shared_ptr<TweenState>>;

  ~TweenRunner();

  std::shared_ptr<TweenState> Add();
  // `slot` is the tween's id or its target.
  void SetKey(TweenState& tween, std::optional<TweenKey>& slot, const TweenKey& key);
  // A snapshot, oldest first.
  List Find(const TweenKey& key) const;

  void Update();
  void Complete(TweenState& tween);
  void Retire(TweenState& tween);

  void Reserve(std::size_t count);
  int ActiveCount() const { return activeCount; }

 private:
  void Advance(TweenState& tween, float delta);
  // False when the tween has ended meanwhile.
  bool Start(TweenState& tween);
  void Show(TweenState& tween, float progress);
  void Unlist(TweenState& tween, const std::optional<TweenKey>& key);

  List tweens;
  std::unordered_map<decltype(TweenKey::value), std::vector<TweenState*>> byKey;
  std::uint64_t made = 0;
  int activeCount = 0;
};

}  // namespace engine
