/// The super chef in the main menu: its button with the player's own countdown, the introduction, the daily growth
/// of the rivals, and the reward of the final place.
#pragma once

#include <string_view>

#include "engine/audio/sound.h"
#include "engine/data/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "events/super_chef/super_chef_rewards.h"

namespace pan {

class Label;
class MenuTutorial;

namespace prefs {
/// The end of the player's own time in the event, in local seconds since 2000.
inline const FloatPref kSuperChefHash{"spc_hash"};
/// 1 once the introduction was tapped, 2 once the board's own tutorial was finished.
inline const IntPref kSuperChefFirstTutorial{"spc_FirstTutorial"};
inline const IntPref kHasOpenSuperChefFirst{"HasOpenSuperChefFirst"};
}  // namespace prefs

class SuperChefController final : public Component, public SingleInstance<SuperChefController> {
 public:
  static constexpr std::string_view SPC_EVENT_NAME = "super_chef";

  /// Shows the button as the event stands, and notes when the player's time is over, also after the event's dates.
  void CheckDoneEvent();
  void CalculateTimeAndDisplay();
  bool CanDisplayPack() const;
  /// Names the rivals that have no name yet and lets them grow, once a day.
  void CheckUpdateRank();

  void OnClickOpenPanel();
  void OpenPackPanel();
  /// Pays the final place once; places without a reward are shown the board. False when nothing was shown.
  bool RewardEndEv();
  static int SetReward(std::string_view typeRewardFree) { return SuperChefRewardId(typeRewardFree); }

  /// Whether the main menu should introduce the event now.
  bool CanShowIntro() const;
  /// The first-time button, pointed at; its tap opens the board.
  void ShowIntro(Node& overlayParent);
  HANDLERS(OnClickOpenPanel)

 private:
  void Awake() override { ClaimInstance(); }
  void Start() override;
  void Update() override;
  void OnIntroTapped();

  Template panelTemplate;
  Template introOverlay;
  Ref<Node> cnBtn, cnBtn0;
  Ref<Label> cnCountdown, cnCountdownFirstTime;
  Sound popUpClip{"ui/open"};
  /// Set, the button stops looking at the player's time once the event's dates are over, and so never pays the end.
  bool isDoneEvent = false;
  FIELDS(panelTemplate, introOverlay, cnBtn, cnBtn0, cnCountdown, cnCountdownFirstTime, popUpClip, isDoneEvent)

  float packTimeStamp = 0;
  double clickTimeStamp = -1;
  Ref<Node> go;
};

}  // namespace pan
