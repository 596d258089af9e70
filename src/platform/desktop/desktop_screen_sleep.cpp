/*
 * Notes the request, then turns off the screen saver through SDL.
 */
#include "platform/desktop/desktop_screen_sleep.h"

#include <SDL.h>

#include "platform/journal.h"

namespace pan {

void DesktopScreenSleep::KeepAwake() {
  Journal::Get().Note("screen", "KeepAwake");
  SDL_DisableScreenSaver();
}

}  // namespace pan
