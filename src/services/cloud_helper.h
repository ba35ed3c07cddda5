#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/online/dependency_client.h"
#include "engine/online/messaging_client.h"
#include "engine/online/online_value.h"
#include "engine/prelude.h"

NAMED_ENUM(CloudStatus, UnAvailable, Checking, Available, Initialing, Initialized, Getting, Completed, Faulted,
           Canceled, TimeOut, NoInternet, UnkownError);

// Called on the main thread; may be empty.
using CloudCallback = std::function<void(CloudStatus)>;

// The cloud's analytics, remote configuration and push messaging, behind the dependency check that they share.
class CloudHelper final : public engine::Component {
 public:
  // What the number readers answer for a value that is absent or unreadable.
  static constexpr int kAbsent = -9999;

  static inline Static<Ref<CloudHelper>> instance;
  // Set before `DoCheckStatus`.
  static inline Static<engine::OnlineValues> defaultRemoteConfig;
  // What the waiting routines wait on between two checks.
  static inline Static<engine::Wait> waitTime{engine::NextFrame()};

  static inline Static<std::string> topic{"default"};
  // The latest that messaging has delivered.
  static inline Static<std::string> token;
  static inline Static<std::optional<engine::PushMessage>> cloudMessage;
  static inline Static<std::optional<engine::PushNotification>> notification;

  // Without an instance they read as faulted and unavailable, and cannot be set.
  static CloudStatus Status() { return instance ? instance->status : CloudStatus::Faulted; }
  static void SetStatus(CloudStatus value);
  static engine::DependencyStatus DependencyStatus();
  static void SetDependencyStatus(engine::DependencyStatus value);
  static bool IsConnected();

  // Checks the dependencies for at most `timeOut` seconds, then starts the services.
  static engine::Routine DoCheckStatus(CloudCallback callback, bool initRemote, float timeOut);
  static void CheckAndFixDependencies(CloudCallback callback);
  static void InitializeCloud(const CloudCallback& callback, bool initRemote);

  // On `Completed` the fetched values are in force. A fetch that outlasts `timeOut` reports `TimeOut`, and later its
  // result as well, so `status` must be safe to call after the routine has ended.
  static engine::Routine DoFetchRemoteData(CloudCallback status, int cacheExpirationHours, float timeOut);
  static void FetchRemoteData(CloudCallback status, int cacheExpirationHours, float timeOut);
  static void FetchAsync(CloudCallback status, int cacheExpirationHours);

  static std::string RemoteGetValueString(const std::string& title);
  // A number beyond 32 bits reads as the nearest that fits.
  static int RemoteGetValueInt(const std::string& title);
  // Reads digits and a decimal point only: no sign, separator or exponent.
  static float RemoteGetValueFloat(const std::string& title);
  // Empty when the value is absent.
  static std::vector<std::uint8_t> RemoteGetValueArray(const std::string& title);

  static void SetUser(const std::string& title, const engine::OnlineValue& property);
  // Sends nothing in debug mode.
  static void LogEvent(const std::string& eventName, const engine::OnlineValues& dictionary = {});
  static void LogLevelUp(int level);
  static void LogEarnVirtualCurrency(int value, const std::string& name);
  static void LogSpendVirtualCurrency(int value, const std::string& name);

  static void Subscribe();
  static void Unsubscribe();
  static void OnTokenReceived(const std::string& newToken);
  static void OnMessageReceived(const engine::PushMessage& message);
  // Logs how `task` ended. True when it completed.
  static bool LogTaskCompletion(const engine::TaskResult& task, const std::string& operation);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  static constexpr const char* kTag = "[Cloud] ";

  // Both log the reason for a no; the first also reports `Faulted`.
  static bool RequireInstance(const CloudCallback& callback);
  static bool RequireDependencies();
  static bool HasDependencies() { return DependencyStatus() == engine::DependencyStatus::Available; }
  // Runs `step`, and logs its failure after `label`. False when it failed.
  static bool Attempt(std::string_view label, const Action& step);

  static void OnDependenciesChecked(engine::DependencyStatus result, const CloudCallback& callback);
  static void InitializeAnalytics();
  static void InitializeMessaging();
  static void InitializeRemoteConfig();
  static void OnFetchEnded(const engine::TaskResult& task, const CloudCallback& status);
  static void ReportLastFetch(const CloudCallback& status);
  static bool CanChangeTopic();

  bool dontDestroyOnLoad = true;
  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
  CloudStatus status = CloudStatus::UnAvailable;
};
