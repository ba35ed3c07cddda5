/*
 * Converts between dates, text and ticks. Differences between dates are in seconds, which the
 * countdown splits up and the tick functions scale by `kTicksPerSecond`.
 */
#include "quillkit/date_time_converter.h"

#include <fmt/core.h>

#include "engine/core/math.h"

using namespace engine;

namespace DateTimeConverter {

constexpr double kTicksPerSecond = 1e7;

DateTime ToDateTime(std::string_view time) { return DateTime::Parse(time).value_or(DateTime(1999, 1, 1)); }

std::string ToCountDown(DateTime pointTime) {
  const double span = pointTime - DateTime::Now();
  if (span <= 0) return "";
  const auto seconds = Saturate<std::int64_t>(span);
  // With 3725 seconds left, 62 whole minutes leave 2 past the hour and 5 seconds remain, giving
  // "01:02:05".
  const std::string clock = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  const std::int64_t hours = seconds / 3600;
  return hours > 0 ? fmt::format("{:02}:{}", hours, clock) : clock;
}

std::int64_t ToTicks(DateTime time) { return Saturate<std::int64_t>((time - DateTime()) * kTicksPerSecond); }

DateTime FromTicks(std::int64_t ticks) { return DateTime().AddSeconds(static_cast<double>(ticks) / kTicksPerSecond); }

}  // namespace DateTimeConverter
