// The history of results, and the tier that follows from it.
#include "core/save/game_data.h"

namespace pan {
namespace {

constexpr int kResultsKept = 5;
constexpr int kNoResult = -1;
constexpr int kPlainLoss = 0;
constexpr int kLossWithItem = 1;
constexpr int kWin = 5;
/// The losses in a row that move the tier one step easier: with an item, or plain, of which a harder tier needs fewer.
constexpr int kItemLossesToEase = 3;
constexpr int kPlainLossesToEaseHarder = 3;
constexpr int kPlainLossesToEase = 4;

/// How many of the newest results in a row are of each kind; at most one of these is above 0.
struct Streak {
  int wins = 0;
  int plainLosses = 0;
  int lossesWithItem = 0;

  bool DeservesHarder() const { return wins >= kResultsKept; }
  bool DeservesEasier(PlayerTier tier) const {
    return lossesWithItem >= kItemLossesToEase ||
           plainLosses >= (tier == PlayerTier::Harder ? kPlainLossesToEaseHarder : kPlainLossesToEase);
  }
};

Streak StreakOf(const std::vector<int>& results) {
  const auto run = [&](auto matches) {
    return static_cast<int>(std::find_if_not(results.rbegin(), results.rend(), matches) - results.rbegin());
  };
  return {.wins = run([](int result) { return result >= kWin; }),
          .plainLosses = run([](int result) { return result == kPlainLoss; }),
          .lossesWithItem = run([](int result) { return result == kLossWithItem; })};
}

}  // namespace

void GameData::ClearResults() { gameResultRecords.assign(kResultsKept, kNoResult); }

void GameData::SaveGameResult(bool isWin, bool isUseItem) {
  if (std::ssize(gameResultRecords) < kResultsKept) ClearResults();
  gameResultRecords.erase(gameResultRecords.begin());
  gameResultRecords.push_back((isWin ? kWin : kPlainLoss) + (isUseItem ? 1 : 0));
  CalculatePlayerTier();
}

void GameData::CalculatePlayerTier() {
  const Streak streak = StreakOf(gameResultRecords);
  if (streak.DeservesHarder()) {
    playerTier = PlayerTier::Harder;
  } else if (playerTier == PlayerTier::Easier) {
    if (streak.wins > 0) playerTier = PlayerTier::Normal;
  } else if (streak.DeservesEasier(playerTier)) {
    playerTier = playerTier == PlayerTier::Harder ? PlayerTier::Normal : PlayerTier::Easier;
    // The next step down needs a streak of its own.
    std::fill(gameResultRecords.begin(), gameResultRecords.end() - 1, kNoResult);
  }
}

PlayerTier GameData::GetPlayerTier() const {
  const Streak streak = StreakOf(gameResultRecords);
  if (streak.DeservesHarder()) return PlayerTier::Harder;
  return streak.DeservesEasier(PlayerTier::Normal) ? PlayerTier::Easier : PlayerTier::Normal;
}

}  // namespace pan
