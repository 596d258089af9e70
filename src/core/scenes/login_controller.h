#pragma once

#include "engine/audio/sound.h"
#include "engine/data/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;

namespace prefs {

inline const StringPref kLanguageCode{"language_code"};
/// Whether the update popup was shown since Play was pressed.
inline const IntPref kIsShowUpdate{"isShowUpdate"};

}  // namespace prefs

/// The title screen. It asks for consent where that is needed, and loads the player's data after Play.
class LoginController final : public Component {
 public:
  void OnBtnPlayClick();
  /// Called by the end of the Play button's animation.
  void LoadData();
  HANDLERS(OnBtnPlayClick, LoadData)

 private:
  void Start() override;
  Routine ShowGDPRPanel();

  Ref<Animator> animator;
  Template gdprPanelPrefab;
  Ref<Node> gdprCanvas;
  Sound music;
  FIELDS(animator, gdprPanelPrefab, gdprCanvas, music)

  bool isClicked = false;
};

}  // namespace pan
