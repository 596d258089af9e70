/*
 * Keeps each restaurant's certificate figures up to date and works out from them, and from
 * purchases and ruby spending, which titles the player holds. OnGameStart counts a game as played
 * and AddCertificateValue adds a win with its figures; both then refresh the win rate. Titles are
 * not stored here but computed on each request, so they follow the saved data.
 */
#include "progression/titles/achivement_controller.h"

#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/saturating.h"
#include "engine/time/wall_clock.h"

namespace pan {
namespace {

constexpr int kFlashHandStarts = 50;
constexpr float kBigSpenderPurchases = 1000;
constexpr int kRubySpenderRubies = 1000;

GameData& Save() { return DataController::instance->gameData; }

void UpdateWinRate(CertificateData& record) {
  // Until the first win the stored rate is left as it was, and the second test keeps a zero game
  // count out of the calculation.
  if (record.winGame > 0 && record.playedGame > 0)
    record.winRate = WinRate(static_cast<float>(record.winGame), static_cast<float>(record.playedGame));
}

// The caller names the field by a member pointer. Summing as double leaves room for several large
// int figures whose total would overflow an int.
double SumOverCertificates(int CertificateData::*figure) {
  double sum = 0;
  for (const CertificateData& record : Save().certificateDatas) sum += record.*figure;
  return sum;
}

bool SpentManyRubiesThisWeek() {
  // Both must hold: 1000 rubies or more on record, and less than a full week since the stored
  // time. After exactly a week the title is gone.
  return TimeStamp::Since(prefs::kRubySpentTime.Get(), TimeStamp::UtcNow()) < kSecondsPerWeek &&
         prefs::kRubySpent.Get() >= kRubySpenderRubies;
}

}  // namespace

void AchivementController::OnGameStart(int resID) {
  CertificateData& record = Save().GetCertificateDataAtRes(resID);
  // The game counts from its start, so one that is abandoned lowers the rate: 3 wins in 4 games
  // become 3 in 5 as soon as the next begins.
  record.playedGame = SaturatingAdd(record.playedGame, 1);
  UpdateWinRate(record);
}

void AchivementController::AddCertificateValue(int chapter, int cer_combo, int cer_like, int cer_food) {
  CertificateData& record = Save().GetCertificateDataAtRes(chapter);
  record.combo = SaturatingAdd(record.combo, cer_combo);
  record.like = SaturatingAdd(record.like, cer_like);
  record.food = SaturatingAdd(record.food, cer_food);
  // Each call counts as one win, so it must be made once per won game and not for a lost one.
  record.winGame = SaturatingAdd(record.winGame, 1);
  UpdateWinRate(record);
}

void AchivementController::AddTimeAchievement(int resID) {
  Save().GetCertificateDataAtRes(resID).completedTime = WallClock::LocalNow().Format("MM/dd/yyyy");
}

Title AchivementController::GetWinrateCerti(int resID) {
  return WinRateTitle(Save().GetCertificateDataAtRes(resID).winRate);
}

Title AchivementController::GetComboCerti() {
  return TitleOf(kComboTitles, SumOverCertificates(&CertificateData::combo));
}

Title AchivementController::GetUnlockResCerti(int resID) { return TitleOf(kRestaurantTitles, resID); }

std::string AchivementController::GetFlashHandCerti() {
  return SumOverCertificates(&CertificateData::flashHand) >= kFlashHandStarts ? "flash_hand" : "";
}

std::string AchivementController::GetAchievement(int id) {
  const int highest = DataController::instance->HighestRestaurant();
  switch (id) {
    // The win rate is taken from the restaurant before the highest one. With the highest at 4 it
    // is that of 3; at 1 there is none before it, so no title is given.
    case TitleSlot::kWinRate: return highest > 1 ? GetWinrateCerti(highest - 1).key : "";
    case TitleSlot::kCombo: return GetComboCerti().key;
    case TitleSlot::kRestaurants: return GetUnlockResCerti(highest).key;
    case TitleSlot::kFlashHand: return GetFlashHandCerti();
    case TitleSlot::kBigSpender: return Save().userIapValue >= kBigSpenderPurchases ? "best_friend" : "";
    case TitleSlot::kStarterPack: return prefs::kHasBuyStarterPack.Get() != 0 ? "play_boy" : "";
    case TitleSlot::kRubySpender: return SpentManyRubiesThisWeek() ? "rick_kid" : "";
    default: return "";
  }
}

bool AchivementController::HasAchievement() {
  // A stored 1 settles the answer without going through the slots. Otherwise the first slot with a
  // non-empty key is enough.
  if (prefs::kHasCertificate.Get() == 1) return true;
  for (int slot = 0; slot < TitleSlot::kCount; ++slot) {
    if (!GetAchievement(slot).empty()) return true;
  }
  return false;
}

}  // namespace pan
