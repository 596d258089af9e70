/// The super chef in the main menu: its button with the player's own countdown, the introduction, the daily growth
/// of the rivals, and the reward of the final place.
#pragma once

#include <string_view>

#include "engine/data/preferences.h"
#include "events/event_button.h"
#include "events/super_chef/super_chef_rewards.h"

namespace pan {

namespace prefs {
/// The end of the player's own time in the event, in local seconds since 2000.
inline const FloatPref kSuperChefHash{"spc_hash"};
/// 1 once the introduction was tapped, 2 once the board's own tutorial was finished.
inline const IntPref kSuperChefFirstTutorial{"spc_FirstTutorial"};
inline const IntPref kHasOpenSuperChefFirst{"HasOpenSuperChefFirst"};
}  // namespace prefs

class SuperChefController final : public EventButton, public SingleInstance<SuperChefController> {
 public:
  static constexpr std::string_view SPC_EVENT_NAME = "super_chef";

  SuperChefController();

  /// Names the rivals that have no name yet and lets them grow, once a day.
  void CheckUpdateRank();
  /// Pays the final place once; places without a reward are shown the board. False when nothing was shown.
  bool RewardEndEv();
  static int SetReward(std::string_view typeRewardFree) { return SuperChefRewardId(typeRewardFree); }

 private:
  void Awake() override { ClaimInstance(); }
  void SetUp() override;
  /// The event's own button takes the place near the top that the intro's button held.
  void AfterIntroduction(MainMenuController& menu) override;
};

}  // namespace pan
