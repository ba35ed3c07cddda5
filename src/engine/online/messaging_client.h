#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/online/task_result.h"

namespace engine {

struct PushNotification {
  std::string title;
  std::string body;
  // Only with Android settings.
  std::optional<std::string> channelId;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  std::string from;
  std::string link;
  std::map<std::string, std::string> data;
};

// Push messages. The two reports come on the main thread.
class MessagingClient {
 public:
  // Hands out a token that is kept on this device, and receives nothing.
  static std::unique_ptr<MessagingClient> Embedded();
  virtual ~MessagingClient() = default;

  virtual void RequestPermission(TaskCallback done) = 0;
  virtual void Subscribe(const std::string& topic, TaskCallback done) = 0;
  virtual void Unsubscribe(const std::string& topic, TaskCallback done) = 0;

  Delegate<const std::string&> onToken;
  Delegate<const PushMessage&> onMessage;
};

}  // namespace engine
