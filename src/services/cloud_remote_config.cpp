/*
 * Fetches remote configuration and reads its values. DoFetchRemoteData adds a connection test and
 * a time limit around FetchAsync, whose result goes through the main thread to OnFetchEnded and on
 * to ReportLastFetch. That activates fetched values before it reports `Completed`. The readers at
 * the end look a title up in the client's current values and convert its text.
 */
#include <limits>

#include "engine/core/dispatcher.h"
#include "engine/core/text.h"
#include "engine/online/online.h"
#include "engine/online/remote_config_client.h"
#include "match/debug_mode.h"
#include "services/cloud_helper.h"

using namespace engine;

namespace {

constexpr double kSecondsPerHour = 3600;

RemoteConfigClient& Client() { return Online::Get<RemoteConfigClient>(); }

std::string ListValues() {
  std::string lines;
  for (const auto& [key, value] : Client().Values()) lines += fmt::format("\n{}: {}", key, value);
  return lines;
}

// Passes a fetch's result on, and notes that it has come.
CloudCallback Noting(std::shared_ptr<bool> hasEnded, CloudCallback status) {
  // The flag is set before the result is passed on, so the waiting routine sees the end even if
  // `status` throws.
  return [hasEnded, status](CloudStatus result) {
    *hasEnded = true;
    CallIfSet(status, result);
  };
}

}  // namespace

void CloudHelper::InitializeRemoteConfig() {
  // Without defaults nothing is handed to the client, so they have to be assigned before
  // InitializeCloud runs.
  if (defaultRemoteConfig.empty()) {
    return Log::Error("defaultRemoteConfig NULL or EMPTY! Please set defaultRemoteConfig befor call Init");
  }
  Client().SetDefaults(defaultRemoteConfig, [] { Log::Info("{}RemoteConfig Initialized", kTag); });
}

Routine CloudHelper::DoFetchRemoteData(CloudCallback status, int cacheExpirationHours, float timeOut) {
  Log::Info("{}DoFetchRemoteData", kTag);
  if (!RequireInstance(status)) co_return;
  if (!IsConnected()) {
    CallIfSet(status, CloudStatus::NoInternet);
    Log::Error("{}NoInternet", kTag);
    co_return;
  }

  // Shared, because a late result still writes to it after the routine has ended and its locals
  // are gone.
  const auto hasEnded = std::make_shared<bool>(false);
  FetchAsync(Noting(hasEnded, status), cacheExpirationHours);
  float elapsed = 0;
  // FetchAsync may have answered already, for instance with `UnAvailable`; then there is no wait.
  for (; elapsed < timeOut && !*hasEnded; elapsed += Time::RealDelta()) co_await waitTime.Value();
  // Tests the flag, not the time: a result that arrives in the very step that passes the limit is
  // not followed by `TimeOut`.
  if (*hasEnded) co_return;
  CallIfSet(status, CloudStatus::TimeOut);
  Log::Error("{}DoFetchRemoteData TimeOut {}", kTag, FormatNumber(elapsed, "0.0"));
}

void CloudHelper::FetchRemoteData(CloudCallback status, int cacheExpirationHours, float timeOut) {
  if (RequireInstance(status)) instance->StartRoutine(DoFetchRemoteData(status, cacheExpirationHours, timeOut));
}

void CloudHelper::FetchAsync(CloudCallback status, int cacheExpirationHours) {
  if (!HasDependencies() || Status() != CloudStatus::Initialized) return CallIfSet(status, CloudStatus::UnAvailable);
  Log::Info("Fetching data...");
  // 12 hours become 43200 seconds. In debug mode the cache time is 0, so that changed values show
  // up at once.
  const double cacheSeconds = DebugMode::IsDebugMode() ? 0 : cacheExpirationHours * kSecondsPerHour;
  Client().Fetch(cacheSeconds, [status](const TaskResult& task) {
    MainThread::Enqueue([task, status] {
      const bool isHandled = Attempt("DoFetchRemoteData Exception: ", [&] { OnFetchEnded(task, status); });
      // Covers an exception from handling the result, including one thrown by `status` itself.
      if (!isHandled) CallIfSet(status, CloudStatus::UnkownError);
    });
  });
}

void CloudHelper::OnFetchEnded(const TaskResult& task, const CloudCallback& status) {
  if (task.state == TaskResult::State::Canceled) {
    Log::Error("Fetch canceled.");
    return CallIfSet(status, CloudStatus::Canceled);
  }
  if (task.state == TaskResult::State::Faulted) {
    Log::Error("Fetch encountered an error.");
    return CallIfSet(status, CloudStatus::Faulted);
  }
  if (task.state == TaskResult::State::Completed) Log::Info("Fetch completed successfully!");
  // The end of the task does not settle the outcome; the client's record of its last fetch does.
  ReportLastFetch(status);
}

void CloudHelper::ReportLastFetch(const CloudCallback& status) {
  const FetchInfo info = Client().LastFetch();
  if (info.status == FetchInfo::Status::Success) {
    // Whoever hears `Completed` reads the values at once, so they have to be in force first.
    Client().Activate([status, time = info.fetchTime] {
      // The fetch time was copied into the callback because `info` is a local of the method that
      // started the activation.
      Log::Info("{}DoFetchRemoteData Remote data loaded and ready (last fetch time {}).", kTag, time.ToString());
      Log::Info("{}DoFetchRemoteData{}", kTag, ListValues());
      CallIfSet(status, CloudStatus::Completed);
    });
  } else if (info.status == FetchInfo::Status::Pending) {
    Log::Error("{}DoFetchRemoteData Latest Fetch call still pending.", kTag);
    CallIfSet(status, CloudStatus::Getting);
  } else if (info.reason == FetchInfo::Reason::Throttled) {
    Log::Error("{}DoFetchRemoteData Fetch throttled until {}", kTag, info.throttledUntil.ToString());
    // DoFetchRemoteData also uses `TimeOut` for a wait that took too long; the log tells the two
    // apart.
    CallIfSet(status, CloudStatus::TimeOut);
  } else if (info.reason == FetchInfo::Reason::Error) {
    Log::Error("{}DoFetchRemoteData Fetch failed for unknown reason", kTag);
    CallIfSet(status, CloudStatus::UnkownError);
  }
}

// An absent title gives empty text, which the number readers turn into `kAbsent`.
std::string CloudHelper::RemoteGetValueString(const std::string& title) { return Client().Values()[title]; }

int CloudHelper::RemoteGetValueInt(const std::string& title) {
  const std::optional<std::int64_t> value = ParseRemoteInteger(RemoteGetValueString(title));
  // A value of 3000000000 comes out as 2147483647. The step through double is exact for everything
  // that fits an int.
  return value ? Saturate<int>(static_cast<double>(*value)) : kAbsent;
}

float CloudHelper::RemoteGetValueFloat(const std::string& title) {
  const std::string text = RemoteGetValueString(title);
  // "2.5" passes, while "-2.5" and "1e3" give `kAbsent`. As no sign is accepted, the negative
  // `kAbsent` cannot be mistaken for a configured value.
  if (text.find_first_not_of("0123456789.") != text.npos) return kAbsent;
  const std::optional<double> number = ParseNumber(text);
  // Checked before the cast, because converting a double beyond float's range is undefined.
  if (!number || *number > std::numeric_limits<float>::max()) return kAbsent;
  const auto value = static_cast<float>(*number);
  Log::Info("--> {} {} {}", title, text, value);
  return value;
}

std::vector<std::uint8_t> CloudHelper::RemoteGetValueArray(const std::string& title) {
  const std::string text = RemoteGetValueString(title);
  // Copies the text's bytes as they are, without decoding them.
  return {text.begin(), text.end()};
}
