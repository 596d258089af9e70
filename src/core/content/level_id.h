/// How levels are named and how they add up to restaurants and zones.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/text.h"

namespace pan {

constexpr int kStagesPerLevel = 3;
/// Event restaurants are numbered from here.
constexpr int kFirstEventChapter = 51;

/// The levels of each restaurant, by its number.
inline constexpr std::array countLevelChap{0, 15, 30, 40, 40, 30, 30, 40, 40, 30, 30, 30, 40, 40, 20, 30, 40, 40};
/// The last restaurant before each zone. Zones are numbered from 0.
inline constexpr std::array chapterStartOfZone{0, 4, 8, 13};

/// A restaurant's name in the player's language.
inline Text RestaurantTitle(int chapter) { return Tr(fmt::format("res_name_{}", chapter)); }

/// A level of a restaurant; "chapter" is the restaurant's number throughout the game.
struct LevelId {
  int chapter = 0;
  int level = 0;

  /// From "3_12"; further parts are ignored.
  static std::optional<LevelId> TryParse(std::string_view text);
  std::string ToString() const;

  /// Whether the player has done a stage of it, which is how features state when they open.
  bool IsPassed() const;

  auto operator<=>(const LevelId&) const = default;
};

}  // namespace pan
