/// The records within the player's save. Their field names and order are the stored form.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace pan {

struct LevelState {
  int chapterId = 0;
  int id = 0;
  /// The stages done, 0 to 3.
  int level = 0;
  bool hasKeyGranted = false;

  FIELDS(chapterId, id, level, hasKeyGranted)
};

struct MachineState {
  int id = 0;
  int level = 0;

  FIELDS(id, level)
};

struct IngredientState {
  int id = 0;
  int level = 0;
  double timeStamp = 0;

  FIELDS(id, level, timeStamp)
};

struct ItemState {
  int id = 0;
  int quantity = 0;
  bool hasClaimFree = false;

  FIELDS(id, quantity, hasClaimFree)
};

/// An upgrade that was paid for and takes time.
struct UpgradeProcess {
  int id = 0;
  /// When it began; 0 once it is over.
  double timeStamp = 0;
  bool hasCompleteUpgradeInMenu = false;
  bool hasCompleteUpgradeInGame = false;
  bool hasUsedX2Speed = false;

  void Refresh() { *this = {.id = id}; }
  /// Whether it has run its `duration` in seconds, and the menu has yet to hand it over.
  bool HasJustCompleted(int duration) const;
};

struct UpgradeMachineProcess : UpgradeProcess {
  int level = 0;

  FIELDS(id, level, timeStamp, hasCompleteUpgradeInMenu, hasCompleteUpgradeInGame, hasUsedX2Speed)
};

struct UpgradeIngredientProcess : UpgradeProcess {
  FIELDS(id, timeStamp, hasCompleteUpgradeInMenu, hasCompleteUpgradeInGame, hasUsedX2Speed)
};

/// Which of a restaurant's progress rewards were claimed.
struct LevelRewardProgressData {
  int chapterId = 0;
  /// Entry n - 1 is 1 once milestone n was claimed.
  std::array<int, 5> rewardProgress{};

  FIELDS(chapterId, rewardProgress)
};

/// What a won level earned and the main menu has yet to count up. It is saved together with the level's star, so that
/// leaving the game on the win panel loses neither.
struct LevelEarnings {
  int chapter = 0;
  int gold = 0;
  int ruby = 0;

  FIELDS(chapter, gold, ruby)
};

struct ProfileData {
  float totalWin = 0;
  float totalCombo = 0;
  float totalLike = 0;
  float totalServeFood = 0;
  float totalPlayedGame = 0;
  float avatarID = 0;
  float borderID = 0;
  /// The key total, as the main menu last saw it.
  float keyGranted = 0;
  float lastActiveTime = 0;
  std::string fbuserID;
  std::string avatarUrl;
  std::string fullName;
  /// The chosen certificate title, and its colour as six hex digits.
  std::string certiTile;
  std::string certiColor;

  FIELDS(totalWin, totalCombo, totalLike, totalServeFood, totalPlayedGame, avatarID, borderID, keyGranted,
         lastActiveTime, fbuserID, avatarUrl, fullName, certiTile, certiColor)
};

/// The player's record in one restaurant.
struct CertificateData {
  int resId = 0;
  int winRate = 0;
  int combo = 0;
  int like = 0;
  int food = 0;
  int winGame = 0;
  int playedGame = 0;
  int flashHand = 0;
  std::string completedTime;
  std::array<int, 3> rewardRecord{};
  bool isCompletedCertificate = false;
  int idDone = 0;

  FIELDS(resId, winRate, combo, like, food, winGame, playedGame, flashHand, completedTime, rewardRecord,
         isCompletedCertificate, idDone)
};

/// One achievement's progress in one restaurant.
struct ResAchivementData {
  int resId = 0;
  int CurrentValue = 0;
  int idDone = 0;
  std::string time;

  FIELDS(resId, CurrentValue, idDone, time)
};

struct AchivementDatas {
  int achievementID = 0;
  std::vector<ResAchivementData> ListResAchivementData;
  int hasCompleteId = 0;

  FIELDS(achievementID, ListResAchivementData, hasCompleteId)
};

}  // namespace pan
