/*
 * Brings the cloud services up in two stages and keeps the status that the other parts of
 * CloudHelper test. DoCheckStatus starts the dependency check and waits while the status is
 * `Checking`; the check's answer comes back through the main thread's queue. InitializeCloud then
 * starts analytics, messaging and, on request, remote configuration. Callers learn the outcome
 * through their callback.
 */
#include "services/cloud_helper.h"

#include "engine/content/fields.h"
#include "engine/core/dispatcher.h"
#include "engine/core/text.h"
#include "engine/online/online.h"
#include "engine/platform/device.h"
#include "match/debug_mode.h"
#include "ui/notices/ui_toast.h"

using namespace engine;

void CloudHelper::SetStatus(CloudStatus value) {
  if (instance) instance->status = value;
}

DependencyStatus CloudHelper::DependencyStatus() {
  return instance ? instance->dependencyStatus : engine::DependencyStatus::UnavailableOther;
}

void CloudHelper::SetDependencyStatus(engine::DependencyStatus value) {
  if (instance) instance->dependencyStatus = value;
}

bool CloudHelper::IsConnected() { return Device::IsOnline(); }

Routine CloudHelper::DoCheckStatus(CloudCallback callback, bool initRemote, float timeOut) {
  Log::Info("{}DoCheckStatus", kTag);
  if (!RequireInstance(callback)) co_return;

  if (HasDependencies() || Status() == CloudStatus::Checking) {
    Log::Info("{}DoCheckStatus: {}", kTag, NameOf(Status()));
  } else {
    // SetStatus is the callback because it takes the status off `Checking`, which ends the loop
    // below before the time is up.
    CheckAndFixDependencies(SetStatus);
    for (float elapsed = 0; Status() == CloudStatus::Checking && elapsed < timeOut; elapsed += Time::RealDelta()) {
      if (DebugMode::IsDebugMode()) {
        Log::Warning("{}DoCheckStatus: {} {}", kTag, NameOf(Status()), FormatNumber(elapsed, "0.0"));
      }
      co_await waitTime.Value();
    }
  }
  // If the check is still running after `timeOut`, this reports `Checking` and starts nothing.
  // Once the check has succeeded, a later call starts the services.
  InitializeCloud(callback, initRemote);
}

void CloudHelper::CheckAndFixDependencies(CloudCallback callback) {
  Log::Info("{}CheckAndFixDependencies", kTag);
  if (!RequireInstance(callback)) return;
  if (HasDependencies() || Status() == CloudStatus::Checking) {
    // A call during a running check hears `Checking` at once, not that check's result.
    CallIfSet(callback, Status());
    return Log::Info("{}CheckDependencies again: {}", kTag, NameOf(DependencyStatus()));
  }

  SetStatus(CloudStatus::Checking);
  Log::Info("{}CheckDependencies Start: {}", kTag, NameOf(DependencyStatus()));
  const bool hasStarted = Attempt("CheckDependencies: ", [&] {
    Online::Get<DependencyClient>().CheckAndFix([callback](engine::DependencyStatus result) {
      // The answer may come on another thread, while the status and the toast belong to the main
      // one.
      MainThread::Enqueue([result, callback] { OnDependenciesChecked(result, callback); });
    });
  });
  if (!hasStarted) CallIfSet(callback, CloudStatus::Faulted);
}

void CloudHelper::OnDependenciesChecked(engine::DependencyStatus result, const CloudCallback& callback) {
  // Stored before the callback runs, so that the callback can already go on to InitializeCloud.
  // The cloud status is left to the callback.
  SetDependencyStatus(result);
  const bool isAvailable = result == engine::DependencyStatus::Available;
  Log::Write(isAvailable ? Log::Level::Info : Log::Level::Error,
             fmt::format("{}CheckDependencies: {}", kTag, NameOf(result)));
  if (!isAvailable)
    UIToast::ShowError("Could not resolve all dependencies of the analytics service: " + NameOf(result));
  CallIfSet(callback, isAvailable ? CloudStatus::Available : CloudStatus::Faulted);
}

void CloudHelper::InitializeCloud(const CloudCallback& callback, bool initRemote) {
  Log::Info("{}Init", kTag);
  if (!RequireInstance(callback)) return;
  // `UnkownError` is not among these, so a failed start can be tried again.
  if (!HasDependencies() || Status() == CloudStatus::Initialized || Status() == CloudStatus::Initialing) {
    Log::Info("{}Initialize again {}", kTag, NameOf(Status()));
    return CallIfSet(callback, Status());
  }

  SetStatus(CloudStatus::Initialing);
  Log::Info("{}Initialize {}", kTag, NameOf(Status()));
  const bool hasFinished = Attempt("Initialize UnkownError\n", [&] {
    // A service that fails does not keep the others from starting.
    Attempt("Analytics Initialized ", InitializeAnalytics);
    Attempt("Messaging Initialized ", InitializeMessaging);
    if (initRemote) Attempt("RemoteConfig Initialized ", InitializeRemoteConfig);
    // Set even if a service failed above, and before the callback, because FetchAsync turns away a
    // fetch made under any other status.
    SetStatus(CloudStatus::Initialized);
    Log::Info("{}Status {}", kTag, NameOf(Status()));
    CallIfSet(callback, Status());
  });
  if (hasFinished) return;
  // Reached when something outside the inner attempts throws, such as the callback, which is then
  // called again with this status.
  SetStatus(CloudStatus::UnkownError);
  CallIfSet(callback, Status());
}

bool CloudHelper::RequireInstance(const CloudCallback& callback) {
  if (instance) return true;
  CallIfSet(callback, CloudStatus::Faulted);
  Log::Error("{}NULL", kTag);
  return false;
}

bool CloudHelper::RequireDependencies() {
  if (!RequireInstance({})) return false;
  if (!HasDependencies()) Log::Error(kTag + NameOf(DependencyStatus()));
  return HasDependencies();
}

bool CloudHelper::Attempt(std::string_view label, const Action& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}{}", kTag, label, error.what());
    return false;
  }
}

void CloudHelper::Describe(Fields& fields) { fields("dontDestroyOnLoad", dontDestroyOnLoad); }

void CloudHelper::OnCreate() {
  // The first instance stays; a later one does not replace it.
  if (!instance) instance = this;
  if (dontDestroyOnLoad) Attempt("CloudHelper ", [this] { Object().KeepAcrossLoads(); });
}
