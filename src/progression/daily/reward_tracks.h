/// The three calendars. They advance by claims, so a day that the player misses costs nothing, and all their state is
/// in the preferences.
#pragma once

namespace pan {

/// A week of one reward a day; four weeks take turns.
class WeeklyTrack {
 public:
  static constexpr int kDays = 7;
  static constexpr int kWeeks = 4;

  /// Begins the next week if this one is done and a new day has come.
  static void Visit();
  /// From 0.
  static int Week();
  /// The days claimed this week.
  static int Progress();
  /// Days count from 1.
  static bool CanClaim(int day);
  static bool IsDueTomorrow(int day);
  static void ClaimToday();
};

/// Thirty rewards, of which each daily claim opens one more.
class MonthlyTrack {
 public:
  static constexpr int kDays = 30;

  static bool WasVisitedToday();
  /// Begins a new month on the first visit of a day after the last reward was claimed.
  static void Visit();
  static void Advance();
  static int DaysPassed();
  static bool IsClaimed(int day);
  static bool CanClaim(int day) { return day <= DaysPassed() && !IsClaimed(day); }
  static void Claim(int day);

 private:
  static bool IsOver() { return DaysPassed() >= kDays && IsClaimed(kDays); }
  static void Restart(int daysPassed);
};

/// A bought week of rubies, claimed strictly in order and one to a day.
class VipTrack {
 public:
  static constexpr int kDays = 7;
  /// The name of `Begin` among the order desk's steps.
  static constexpr char kOrderStep[] = "vip_week";

  static bool IsRunning();
  /// Returns false when it runs already.
  static bool Begin();
  /// Counts a new day, and ends a track that has paid everything.
  static void Visit();
  static bool IsClaimed(int day);
  static bool CanClaim(int day);
  static void Claim(int day);
  /// Whether a visit now would find something to claim.
  static bool HasRewardWaiting();

 private:
  /// The first day that is not claimed; past `kDays` when all are.
  static int NextDay();
  static void ClearClaims();
};

}  // namespace pan
