/*
 * Ties each toggle to the language its node is named after. Awake writes the native names and
 * connects the handlers, and each opening marks the current language and scrolls to it. A toggle
 * that goes on sets the language, stores its code and has the settings panel renew its label.
 */
#include "menu/settings/languages_panel.h"

#include "core/scenes/login_controller.h"
#include "engine/data/localization.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "menu/home/list_scrolling.h"
#include "menu/settings/setting_panel_controller.h"

namespace pan {

REGISTER_COMPONENT(LanguagesPanel, UIView);

void LanguagesPanel::Awake() {
  for (const auto& toggle : toggles) {
    const Language* language = FindLanguage(toggle->node.name);
    if (!language) throw Error("there is no language \"{}\"", toggle->node.name);
    toggle->node.At("Name").Require<Label>().SetText(language->nativeName);
    toggle->onValueChanged.Connect(*this, [this, language](bool isOn) {
      if (isOn) Choose(*language);
    });
  }
}

void LanguagesPanel::OnOpen() {
  // Stays 0 if no toggle matches, so the list then scrolls to its first entry.
  int index = 0;
  for (int i = 0; i < std::ssize(toggles); ++i) {
    const bool isCurrent = toggles[i]->node.name == Localization::Get().Current().name;
    // Set silently, so that marking the current language does not run Choose.
    toggles[i]->SetOnSilently(isCurrent);
    if (isCurrent) index = i;
  }
  // An earlier scroll may still be running and would pull the list elsewhere.
  StopAllRoutines();
  StartRoutine(ScrollToEntry(list, index));
}

void LanguagesPanel::Choose(const Language& language) {
  Localization::Get().SetLanguage(language.name);
  prefs::kLanguageCode.Set(std::string(language.code));
  settingPanel->UpdateLanguage();
}

}  // namespace pan
