#pragma once

#include <vector>

#include "core/panels/ui_view.h"

namespace pan {

class ScrollView;
class SettingPanelController;
class Toggle;
struct Language;

/// The language picker. Each toggle's node is named after its language, and a choice takes effect at once.
class LanguagesPanel final : public UIView {
 public:
  LanguagesPanel() : UIView({.opensItself = false, .closeDelay = 0.2, .afterClose = AfterClose::Hide}) {}

 private:
  void Awake() override;
  void OnOpen() override;
  void Choose(const Language& language);

  std::vector<Ref<Toggle>> toggles;
  Ref<ScrollView> list;
  Ref<SettingPanelController> settingPanel;
  FIELDS(toggles, list, settingPanel)
};

}  // namespace pan
