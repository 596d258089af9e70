/// Puts a player with a given history in the main menu.
#pragma once

#include "core/content/level_id.h"
#include "lab/driver.h"

namespace pan {
class Harvest;
}  // namespace pan

namespace pan::lab {

/// Loads the player and passes every level up to that one, with its key.
void PassLevelsUpTo(LevelId last);

/// Records the boosters' buy and equip tutorials as shown, for a player whose booster slots are to stand free.
void SeeBoosterTutorials();

/// Loads the menu as the game does, and steps until it has shown whatever it shows by itself.
void EnterMenu(Driver& driver);

/// The same, but as if from the island chooser, so that it stays on the map.
void EnterQuietMenu(Driver& driver);

/// From the map: opens that restaurant on its levels, and steps until one of them is selected.
void OpenLevels(Driver& driver, int chapter);

/// Switches the harvest on, from three days ago to ten days ahead, for a loaded player who has this many points, claims
/// and lives, a day and a bit left of the period and its first lesson behind.
void RunHarvest(Harvest& harvest, int points, int claimed, int lives = 3);

/// By taps, through the side menu.
void OpenSettings(Driver& driver);

}  // namespace pan::lab
