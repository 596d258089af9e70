/*
 * Keeps the leaderboard as a table sorted by points, in which the row's position is the place and
 * the player is known by name. Loading takes the stored table or the shipped one. A won level goes
 * through `UpdateRank`, a new day through `CheckUpdateRank`, and both end up in `Rerank`, which
 * copies the player's place and points back to the preferences. The cached place and
 * `isUpdateRank` together hold a climb until it is shown.
 */
#include "events/super_chef/data_super_chef_list_name.h"

#include <set>

#include "core/remote/content_source.h"
#include "engine/data/data_folder.h"
#include "events/super_chef/super_chef_data_controllers.h"

namespace pan {
namespace {

using Row = DataSuperChefNameUserFake;

template <class Table>
Table StoredOrShipped(std::string_view fileName) {
  // A missing file goes straight to the shipped table. One that cannot be read or parsed, or that
  // has a fault, is set aside first with the reason.
  if (const FileContents file = DataFolder::Get().Read(fileName); !file.IsMissing()) {
    std::string problem = file.problem;
    std::optional<Table> table = file ? TryFromJson<Table>(file.bytes, &problem) : std::nullopt;
    if (table && table->Fault().empty()) return *table;
    if (table) problem = table->Fault();
    DataFolder::Get().SetAside(fileName,
                               fmt::format("cannot be used ({}), so the starting table is used instead", problem));
  }
  return ContentSource{.asset = std::filesystem::path(fileName).stem()}.Parse<Table>();
}

/// A given and a family name that fit a row together, else the given name with the family's initial.
std::string MakeUpName(const ListNameControllerDefault& names, Random& random, int place) {
  if (names.ten.empty()) return fmt::format("Chef {}", place + 1);
  const std::string& given = random.Pick(names.ten);
  if (names.ho.empty()) return given;
  const std::string& family = random.Pick(names.ho);
  std::string full = fmt::format("{} {}", given, family);
  // Given and family names of five letters each make 11 with the space and stay whole; with six in
  // the family name, only its initial is kept.
  if (full.size() <= DataSuperChefListName::kShownName) return full;
  return fmt::format("{} {}.", given, family.substr(0, 1));
}

}  // namespace

std::string_view SuperChefDataNameUserFakes::Fault() const {
  // Rows are matched by name, so a rival called "You" would count as a second player and make the
  // table unusable.
  const auto players = std::ranges::count_if(superChefNameData, &Row::IsPlayer);
  return players == 1 ? "" : players == 0 ? "the player's row is missing" : "the player has several rows";
}

void DataSuperChefListName::LoadGameDataSuperChef() {
  superChefNameData2 = StoredOrShipped<SuperChefDataNameUserFakes>(saveFilePath);
  dataSuperChefNameUserFake1Pos = StoredOrShipped<SuperChefDataNameUserFakesPos>(saveFilePath2);
  SortRows();
}

void DataSuperChefListName::SaveGameDataSuperChef() const {
  DataFolder::Get().Write(saveFilePath, ToJson(superChefNameData2));
}

void DataSuperChefListName::UpdateRank() {
  // Must come before `Rerank`, which overwrites the place; otherwise old and new would always be
  // equal and no climb would show.
  prefs::kRankUserCache.Set(prefs::kRankUser.Get());
  for (Row& row : superChefNameData2.superChefNameData) {
    if (row.IsPlayer()) row.point = prefs::kPointUser.Get();
  }
  Rerank();
  isUpdateRank = prefs::kRankUser.Get() != prefs::kRankUserCache.Get();
  SaveGameDataSuperChef();
}

void DataSuperChefListName::Rerank() {
  SortRows();
  int place = 0;
  for (Row& row : superChefNameData2.superChefNameData) {
    row.rank = place++;
    if (!row.IsPlayer()) continue;
    prefs::kRankUser.Set(row.rank);
    prefs::kPointUser.Set(row.point);
  }
}

std::pair<int, int> DataSuperChefListName::DailyGain(int place) {
  // Places 0 to 4 draw from 300 to 600, places 5 to 99 from 75 to 250.
  if (place >= 0 && place < 5) return {300, 600};
  if (IsRanked(place)) return {75, 250};
  return {0, 0};
}

void DataSuperChefListName::CheckUpdateRank(int today, Random& random) {
  const int lastDay = prefs::kDayCacheSuperChef.Get();
  // Noted before the test, so further calls on the same day add nothing. Several days away bring
  // one gain, not one for each day.
  prefs::kDayCacheSuperChef.Set(today);
  // The first look of an install only notes the day: rivals grow from the next one on.
  if (lastDay != 0 && lastDay != today && prefs::kSuperChefDone.Get() == 0) {
    int place = 0;
    for (Row& row : superChefNameData2.superChefNameData) {
      // The place counts the player's row too. It comes from the order of the last sort, which
      // holds until `Rerank` below, so gains made in this loop do not shift later rows.
      const auto [least, beyond] = DailyGain(place++);
      if (!row.IsPlayer() && beyond > least) row.point += random.Int(least, beyond);
    }
    SaveGameDataSuperChef();
  }
  Rerank();
  // A move from the night's growth is not shown, but the climb of a win that the panel has not yet shown is.
  if (isUpdateRank) {
    // Growth can undo a climb: from place 40 to 35 and back to 40 overnight leaves nothing to
    // show.
    isUpdateRank = prefs::kRankUser.Get() != prefs::kRankUserCache.Get();
  } else {
    prefs::kRankUserCache.Set(prefs::kRankUser.Get());
  }
}

void DataSuperChefListName::NameRivals(Random& random) {
  const ListNameControllerDefault* names = ListNameController::instance->GetListNameController(0);
  const ListNameControllerDefault none;
  std::set<std::string> taken;
  // This takes in "You", so no drawn name can pass for the player, and also the empty name of any
  // row still to be named.
  for (const Row& row : superChefNameData2.superChefNameData) taken.insert(row.nameUserFake);
  // Two rivals of one name would read as one chef twice; a few draws nearly always find a free one.
  constexpr int kDraws = 8;
  bool isNamed = false;
  int place = 0;
  for (Row& row : superChefNameData2.superChefNameData) {
    const int rowPlace = place++;
    if (!row.nameUserFake.empty()) continue;
    std::string name;
    for (int draw = 0; draw < kDraws && (name.empty() || taken.contains(name)); ++draw) {
      name = MakeUpName(names ? *names : none, random, rowPlace);
    }
    // Eight failed draws end here, as does a name still empty, since the empty name is in the set.
    // The row at index 11 becomes "Chef 12".
    if (taken.contains(name)) name = fmt::format("Chef {}", rowPlace + 1);
    row.nameUserFake = name;
    taken.insert(name);
    isNamed = true;
  }
  if (isNamed) SaveGameDataSuperChef();
}

void DataSuperChefListName::SortRows() {
  // Being stable, the sort leaves rows with equal points in their previous order, so drawing level
  // with the row above does not overtake it.
  std::ranges::stable_sort(superChefNameData2.superChefNameData, std::greater(), &Row::point);
}

}  // namespace pan
