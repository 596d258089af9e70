/// An upgrade that has ended since the last level is shown in the kitchen. These find out whether there is one, and
/// close its record. Nothing upgrades event stations, so they always look at the main save.
#pragma once

namespace pan {

enum class FinishedUpgrade {
  None,
  InMenu,   ///< The saved level was the new one before the kitchen opened.
  JustNow,  ///< Its time had run out unnoticed, and this check has raised the saved level.
};

FinishedUpgrade SettleStationUpgrade(int stationId);
FinishedUpgrade SettleIngredientUpgrade(int ingredientId);

}  // namespace pan
