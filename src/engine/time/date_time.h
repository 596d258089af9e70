/// Calendar time, counted in ticks of 100 ns. Arithmetic saturates, so no stored or downloaded figure can overflow it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pan {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

struct TimeSpan {
  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

  /// The parts of "2 days 03:04:05", all negative in a negative span.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator-() const { return {-ticks}; }
  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct ZonedTime;

/// A date and time of day from year 1 to 9999. It knows no zone: whether it is local or UTC is up to its user.
class DateTime {
 public:
  /// Midnight on 1 January of year 1.
  constexpr DateTime() = default;
  /// Throws when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(int64_t ticks);
  static DateTime FromUnixSeconds(double seconds);

  /// "2026-03-01", optionally with "T10:00", ":00", ".123" and "Z" or "+02:00"; a blank may stand for the "T".
  static std::optional<ZonedTime> ParseIso(std::string_view text);
  /// The reverse of `Format`, for the numeric fields. A one-letter field takes one or two digits.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  int64_t Ticks() const { return ticks; }
  /// Since the start of 1970.
  double UnixSeconds() const;
  int64_t UnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// From 1.
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  /// The midnight that began the day.
  DateTime Date() const { return FromTicks(ticks - ticks % kTicksPerDay); }
  TimeSpan TimeOfDay() const { return {ticks % kTicksPerDay}; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  /// Runs of y, M, d, H, h (12-hour), m, s and f (fraction) are fields padded to the run's length, and "tt" is AM or
  /// PM; the rest is copied: "yyyy-MM-dd HH:mm:ss.fff".
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }

 private:
  int64_t ticks = 0;
};

/// A time as it was written, with the offset from UTC if one was given.
struct ZonedTime {
  DateTime local;
  std::optional<TimeSpan> offset;

  DateTime Utc() const { return local - offset.value_or(TimeSpan{}); }
};

}  // namespace pan
