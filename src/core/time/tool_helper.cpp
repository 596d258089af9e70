/*
 * Converts between content's date text, dates and clock text, and starts animation clips. Text
 * that is no date ends as the default `DateTime` rather than as an error.
 */
#include "core/time/tool_helper.h"

#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/time/wall_clock.h"

namespace pan {

DateTime ToolHelper::ToDateTime(std::string_view datetime, char dateSpliter) {
  const std::string_view text = Trim(datetime);
  // Without a blank, `find` gives `npos` and `substr` takes the whole text.
  const std::vector<std::string> parts = Split(text.substr(0, text.find(' ')), dateSpliter);
  if (parts.size() < 3) return {};
  const auto year = ParseNumber<int>(parts[0]);
  const auto month = ParseNumber<int>(parts[1]);
  const auto day = ParseNumber<int>(parts[2]);
  if (!year || !month || !day) return {};
  // Written anew so that one format fits all: "2024/03/05" becomes "2024/3/5". A day that does not
  // exist, such as 2024/2/30, falls to the default here.
  return DateTime::ParseExact(fmt::format("{:04}/{}/{}", *year, *month, *day), "yyyy/M/d").value_or(DateTime{});
}

std::string ToolHelper::GetTextTime(double sec) {
  const TimeSpan span = TimeSpan::FromSeconds(std::max(sec, 0.0));
  // 90,061 seconds, a day and 1:01:01, reads "01:01:01".
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

void ToolHelper::SetAnim(Animator& ske, std::string_view name, bool loop, bool cleartrack, bool resetslot) {
  for (int track = 0; cleartrack && track < Animator::kTracks; ++track) ske.Stop(track);
  if (resetslot) ske.Stop();
  ske.Play(name, {.loop = loop});
}

bool DateWindow::IsOpenNow() const { return Contains(WallClock::LocalNow()); }

}  // namespace pan
