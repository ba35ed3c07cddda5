#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/delegate.h"
#include "engine/online/online_value.h"
#include "engine/online/task_result.h"

namespace engine {

// Each key's value as text. The same text is the value's bytes.
using RemoteValues = std::map<std::string, std::string>;

// The members of a flat JSON object; nothing when `bytes` are anything else. Safe on any bytes. True and false read
// as 1 and 0, and a member that is null is left out.
std::optional<RemoteValues> ParseRemoteValues(std::string_view bytes);

// The whole part of a number, held within 64 bits; nothing when `text` is not a number.
std::optional<std::int64_t> ParseRemoteInteger(std::string_view text);

struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class Reason { Unknown, Throttled, Error };

  Status status = Status::Pending;
  // Of a failure.
  Reason reason = Reason::Unknown;
  DateTime throttledUntil = {};
  DateTime fetchTime = {};
};

// Settings that can be changed without a new build.
class RemoteConfigClient {
 public:
  // Fetches from the address of `--remote-config`. Without one, every fetch completes with no values.
  static std::unique_ptr<RemoteConfigClient> Embedded();
  virtual ~RemoteConfigClient() = default;

  // `done` is called on the main thread.
  virtual void SetDefaults(const OnlineValues& defaults, Action done) = 0;
  // Makes do with an earlier fetch that is younger than `cacheSeconds`.
  virtual void Fetch(double cacheSeconds, TaskCallback done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  // Puts the fetched values in force, then calls `done` on the main thread.
  virtual void Activate(Action done) = 0;

  // The values in force, laid over the defaults.
  virtual RemoteValues Values() const = 0;
};

}  // namespace engine
