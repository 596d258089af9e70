#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/keeper.h"
#include "engine/base/random.h"
#include "engine/data/preferences.h"

namespace pan {

namespace prefs {
inline const IntPref kPointUser{"PointUser"};
/// The player's place, from 0, and the place before the last won level.
inline const IntPref kRankUser{"RankUser"};
inline const IntPref kRankUserCache{"RankUser_Cache"};
/// The points of the last won level, for the main menu to show.
inline const IntPref kSuperChefPointEarned{"spc_point_earned"};
/// The day of the month on which the rivals last grew; 0 before the first look.
inline const IntPref kDayCacheSuperChef{"Day_Cache_SuperChef"};
}  // namespace prefs

/// One row of the leaderboard.
struct DataSuperChefNameUserFake {
  int rank = 0;
  int point = 0;
  /// An avatar id.
  int ava = 0;
  std::string nameUserFake;

  bool IsPlayer() const { return nameUserFake == "You"; }

  FIELDS(rank, point, ava, nameUserFake)
};

struct SuperChefDataNameUserFakes {
  std::vector<DataSuperChefNameUserFake> superChefNameData;

  /// What keeps the table from use, or nothing when exactly one row is the player's.
  std::string_view Fault() const;

  FIELDS(superChefNameData)
};

/// Where the row of one place is drawn.
struct DataSuperChefNameUserFakePos {
  struct Position {
    float x = 0;
    float y = 0;
    float z = 0;

    FIELDS(x, y, z)
  };
  Position pos;

  FIELDS(pos)
};

struct SuperChefDataNameUserFakesPos {
  std::vector<DataSuperChefNameUserFakePos> superChefNameData3;

  std::string_view Fault() const { return superChefNameData3.empty() ? "it holds no places" : ""; }

  FIELDS(superChefNameData3)
};

/// The leaderboard of the super-chef event: the player among made-up rivals, best first.
class DataSuperChefListName final : public Keeper<DataSuperChefListName> {
 public:
  static constexpr std::string_view saveFilePath = "SuperCheftData.json";
  static constexpr std::string_view saveFilePath2 = "SuperCheftDataPos.json";
  static constexpr std::array avaID{1, 2, 3, 40, 50, 60, 70};

  SuperChefDataNameUserFakes superChefNameData2;
  SuperChefDataNameUserFakesPos dataSuperChefNameUserFake1Pos;
  /// Whether the last `UpdateRank` moved the player, which the panel then shows.
  bool isUpdateRank = false;

  /// Runs by itself at the start. Without a usable file, the table is the one that ships with the game.
  void LoadGameDataSuperChef();
  void SaveGameDataSuperChef() const;
  /// Puts the player's new points on the board, and saves.
  void UpdateRank();
  /// Sorts and numbers the rows, and stores the player's place and points as the board has them.
  void Rerank();
  /// Once a day of the month, every rival among the first hundred gains points by its place, and the board is sorted
  /// again. A climb from the last won level that the panel has yet to show is kept for it.
  void CheckUpdateRank(int today, Random& random);
  /// Gives every rival without a name one drawn from the name lists, and saves when any was given.
  void NameRivals(Random& random);

  /// What a rival at that place gains in a day: nothing from the 100th place on.
  static std::pair<int, int> DailyGain(int place);
  /// Whether the place counts on the board at all.
  static bool IsRanked(int place) { return place >= 0 && place < kPlaces; }
  static constexpr int kPlaces = 100;
  /// The longest name that a row shows whole.
  static constexpr size_t kShownName = 11;

 private:
  void OnTakeCharge() override { LoadGameDataSuperChef(); }
  void SortRows();
};

}  // namespace pan
