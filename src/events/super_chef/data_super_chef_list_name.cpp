#include "events/super_chef/data_super_chef_list_name.h"

#include "core/remote/content_source.h"
#include "engine/data/data_folder.h"

namespace pan {
namespace {

using Row = DataSuperChefNameUserFake;

template <class Table>
Table StoredOrShipped(std::string_view fileName) {
  if (const FileContents file = DataFolder::Get().Read(fileName); !file.IsMissing()) {
    if (std::optional<Table> table = TryFromJson<Table>(file.bytes); table && table->IsUsable()) return *table;
    Log::Warning("{} cannot be used, so the starting table is", fileName);
    DataFolder::Get().SetAside(fileName);
  }
  return ContentSource{.asset = std::filesystem::path(fileName).stem()}.Parse<Table>();
}

}  // namespace

bool SuperChefDataNameUserFakes::IsUsable() const {
  return std::ranges::count_if(superChefNameData, &Row::IsPlayer) == 1;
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

void DataSuperChefListName::SortRows() {
  std::ranges::stable_sort(superChefNameData2.superChefNameData, std::greater(), &Row::point);
}

}  // namespace pan
