/*
 * Fetches a flat JSON object over HTTP and serves it as text settings, laid over the game's
 * defaults. A fetch is answered from a cache file when that is young enough, refused while the
 * throttle lasts, and otherwise polled for once a frame. An answer lands in `fetched`, Activate
 * copies it to `active`, and Values fills the gaps from `defaults`. So a fetch alone changes
 * nothing that Values returns.
 */
#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/online/deferred_calls.h"
#include "engine/online/remote_config_client.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

constexpr int kTooManyRequests = 429;
constexpr double kThrottleSeconds = 60;

// The last good answer. Its file holds the address and the time on a line each, and then the answer's own bytes.
struct Cache {
  static std::filesystem::path File() { return Application::Current().DataFolder() / "remote-config.cache"; }

  // Nothing when the file is missing, damaged, or from another address.
  static std::optional<Cache> Load(const std::string& url) try {
    const std::string bytes = ReadFile(File());
    // The newline belongs to the match: without it, an address that merely begins with this one
    // would pass.
    if (!bytes.starts_with(url + '\n')) return std::nullopt;
    const std::string_view rest = std::string_view(bytes).substr(url.size() + 1);
    const std::size_t timeEnd = std::min(rest.find('\n'), rest.size());
    const std::optional<DateTime> time = DateTime::Parse(rest.substr(0, timeEnd));
    // The rest still starts with the newline after the time, which JSON skips as white space. With
    // no newline it is empty and fails to parse.
    std::optional<RemoteValues> values = ParseRemoteValues(rest.substr(timeEnd));
    if (!time || !values) return std::nullopt;
    return Cache{*time, std::move(*values)};
  } catch (const std::system_error&) {
    return std::nullopt;
  }

  static void Store(const std::string& url, const std::string& answer) try {
    ReplaceFile(File(), fmt::format("{}\n{}\n{}", url, DateTime::Now().ToString(), answer));
  } catch (const std::system_error& error) {
    Log::Warning("[RemoteConfig] Cannot keep the answer: {}", error.what());
  }

  // One from the future has met a clock that was set back, and would otherwise last far too long.
  bool IsYoungerThan(double seconds) const {
    const double age = DateTime::Now() - fetchTime;
    // An age of 0 is not below 0, so a fetch with `cacheSeconds` 0 goes past the cache.
    return age >= 0 && age < seconds;
  }

  DateTime fetchTime;
  RemoteValues values;
};

class HttpRemoteConfig final : public RemoteConfigClient {
 public:
  void SetDefaults(const OnlineValues& values, Action done) override {
    defaults.clear();
    for (const auto& [key, value] : values) defaults[key] = TextOf(value);
    deferred.NextFrame(std::move(done));
  }

  // Begin waits a frame, so no callback runs inside Fetch itself. Those who join later get the
  // first caller's `cacheSeconds`.
  void Fetch(double cacheSeconds, TaskCallback done) override {
    waiting.push_back(std::move(done));
    // Whoever asks during a fetch shares its result.
    if (waiting.size() == 1) deferred.NextFrame([this, cacheSeconds] { Begin(cacheSeconds); });
  }

  FetchInfo LastFetch() const override { return lastFetch; }

  void Activate(Action done) override {
    active = fetched;
    deferred.NextFrame(std::move(done));
  }

  RemoteValues Values() const override {
    RemoteValues values = active;
    // insert keeps a key that is already there: with speed 2 in force and defaults of speed 1 and
    // lives 3, the result is speed 2 and lives 3.
    values.insert(defaults.begin(), defaults.end());
    return values;
  }

 private:
  void Begin(double cacheSeconds) {
    if (url.empty()) return Succeed({}, DateTime::Now());
    std::optional<Cache> cache = Cache::Load(url);
    if (cache && cache->IsYoungerThan(cacheSeconds)) return Succeed(std::move(cache->values), cache->fetchTime);
    if (DateTime::Now() < lastFetch.throttledUntil) return Fail(FetchInfo::Reason::Throttled, {});
    request.emplace(url);
    AwaitAnswer();
  }

  void AwaitAnswer() {
    if (!request->IsDone()) return deferred.NextFrame([this] { AwaitAnswer(); });
    const HttpResponse answer = request->Response();
    request.reset();

    if (answer.status == kTooManyRequests) {
      lastFetch.throttledUntil = DateTime::Now().AddSeconds(kThrottleSeconds);
      return Fail(FetchInfo::Reason::Throttled, {});
    }
    if (!answer.error.empty()) {
      Log::Warning("[RemoteConfig] {}", answer.error);
      return Fail(FetchInfo::Reason::Error, {TaskResult::State::Faulted, {{answer.error}}});
    }
    std::optional<RemoteValues> values = ParseRemoteValues(answer.body);
    if (!values) {
      Log::Warning("[RemoteConfig] The answer is not a flat JSON object");
      return Fail(FetchInfo::Reason::Error, {});
    }
    // Only an answer that parsed replaces the file, so a bad one leaves the last good one in
    // place.
    Cache::Store(url, answer.body);
    Succeed(std::move(*values), DateTime::Now());
  }

  void Succeed(RemoteValues values, DateTime fetchTime) {
    fetched = std::move(values);
    lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = fetchTime};
    Finish({});
  }

  // Leaves `fetched` and the time of the last success alone. A default `result` reads as
  // Completed, so throttling shows only in LastFetch.
  void Fail(FetchInfo::Reason reason, const TaskResult& result) {
    lastFetch.status = FetchInfo::Status::Failure;
    lastFetch.reason = reason;
    Finish(result);
  }

  void Finish(const TaskResult& result) {
    // The list is emptied before the calls, so a callback that fetches again starts a new fetch
    // instead of joining the finished one.
    for (const TaskCallback& done : std::exchange(waiting, {})) CallIfSet(done, result);
  }

  const std::string url = Application::Current().GetOptions().remoteConfigUrl;
  RemoteValues defaults;
  RemoteValues fetched;
  RemoteValues active;
  FetchInfo lastFetch;
  std::optional<HttpRequest> request;
  std::vector<TaskCallback> waiting;
  DeferredCalls deferred;
};

}  // namespace

std::unique_ptr<RemoteConfigClient> RemoteConfigClient::Embedded() { return std::make_unique<HttpRemoteConfig>(); }

}  // namespace engine
