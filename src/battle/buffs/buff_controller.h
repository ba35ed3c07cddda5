/*
 * Ties one scene object to one buff id, listening only between enabling and disabling.
 */
#pragma once

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

// Shows an effect while one buff is active.
class BuffController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void OnBuffActiveHandle(const MessageBuff& msg);
  void OnBuffDeActiveHandle(const MessageBuff& msg);

  Ref<SceneObject> particle;
  // Compared with the id in each message, since all buffs share the same two events.
  EventID eventId = EventID::None;
  Subscriptions subscriptions;
};
