/// The wait between two videos, which the watch-ads track, its menu button and the shop's video tile share.
#pragma once

namespace pan {

/// Starts it over, and saves.
void StartVideoCooldown(int seconds);

/// Takes off the time that has passed, and returns the seconds left. However often it is called, no time is lost.
int RefreshVideoCooldown();

}  // namespace pan
