/*
 * Keeps a date as seconds since the start of year 1 and converts it to and from text. Now starts
 * from the system clock, or from an origin set by WallClock::Simulate that advances with
 * Time::RealNow, and adds the accumulated shift in both cases. Moving a date goes through
 * AddSeconds, which clamps the result.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/static.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kSecondsPerDay = 24 * 3600;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDate(int year, int month, int day) { return chrono::year(year) / month / day; }

struct WallState {
  // The simulated date at real time 0.
  std::optional<DateTime> origin;
  double shift = 0;
};

Static<WallState> wall;

DateTime SystemNow() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
      .AddSeconds(static_cast<double>(now.tv_nsec) * 1e-9);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto days = chrono::sys_days(CalendarDate(year, month, day)) - kFirstDay;
  // For 2 January of year 1 at 01:00:00 this is 1 * 86400 + 3600 = 90000.
  seconds = static_cast<double>(days.count()) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::Now() {
  return (wall.origin ? wall.origin->AddSeconds(Time::RealNow()) : SystemNow()).AddSeconds(wall.shift);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* rest = trimmed.c_str();
  int a = 0, b = 0, c = 0, used = 0;
  char mark = 0, secondMark = 0;
  // The result counts the five stored fields. %n is not among them, but tells where the time
  // begins.
  if (std::sscanf(rest, "%4d%c%2d%c%4d%n", &a, &mark, &b, &secondMark, &c, &used) != 5) return std::nullopt;
  if (mark != secondMark || !Contains("/.-", {&mark, 1})) return std::nullopt;
  // A slash means month first, a dot day first and a dash year first.
  const auto [year, month, day] = mark == '/'   ? std::array{c, a, b}
                                  : mark == '.' ? std::array{c, b, a}
                                                : std::array{a, b, c};
  // ok() refuses days that the month lacks, such as 30 February.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || !CalendarDate(year, month, day).ok())
    return std::nullopt;

  rest += used;
  if (*rest == '\0') return DateTime(year, month, day);
  int hour = 0, minute = 0, second = 0;
  // One space or T is skipped without being stored, so a full match counts three.
  if (std::sscanf(rest, "%*1[ T]%2d:%2d:%2d%n", &hour, &minute, &second, &used) != 3) return std::nullopt;
  const std::string half = Trim(rest + used);
  if ((half == "AM" || half == "PM") && hour >= 1 && hour <= 12) {
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    hour = hour % 12 + (half == "PM" ? 12 : 0);
  } else if (!half.empty()) {
    // Also reached by AM or PM with an hour outside 1 to 12, such as 13:00:00 PM.
    return std::nullopt;
  }
  if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const auto whole = static_cast<std::int64_t>(seconds);
  const chrono::year_month_day date(kFirstDay + chrono::days(whole / kSecondsPerDay));
  const int hour = static_cast<int>(whole / 3600 % 24);
  // For hh, hour 0 gives (0 + 11) % 12 + 1 = 12 and hour 13 gives 1.
  const std::pair<std::string_view, std::int64_t> numbers[] = {{"yyyy", int(date.year())},
                                                               {"MM", unsigned(date.month())},
                                                               {"dd", unsigned(date.day())},
                                                               {"HH", hour},
                                                               {"hh", (hour + 11) % 12 + 1},
                                                               {"mm", whole / 60 % 60},
                                                               {"ss", whole % 60}};
  std::string text(pattern);
  // Numbers are padded with zeros to the token's length: July fills MM as 07.
  for (const auto& [token, number] : numbers)
    text = ReplaceAll(text, token, fmt::format("{:0{}}", number, token.size()));
  return ReplaceAll(text, "tt", hour < 12 ? "AM" : "PM");
}

DateTime DateTime::AddSeconds(double span) const {
  static const double kLast = DateTime(9999, 12, 31, 23, 59, 59).seconds;
  DateTime moved = *this;
  // A NaN span leaves the date as it is, since clamp cannot order NaN.
  if (!std::isnan(span)) moved.seconds = std::clamp(seconds + span, 0.0, kLast);
  return moved;
}

// Taking RealNow off here makes Now return the given date at this moment. Replacing the whole
// state also sets the shift back to 0.
void WallClock::Simulate(DateTime now) { wall = WallState{now.AddSeconds(-Time::RealNow())}; }
void WallClock::Shift(double seconds) { wall.shift += seconds; }

}  // namespace engine
