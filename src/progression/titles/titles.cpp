/*
 * Finds the title that a figure earns and colours the labels that print it. The lookups share one
 * search that takes the first band reached, so a ladder must run from its highest `from` down.
 */
#include "progression/titles/titles.h"

#include <algorithm>

#include "engine/data/text.h"
#include "engine/render/label.h"

namespace pan {
namespace {

constexpr Color kWordsBesideDarkTitle = Color::Rgb(0x6b3b22);
/// Only a damaged save gets near it.
constexpr float kLargestPercent = 1e6;

}  // namespace

Color Title::Tint() const { return Color::TryParse(color).value_or(Color{}); }

Text Title::ToText() const { return Tr(key).Colored(Tint()); }

void Title::Outline(Label& label) const {
  const Color tint = Tint();
  // Weighs the channels by how bright they look: ffff00 gives 0.9 and is light, 0282dc gives about
  // 0.39 and is dark.
  const bool isDark = 0.3f * tint.r + 0.6f * tint.g + 0.1f * tint.b < 0.5f;
  label.outlineColor = isDark ? std::optional(Color{}) : std::nullopt;
  label.color = isDark ? std::optional(kWordsBesideDarkTitle) : std::nullopt;
}

const TitleBand* BandOf(TitleLadder ladder, double figure) {
  // With the combo ladder, 1999 skips the band from 2000 and lands in the one from 1000, while 99
  // reaches none.
  const auto band = std::ranges::find_if(ladder, [figure](const TitleBand& each) { return figure >= each.from; });
  return band == ladder.end() ? nullptr : &*band;
}

Title TitleOf(TitleLadder ladder, double figure) {
  const TitleBand* band = BandOf(ladder, figure);
  return band ? Title{std::string(band->key), std::string(band->color)} : Title{};
}

int GetWinrating(int winRate) {
  // Raising the rate to 0 ensures that a band is found, since the last starts at 0; a null could
  // not be subtracted from. A rate of 85 gives place 1.
  return static_cast<int>(BandOf(kWinRateTitles, std::max(winRate, 0)) - kWinRateTitles.data());
}

Title WinRateTitle(int winRate) { return TitleOf(kWinRateTitles, std::max(winRate, 0)); }

bool IsWinRateTitle(std::string_view key) { return std::ranges::count(kWinRateTitles, key, &TitleBand::key) > 0; }

int WinRate(float wins, float games) {
  if (wins <= 0 || games <= 0) return 0;
  // The cap comes before the cast, because a float too large for an int has no defined conversion.
  // The cast cuts off the fraction: 2 of 3 is 66.
  return static_cast<int>(std::min(wins / games * 100, kLargestPercent));
}

}  // namespace pan
