/*
 * Keeps the weekly, monthly and VIP calendars in integer preferences. Each pairs a count of days
 * with a date, and a day is new when that date is smaller than today's number. ClaimToday stamps
 * the weekly date, while the other two tracks stamp theirs on a visit, so the order of visits and
 * claims matters.
 */
#include "progression/daily/reward_tracks.h"

#include <fmt/format.h>

#include "core/saturating.h"
#include "engine/data/preferences.h"
#include "engine/time/wall_clock.h"

namespace pan {
namespace {

constexpr int kNever = -1;

const IntPref kReceivedProgress{"received_progress"};
const IntPref kLastReceivedDate{"last_received_date"};
const IntPref kWeeklyRewardProgress{"weekly_reward_progress"};

const IntPref kDaysPassedMonthly{"days_passed_monthly"};
const IntPref kLastMonthlyLogin{"last_monthly_login", kNever};
IntPref MonthlyStatus(int day) { return IntPref(fmt::format("monthly_reward_status_{}", day)); }

const IntPref kLastVipLogin{"last_vip_login", kNever};
const IntPref kDaysPassedVip{"days_passed_vip"};
IntPref VipStatus(int day) { return IntPref(fmt::format("daily_vip_reward_status_{}", day)); }

/// The local date as the number yyyyMMdd, so that a later day is a larger number.
int Today() { return std::stoi(WallClock::LocalNow().Format("yyyyMMdd")); }

}  // namespace

void WeeklyTrack::Visit() {
  // After the seventh claim the stamp is today's, so the finished week stays on show until a later
  // day.
  if (kLastReceivedDate.Get() >= Today()) return;
  if (Progress() == kDays) {
    kReceivedProgress.Set(0);
    kWeeklyRewardProgress.Set(SaturatingAdd(kWeeklyRewardProgress.Get(), 1));
  }
  // Only ever compared, so it need not be a real date.
  if (Progress() == 0) kLastReceivedDate.Set(Today() - 1);
}

// The stored count of finished weeks keeps growing, and the remainder picks the week: after five
// weeks, 5 % 4 gives week 1.
int WeeklyTrack::Week() { return std::max(kWeeklyRewardProgress.Get(), 0) % kWeeks; }

int WeeklyTrack::Progress() { return std::clamp(kReceivedProgress.Get(), 0, kDays); }

bool WeeklyTrack::CanClaim(int day) { return day == Progress() + 1 && kLastReceivedDate.Get() < Today(); }

bool WeeklyTrack::IsDueTomorrow(int day) {
  return day > 1 && day == Progress() + 1 && kLastReceivedDate.Get() == Today();
}

void WeeklyTrack::ClaimToday() {
  kReceivedProgress.Set(Progress() + 1);
  kLastReceivedDate.Set(Today());
}

bool MonthlyTrack::WasVisitedToday() { return kLastMonthlyLogin.Get() >= Today(); }

void MonthlyTrack::Visit() {
  if (WasVisitedToday()) return;
  kLastMonthlyLogin.Set(Today());
  if (IsOver()) Restart(0);
}

void MonthlyTrack::Advance() {
  if (IsOver()) {
    // The last reward may have been claimed after today's Visit, leaving the month over but not
    // restarted. This claim then counts as day 1 of the new one.
    Restart(1);
  } else {
    kDaysPassedMonthly.Set(std::min(DaysPassed() + 1, kDays));
  }
}

int MonthlyTrack::DaysPassed() { return std::clamp(kDaysPassedMonthly.Get(), 0, kDays); }

bool MonthlyTrack::IsClaimed(int day) { return MonthlyStatus(day).Get() == 1; }

void MonthlyTrack::Claim(int day) { MonthlyStatus(day).Set(1); }

void MonthlyTrack::Restart(int daysPassed) {
  kDaysPassedMonthly.Set(daysPassed);
  for (int day = 1; day <= kDays; ++day) MonthlyStatus(day).Set(0);
}

bool VipTrack::IsRunning() { return kDaysPassedVip.Get() > 0; }

bool VipTrack::Begin() {
  if (IsRunning()) return false;
  // With no claims left NextDay gives 1, and the count of 1 set below makes that day due at once.
  ClearClaims();
  kLastVipLogin.Set(Today());
  kDaysPassedVip.Set(1);
  Preferences::Get().Flush();
  return true;
}

void VipTrack::Visit() {
  if (IsRunning() && kLastVipLogin.Get() < Today()) {
    kDaysPassedVip.Set(SaturatingAdd(kDaysPassedVip.Get(), 1));
    kLastVipLogin.Set(Today());
  }
  // Claiming day 7 sets the count to 7, so the track ends only when a later day's visit raises it
  // to 8.
  if (kDaysPassedVip.Get() > kDays && NextDay() > kDays) {
    kDaysPassedVip.Set(0);
    kLastVipLogin.Set(kNever);
  }
  if (!IsRunning()) ClearClaims();
  Preferences::Get().Flush();
}

bool VipTrack::IsClaimed(int day) { return VipStatus(day).Get() != 0; }

bool VipTrack::CanClaim(int day) { return day == NextDay() && day <= kDaysPassedVip.Get(); }

// If the count had reached 5 when day 2 is claimed, it falls back to 2, and day 3 is due after the
// next day's visit.
void VipTrack::Claim(int day) {
  VipStatus(day).Set(1);
  // Days that were only looked at do not pile up: the next reward waits for a later date.
  kDaysPassedVip.Set(day);
}

bool VipTrack::HasRewardWaiting() {
  // A new day that no visit has counted yet is enough, since Visit would raise the count and make
  // the next day due.
  return IsRunning() && NextDay() <= kDays && (CanClaim(NextDay()) || kLastVipLogin.Get() < Today());
}

int VipTrack::NextDay() {
  int day = 1;
  while (day <= kDays && IsClaimed(day)) ++day;
  return day;
}

void VipTrack::ClearClaims() {
  for (int day = 1; day <= kDays; ++day) VipStatus(day).Set(0);
}

}  // namespace pan
