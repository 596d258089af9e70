/*
 * Reads a cloud node and judges whether its save or the local one has come further. Parse turns
 * malformed text into an empty result instead of an exception. CompareData reduces both saves to
 * the same row of totals and compares them entry by entry.
 */
#include "core/login/database_client.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/data/record.h"

namespace pan {
namespace {

struct StoredNode {
  std::string ClientID{DatabaseClient::kNoClient};
  int64_t DateTime = 0;
  Value GameData;
  FIELDS(ClientID, DateTime, GameData)
};

template <class State>
int64_t Sum(const std::vector<State>& states, int State::*field) {
  // Summed in 64 bits, so that many int quantities cannot overflow the total.
  int64_t sum = 0;
  for (const State& state : states) sum += state.*field;
  return sum;
}

std::array<int64_t, 7> Totals(const GameData& save) {
  return {save.xp,
          save.gold,
          save.ruby,
          Sum(save.itemStates, &ItemState::quantity),
          Sum(save.levelStates, &LevelState::level),
          Sum(save.ingredientStates, &IngredientState::level),
          Sum(save.machineStates, &MachineState::level)};
}

// True when no total of `save` is lower. One lower total is enough to fail, however far the others
// lead.
bool IsNowhereBehind(const GameData& save, const GameData& other) {
  return std::ranges::equal(Totals(save), Totals(other), std::greater_equal());
}

}  // namespace

std::optional<DatabaseClient> DatabaseClient::Parse(std::string_view json) {
  try {
    const auto stored = FromJson<StoredNode>(json);
    if (stored.GameData.IsNull()) return std::nullopt;
    return DatabaseClient{stored.ClientID, stored.DateTime, pan::GameData::Parse(stored.GameData)};
  } catch (const Error&) {
    return std::nullopt;
  }
}

Ahead DatabaseClient::CompareData(const pan::GameData& other) const {
  // Local is tested first, which settles equal saves. With 500 gold and 10 rubies against 400 and
  // 20, neither test holds and the answer is Neither.
  if (IsNowhereBehind(other, GameData)) return Ahead::Local;
  return IsNowhereBehind(GameData, other) ? Ahead::Cloud : Ahead::Neither;
}

}  // namespace pan
