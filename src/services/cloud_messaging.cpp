/*
 * Connects CloudHelper to push messaging. Setup attaches the token and message handlers and asks
 * for permission. The handlers keep the latest token, message and notification in shared static
 * fields, while topic changes and the permission request only log how they ended.
 */
#include "engine/online/online.h"
#include "services/cloud_helper.h"

using namespace engine;

namespace {

MessagingClient& Client() { return Online::Get<MessagingClient>(); }

// It only logs, so it may run on any thread.
TaskCallback LoggingEnd(std::string operation, std::string lastLine = "") {
  // Both texts are captured by copy, since the task can end after the caller has returned.
  return [operation, lastLine](const TaskResult& task) {
    CloudHelper::LogTaskCompletion(task, operation);
    if (!lastLine.empty()) Log::Info(lastLine);
  };
}

}  // namespace

void CloudHelper::InitializeMessaging() {
  // The handlers are attached before permission is requested, so they are ready for whatever
  // arrives once it is granted.
  Client().onToken.Add(&OnTokenReceived);
  Client().onMessage.Add(&OnMessageReceived);
  Client().RequestPermission(LoggingEnd(fmt::format("{}RequestPermissionAsync", kTag)));
}

bool CloudHelper::CanChangeTopic() {
  // Changing a topic needs the network as well as an instance.
  if (instance && IsConnected()) return true;
  Log::Error("{}NULL", kTag);
  return false;
}

void CloudHelper::Subscribe() {
  if (!CanChangeTopic()) return;
  Client().Subscribe(topic, LoggingEnd(fmt::format("{}SubscribeAsync", kTag), "Subscribed to " + topic.Value()));
}

void CloudHelper::Unsubscribe() {
  if (!CanChangeTopic()) return;
  // Reads the topic as it is now, so unsubscribe before giving `topic` a new value.
  Client().Unsubscribe(topic,
                       LoggingEnd(fmt::format("{}UnsubscribeAsync", kTag), "UnsubscribeAsync to " + topic.Value()));
}

void CloudHelper::OnTokenReceived(const std::string& newToken) {
  token = newToken;
  // Notes only the arrival and keeps the token's text out of the log.
  Log::Info("{}Received a messaging token", kTag);
}

void CloudHelper::OnMessageReceived(const PushMessage& message) {
  Log::Info("On Message Received");
  cloudMessage = message;
  // Replaced together with the message, so that both fields describe the same delivery.
  notification = message.notification;

  Log::Info("Received a new message");
  if (notification) {
    Log::Info("Title: " + notification->title);
    Log::Info("Body: " + notification->body);
    if (notification->channelId) Log::Info("ChannelId: " + *notification->channelId);
  }
  if (!message.from.empty()) Log::Info("From: " + message.from);
  if (!message.link.empty()) Log::Info("Link: " + message.link);
  if (!message.data.empty()) Log::Info("Data:");
  for (const auto& [key, value] : message.data) Log::Info("\n{}: {}", key, value);
}

bool CloudHelper::LogTaskCompletion(const TaskResult& task, const std::string& operation) {
  switch (task.state) {
    // A task that is still running logs nothing and counts as not completed.
    case TaskResult::State::Running:
      break;
    case TaskResult::State::Completed:
      Log::Info(operation + " completed");
      break;
    case TaskResult::State::Canceled:
      Log::Info(operation + " canceled.");
      break;
    case TaskResult::State::Faulted:
      Log::Info(operation + " encounted an error.");
      for (const TaskResult::Failure& failure : task.failures) {
        // Code "X" with text "y" gives "Error.X: y"; without a code only the text is logged.
        Log::Error((failure.code.empty() ? "" : "Error." + failure.code + ": ") + failure.text);
      }
      break;
  }
  return task.state == TaskResult::State::Completed;
}
