#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date and time. The default is the empty date, 1 January of year 1. Spans are seconds.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The application's wall clock.
  static DateTime Now();

  // Reads "MM/dd/yyyy HH:mm:ss", "M/d/yyyy h:mm:ss AM", "dd.MM.yyyy HH:mm:ss" and ISO order; the time may be left out.
  static std::optional<DateTime> Parse(std::string_view text);

  // Patterns are made of yyyy, MM, dd, HH, hh, mm, ss and tt (AM or PM).
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

  bool IsEmpty() const { return seconds == 0; }

  // Stays within the years 1 to 9999.
  DateTime AddSeconds(double span) const;
  double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
  auto operator<=>(const DateTime&) const = default;

 private:
  double seconds = 0;
};

// The source of `DateTime::Now`: the system's clock, or a simulated one that moves with real time.
class WallClock {
 public:
  static void Simulate(DateTime now);
  static void Shift(double seconds);
};

}  // namespace engine
