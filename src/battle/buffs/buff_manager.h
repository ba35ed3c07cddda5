#pragma once

#include <map>

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

// The timer of one buff. What the buff does is up to those who listen for its start and its end.
struct BuffItem {
  EventID eventOn = EventID::None;
  float totalTime = 10;
  bool active = false;
  float elapsed = 0;

  // Starts it, or starts it over.
  void Active();
  void Deactive();
  void DoUpdate(float dt);
  void Reduce(float time) { elapsed += time; }

  void Describe(engine::Fields& fields);
};

// Runs the squad's timed buffs. Posting a buff's own id starts it; its time passes only in `Play`.
class BuffManager final : public engine::Component {
 public:
  static inline Static<Ref<BuffManager>> instance;

  static bool IsActive(EventID buff);
  // Throws for an id that is no buff.
  static void DoActive(EventID buff);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnLateUpdate() override;

 private:
  static BuffItem* Find(EventID buff);

  void OnBuffRequestedHandle(EventID buff) { DoActive(buff); }
  void OnTakeDamageHandle(const MessageAttack& msg);
  void OnGameStateChanged(GameState current, GameState last, const StateData& data);

  // Every hit on a unit with this tag costs the shield so many seconds.
  std::string playerTag;
  float reduceTimeWhenDamaged = 2;
  std::vector<BuffItem> buffes;

  std::map<EventID, BuffItem*> DicBuffesByEventID;
  Subscriptions subscriptions;
};
