#pragma once

namespace pan {

class MainMenuController;

/// After a won level, sends a few pieces to the button of each live event that the level scored in.
void FlyEventPoints(MainMenuController& menu);

}  // namespace pan
