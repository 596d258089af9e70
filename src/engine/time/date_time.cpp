/*
 * Converts between tick counts, calendar fields and text. Parsing collects numbers in a Fields
 * value, which ToDateTime checks and turns into ticks; formatting fills the same structure from a
 * DateTime and walks the pattern in the same runs. TakeFields changes its arguments only on a full
 * match, which lets ParseIso try optional parts one after another. FromTicks pins results to the
 * supported range, and addition relies on it.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/error.h"

namespace pan {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One tick is a ten-millionth of a second, hence seven digits.
constexpr size_t kFractionDigits = 7;

constexpr int64_t TicksAt(chrono::sys_days day) { return (day - kFirstDay).count() * kTicksPerDay; }

constexpr int64_t kUnixEpochTicks = TicksAt(chrono::year(1970) / 1 / 1);
constexpr int64_t kLastTick = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;

// The division drops the time of day. It rounds down because the ticks of a DateTime are never
// negative.
chrono::sys_days DayAt(int64_t ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }

// Fields that a pattern does not mention keep these defaults, so reading "02:30" with "HH:mm"
// gives that time on 1 January of year 1.
struct Fields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  TimeSpan fraction;

  int* ByLetter(char letter) {
    switch (letter) {
      case 'y': return &year;
      case 'M': return &month;
      case 'd': return &day;
      case 'H': return &hour;
      case 'm': return &minute;
      case 's': return &second;
      default: return nullptr;
    }
  }

  // The ranges are checked before the chrono types are built, since those hold only small numbers
  // reliably. `ok()` then rejects days that the month lacks, such as 30 February.
  std::optional<DateTime> ToDateTime() const {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime::FromTicks(TicksAt(date) + hour * kTicksPerHour + minute * kTicksPerMinute +
                               second * kTicksPerSecond + fraction.ticks);
  }
};

/// Takes the leading run of one repeated character off `pattern`.
std::string_view TakeRun(std::string_view& pattern) {
  // The pattern must not be empty. "yyyy-MM" yields "yyyy", "-" and "MM" in turn; for the last run
  // the search finds nothing and `substr` takes all that remains.
  const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
  pattern.remove_prefix(run.size());
  return run;
}

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool AtDigit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

bool TakeNumber(std::string_view& text, size_t fewestDigits, size_t mostDigits, int& number) {
  size_t digits = 0;
  for (number = 0; digits < mostDigits && AtDigit(text); ++digits, text.remove_prefix(1)) {
    number = number * 10 + (text.front() - '0');
  }
  return digits >= fewestDigits;
}

// The first digit is worth 1,000,000 ticks, so "25" gives 2,000,000 + 500,000 = 2,500,000. After
// seven digits the unit is 0: further digits are consumed but add nothing.
TimeSpan TakeFraction(std::string_view& text) {
  TimeSpan fraction;
  for (int64_t unit = kTicksPerSecond / 10; AtDigit(text); unit /= 10, text.remove_prefix(1)) {
    fraction.ticks += (text.front() - '0') * unit;
  }
  return fraction;
}

/// Consumes `text` only if its start matches the whole pattern.
bool TakeFields(std::string_view& text, std::string_view pattern, Fields& fields) {
  // Work goes on in copies, so a mismatch halfway leaves the caller's text and fields as they
  // were.
  std::string_view rest = text;
  Fields read = fields;
  while (!pattern.empty()) {
    const std::string_view run = TakeRun(pattern);
    // Any number of digits is taken, whatever the length of the run. Without a digit the run is
    // compared as literal text.
    if (run.front() == 'f' && AtDigit(rest)) {
      read.fraction = TakeFraction(rest);
    } else if (int* field = read.ByLetter(run.front())) {
      // "H" takes one or two digits, "HH" exactly two and "yyyy" exactly four.
      if (!TakeNumber(rest, run.size(), std::max<size_t>(run.size(), 2), *field)) return false;
    } else if (!Take(rest, run)) {
      return false;
    }
  }
  text = rest;
  fields = read;
  return true;
}

std::optional<TimeSpan> ParseOffset(std::string_view text) {
  if (text == "Z") return TimeSpan{};
  const bool behind = Take(text, "-");
  if (!behind && !Take(text, "+")) return std::nullopt;
  // ParseExact must use up the whole text, so "0530" fails the first pattern and matches the
  // second.
  for (const char* pattern : {"HH:mm", "HHmm", "HH"}) {
    if (const auto time = DateTime::ParseExact(text, pattern)) return behind ? -time->TimeOfDay() : time->TimeOfDay();
  }
  return std::nullopt;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  // The clamp keeps the cast to an integer below in range, yet still allows a span as long as the
  // whole calendar.
  constexpr auto kLongest = static_cast<double>(kLastTick / kTicksPerSecond + 1);
  double whole = 0;
  // Whole seconds are multiplied as integers, because a double cannot hold every tick of a long
  // span. Both parts carry the sign: -1.5 gives -10,000,000 - 5,000,000 ticks.
  const double fraction = std::modf(std::clamp(seconds, -kLongest, kLongest), &whole);
  return {static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto valid = Fields{year, month, day, hour, minute, second}.ToDateTime();
  if (!valid) throw Error("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
  *this = *valid;
}

// Values beyond either end become the first or last tick, so the date functions can count on a
// year from 1 to 9999.
DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks = std::clamp<int64_t>(ticks, 0, kLastTick);
  return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) { return FromTicks(kUnixEpochTicks).AddSeconds(seconds); }

std::optional<ZonedTime> DateTime::ParseIso(std::string_view text) {
  Fields fields;
  if (!TakeFields(text, "yyyy-MM-dd", fields)) return std::nullopt;
  // A failed attempt with "T" consumes nothing, so the one with a blank starts at the same place.
  // Seconds are tried only after minutes, and a fraction only after seconds.
  if (TakeFields(text, "THH:mm", fields) || TakeFields(text, " HH:mm", fields)) {
    if (TakeFields(text, ":ss", fields)) TakeFields(text, ".f", fields);
  }
  const std::optional<DateTime> time = fields.ToDateTime();
  const std::optional<TimeSpan> offset = ParseOffset(text);
  // Text left after the time must be a complete offset; having none is fine only if nothing is
  // left.
  if (!time || (!offset && !text.empty())) return std::nullopt;
  return ZonedTime{*time, offset};
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  Fields fields;
  if (!TakeFields(text, pattern, fields) || !text.empty()) return std::nullopt;
  return fields.ToDateTime();
}

double DateTime::UnixSeconds() const {
  const int64_t since = ticks - kUnixEpochTicks;
  // Quotient and remainder both truncate towards zero, so they agree in sign before 1970:
  // -15,000,000 ticks give -1 + -0.5.
  return static_cast<double>(since / kTicksPerSecond) + TimeSpan{since % kTicksPerSecond}.TotalSeconds();
}

int64_t DateTime::UnixMilliseconds() const { return (ticks - kUnixEpochTicks) / (kTicksPerSecond / 1000); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayAt(ticks)).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(chrono::year_month_day(DayAt(ticks)).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(chrono::year_month_day(DayAt(ticks)).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// The cast relies on Weekday starting with Sunday as 0, as `c_encoding` does.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayAt(ticks)).c_encoding()); }

std::string DateTime::Format(std::string_view pattern) const {
  Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = TakeRun(pattern);
    // Needs its own case because a width only pads: 2026 would otherwise come out with all four
    // digits.
    if (run == "yy") {
      text += fmt::format("{:02}", fields.year % 100);
    } else if (run == "tt") {
      text += fields.hour < 12 ? "AM" : "PM";
    } else if (run.front() == 'h') {
      // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 12 and hour 13 gives 1.
      text += fmt::format("{:0{}}", (fields.hour + 11) % 12 + 1, run.size());
    } else if (run.front() == 'f') {
      // Pads to seven digits, then cuts without rounding: 1,234,567 ticks with "fff" give "123". A
      // run longer than seven still gives seven.
      text += fmt::format("{:0{}}", ticks % kTicksPerSecond, kFractionDigits).substr(0, run.size());
    } else if (const int* field = fields.ByLetter(run.front())) {
      text += fmt::format("{:0{}}", *field, run.size());
    } else {
      text += run;
    }
  }
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Limiting the span first keeps the sum within 64 bits; FromTicks then pins it to the calendar.
  return FromTicks(ticks + std::clamp(span.ticks, -kLastTick, kLastTick));
}

}  // namespace pan
