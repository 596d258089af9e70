/// The titles that a chef can earn, and the figures that earn them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace pan {

class Label;
class Text;

/// A text key with its colour as six hex digits. An empty key is no title.
struct Title {
  std::string key;
  std::string color;

  explicit operator bool() const { return !key.empty(); }
  /// White when the digits are no colour.
  Color Tint() const;
  /// The translation, in its colour.
  Text ToText() const;
  /// Outlines a label that prints this title, so that its colour can be read: light around dark, and the reverse.
  void Outline(Label& label) const;
};

/// The title of every figure from `from` up to the band above.
struct TitleBand {
  int from = 0;
  std::string_view key;
  std::string_view color;
  /// Where the title list prints it in a colour of its own.
  std::string_view listColor;
};

/// Bands, best first.
using TitleLadder = std::span<const TitleBand>;

/// The lowest band takes in every rate below it.
inline constexpr std::array kWinRateTitles{
    TitleBand{.from = 90, .key = "king_chef", .color = "ffff00"},
    TitleBand{.from = 80, .key = "master_chef", .color = "ab38ed"},
    TitleBand{.from = 70, .key = "talent_chef", .color = "1d7ee1"},
    TitleBand{.from = 0, .key = "protential_chef", .color = "04b100"},
};

inline constexpr std::array kComboTitles{
    TitleBand{.from = 2000, .key = "combo_legend", .color = "ffff00", .listColor = "ff8024"},
    TitleBand{.from = 1000, .key = "combo_master", .color = "ab38ed", .listColor = "9637d8"},
    TitleBand{.from = 500, .key = "combo_expert", .color = "1d7ee1", .listColor = "0282dc"},
    TitleBand{.from = 100, .key = "combo_beginner", .color = "04b100", .listColor = "00bb30"},
};

inline constexpr std::array kRestaurantTitles{
    TitleBand{.from = 13, .key = "cooking_myth", .color = "ffff00"},
    TitleBand{.from = 8, .key = "madness", .color = "ab38ed"},
    TitleBand{.from = 4, .key = "craze", .color = "1d7ee1"},
    TitleBand{.from = 2, .key = "lover", .color = "04b100"},
};

/// Null below the lowest band.
const TitleBand* BandOf(TitleLadder ladder, double figure);
Title TitleOf(TitleLadder ladder, double figure);

/// The place of a win rate's band, 0 for the best.
int GetWinrating(int winRate);
Title WinRateTitle(int winRate);
bool IsWinRateTitle(std::string_view key);

/// In whole percent; 0 without a game. Saves hold the single-precision result, in which 53 of 100 is 52.
int WinRate(float wins, float games);

}  // namespace pan
