/*
 * Keeps the installation's ad, level and day counters in prefs and turns their milestones into
 * attribution events and user properties. Most events pass through Track, which looks up the token
 * by the event's name; one-time events first claim a flag through IsFirstTime. SetUserProperty
 * starts the daily work: after a short delay CountRetentionDay compares the clock with the stored
 * first date, updates the counters and, on a newly counted day, calls LogEventAdjustRetention. The
 * order matters there, because the retention events read the counter that CountRetentionDay has
 * just raised.
 */
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "platform/attribution.h"
#include "platform/settings.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

const IntPref kCountInter{"CountInter"};
const IntPref kCountReward{"CountReward"};
const IntPref kFirstInterSent{"first_watch_ads_Inter"};
const IntPref kFirstRewardSent{"first_watch_ads_Reward"};

/// The UTC stamp of the first retention check, as text: a float would lose the minutes.
const StringPref kFirstDate{"first_date"};
/// What the next new day reports.
const IntPref kDaysPlayed{"days_played", 1};
/// The whole days from the installation to the last day that was counted.
const IntPref kRetentDate{"retent_date"};
const IntPref kDaysRetention{"days_Retention"};

// Levels above this send no start event.
constexpr int kLastTrackedLevel = 30;
// Compared with the number of counted days, not with the calendar days since the installation.
constexpr std::array kRetentionDays{1, 2, 3, 4, 5, 6, 7, 14, 20, 30};
constexpr double kRetentionDelay = 0.3;

struct AttributionSettings {
  std::map<std::string, std::string> tokens;
  FIELDS(tokens)
};

// The name serves twice, as the key of the token in the settings and as the value sent with the
// event.
void Track(const std::string& name, const char* parameter = "level_name") {
  Attribution::Get().TrackEvent({.token = APIController::EventToken(name), .parameter = parameter, .value = name});
}

/// True once in the life of an installation. The flag goes to the disk with this frame, so a crash cannot repeat the
/// event.
bool IsFirstTime(const IntPref& sent) {
  // The flag is set before the caller sends, so an interruption between the two loses the event
  // instead of doubling it.
  if (sent.Get() == 1) return false;
  sent.Set(1);
  Preferences::Get().Flush();
  return true;
}

void CountTowards(const IntPref& counter, std::string_view event, std::initializer_list<int> milestones) {
  const int count = counter.Add(1);
  // Only an exact match sends: a count of 10 for "Show_adfull" gives "Show_adfull_10", while 11
  // gives nothing.
  if (std::ranges::count(milestones, count)) Track(fmt::format("{}_{}", event, count));
}

/// Nothing when the stored date is unreadable.
std::optional<TimeSpan> TimeSinceFirstDate() {
  const std::optional<double> firstDate = ParseNumber<double>(kFirstDate.Get());
  if (!firstDate) return std::nullopt;
  return TimeSpan::FromSeconds(TimeStamp::UtcNow() - *firstDate);
}

}  // namespace

std::string APIController::EventToken(const std::string& name) {
  // A name that the settings don't list yields an empty token, since the map's operator[] adds a
  // blank entry.
  return Settings::Get().Section<AttributionSettings>("attribution").tokens[name];
}

void APIController::TrackEventAdjust(const std::string& eventToken, const std::string& levelName) {
  Attribution::Get().TrackEvent({.token = eventToken, .parameter = "level_name", .value = levelName});
}

void APIController::LogEventAdjust_ShowAdFull_count() { CountTowards(kCountInter, "Show_adfull", {5, 10, 20}); }

void APIController::LogEventAdjust_ShowAdReward_count() { CountTowards(kCountReward, "Show_reward", {1, 5, 10, 20}); }

void APIController::LogEventAdInter() {
  Track("Inter_impression");
  // The impression above goes out on every call, this one once per installation.
  if (IsFirstTime(kFirstInterSent)) Track("Interstitial_Impression_day");
}

void APIController::LogEventAdReward() {
  Track("Reward_impression");
  if (IsFirstTime(kFirstRewardSent)) Track("Reward_Impression_day");
}

void APIController::LogEventCompleteLevel_First_24H(const std::string& eventToken, const std::string& levelName) {
  // The time is checked first, so a level completed too late doesn't use up its flag. Each level
  // name has a flag of its own.
  if (!IsWithinFirst24Hours() || !IsFirstTime(IntPref("adjust_complete_level_24h_" + levelName))) return;
  TrackEventAdjust(eventToken, levelName);
  Log::Info("[Adjust] Complete level in first 24h: {}", levelName);
}

void APIController::TrackEventAdsJustByLevelLinear() {
  const int level = DataController::instance->GetMaxPassedLevelToInt();
  // With a highest passed level of 12, the flag is "adjust_start_level_12" and the event
  // "Start_Level_12"; 0 or 31 stops here.
  if (level < 1 || level > kLastTrackedLevel) return;
  if (!IsFirstTime(IntPref(fmt::format("adjust_start_level_{}", level)))) {
    return Log::Info("[Adjust] Start Level {} already tracked, skipping...", level);
  }
  const std::string name = fmt::format("Start_Level_{}", level);
  Track(name);
  Log::Info("[Adjust] Start Level tracked: {}", name);
}

void APIController::LogEventAdjustRetention() {
  for (const int day : kRetentionDays) {
    // A day not yet reached is skipped before its flag is touched, or its event could never be
    // sent later. Earlier days whose flag is still unset are caught up in the same pass.
    if (day > GetDayRetention() || !IsFirstTime(IntPref(fmt::format("adjust_retention_day_{}", day)))) continue;
    const std::string name = fmt::format("Day{}_retention", day);
    Track(name, "retention_day");
    Log::Info("[Adjust] Retention tracked: {}", name);
  }
}

void APIController::SetProperty(const std::string& name, const std::string& value) {
  Analytics::Get().SetUserProperty(name, value);
}

void APIController::SetUserProperty() {
  After(kRetentionDelay, [this] {
    // Must come before the log line, which prints the counter that this call may raise.
    CountRetentionDay();
    Log::Info("days_Retention_{}", GetDayRetention());
  });
}

void APIController::CountRetentionDay() {
  // The first run reports day 0 and one day played, then stores 2 as the figure for the next new
  // day.
  if (kFirstDate.Get().empty()) {
    SetProperty("retent_type", "0");
    SetProperty("days_played", "1");
    kDaysPlayed.Set(2);
    kFirstDate.Set(fmt::to_string(TimeStamp::UtcNow()));
    kDaysRetention.Set(0);
    return;
  }
  const std::optional<TimeSpan> elapsed = TimeSinceFirstDate();
  // The unreadable text stays stored, so the counters stand still on later runs too.
  if (!elapsed) return Log::Warning("[APIController] \"{}\" is unreadable: no day is counted", kFirstDate.Key());

  // A clock that was set back counts by its distance too, and only once.
  const int distance = std::abs(elapsed->Days());
  // Stops a second run on the same day. With runs on day 1 and day 3 after the first, the first
  // reports days_played 2 and retent_type 1, the second 3 and 3, and days_Retention ends at 2:
  // skipped days are not made up.
  if (distance <= kRetentDate.Get()) return;
  SetProperty("days_played", std::to_string(kDaysPlayed.Get()));
  SetProperty("retent_type", std::to_string(elapsed->Days()));
  kRetentDate.Set(distance);
  kDaysPlayed.Add(1);
  kDaysRetention.Add(1);
  LogEventAdjustRetention();
}

int APIController::GetDayRetention() { return kDaysRetention.Get(); }

// Measures from the start-of-play pref, not from "first_date" as IsWithinFirst24Hours does, and
// leaves out the exact end of the day.
bool APIController::IsFirstDayOfPlay() {
  return TimeStamp::Since(prefs::kStartTimePlay.Get(), TimeStamp::UtcNow()) < kSecondsPerDay;
}

bool APIController::IsWithinFirst24Hours() const {
  // Until CountRetentionDay has stored a date, the player counts as new. An unreadable date gives
  // false.
  if (kFirstDate.Get().empty()) return true;
  const std::optional<TimeSpan> elapsed = TimeSinceFirstDate();
  if (!elapsed) Log::Warning("[APIController] Error checking first 24 hours: \"{}\" is no number", kFirstDate.Key());
  return elapsed && *elapsed <= TimeSpan::FromDays(1);
}

}  // namespace pan
