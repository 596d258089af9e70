/*
 * Starts one run of the game and ends it. The language is settled first, then platform updates are
 * connected, the SDK started and the features wired, so that all of it stands before the first
 * scene loads.
 */
#include "app/game.h"

#include <cstdlib>

#include "app/wiring.h"
#include "core/scenes/login_controller.h"
#include "engine/data/localization.h"
#include "engine/scene/scenes.h"
#include "sdk/core/qbx_initialization.h"

namespace pan {
namespace {

constexpr std::string_view kFirstScene = "Logo";

std::string_view SystemLanguage() {
  // The first variable that is set and not empty decides alone. `de_DE.UTF-8` picks the language
  // whose tag starts with `de`; if there is none, the `break` skips the later variables and the
  // first language in the table is used.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    for (const Language& language : kLanguages) {
      if (std::string_view(locale).starts_with(language.tag.substr(0, 2))) return language.name;
    }
    break;
  }
  return kLanguages.front().name;
}

// The command line comes first, then the stored choice, then the system. An unknown name throws
// only when it came from the command line. A scripted run never asks the system, so its language
// does not vary with the machine.
void ChooseLanguage(const GameOptions& options) {
  Localization& localization = Localization::Get();
  if (!options.language.empty()) {
    if (!localization.SetLanguage(options.language)) throw Error("--language: there is no \"{}\"", options.language);
  } else if (!localization.SetLanguage(prefs::kLanguageCode.Get()) && !options.platform.scripted) {
    localization.SetLanguage(SystemLanguage());
  }
}

}  // namespace

Game::Game(const GameOptions& options) : application(options.application), platform(options.platform) {
  ChooseLanguage(options);
  application.frameBegan.Connect([this] { platform.Update(); });
  sdk::QBXInitialization::Start();
  WireGame(application);
  Scenes::Get().Load(kFirstScene);
}

// The scenes go while the outside services are still there to hear their last words.
Game::~Game() { application.Quit(); }

}  // namespace pan
