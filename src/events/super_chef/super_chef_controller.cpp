/*
 * Drives the super-chef event from the main menu: it hands the shared event button its keys and
 * data, has the rivals named and grown at set-up, and pays out the final place. Payment goes from
 * the stored rank to that place's reward list, from there to a reward, and then to either the
 * board or the reward panel.
 */
#include "events/super_chef/super_chef_controller.h"

#include "core/rewards/reward_panel_controller.h"
#include "engine/scene/registry.h"
#include "engine/time/wall_clock.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"

namespace pan {

REGISTER_COMPONENT(SuperChefController, EventButton);

// The event and the period length are passed as lambdas, so the data controller's instance is
// looked up when they are called, not when this object is built.
SuperChefController::SuperChefController()
    : EventButton({.eventName = std::string(SPC_EVENT_NAME),
                   .hashKey = prefs::kSuperChefHash.Key(),
                   .doneKey = prefs::kSuperChefDone.Key(),
                   .shownKey = prefs::kHasShowSuperChef.Key(),
                   .firstTutorialKey = prefs::kSuperChefFirstTutorial.Key(),
                   .countdownStyle = EventCountdownStyle::Spaced,
                   .introCountdownStyle = EventCountdownStyle::Compact,
                   .event = []() -> const LiveEvent& { return *SuperChefDataController::instance; },
                   .periodLength = [] { return SuperChefDataController::instance->GetTimeForLimitEvent(); }}) {}

void SuperChefController::SetUp() {
  CheckDoneEvent();
  CheckUpdateRank();
}

void SuperChefController::AfterIntroduction(MainMenuController& /*menu*/) {
  eventBtn->SetSiblingIndex(introBtn->SiblingIndex());
  eventBtn->SetActive(true);
  CheckDoneEvent();
}

void SuperChefController::CheckUpdateRank() {
  DataSuperChefListName& board = *DataSuperChefListName::instance;
  // Names change nothing in play, so they leave the game's own random source alone.
  board.NameRivals(Random::Visual());
  board.CheckUpdateRank(WallClock::LocalNow().Day(), Random::Game());
}

bool SuperChefController::RewardEndEv() {
  if (prefs::kIsCollelctDoneEventSuperChef.Get() != 0) return false;
  // Set before the place is looked at, so a call that ends up showing nothing also uses up the one
  // payment.
  prefs::kIsCollelctDoneEventSuperChef.Set(1);
  const int place = prefs::kRankUser.Get();
  SuperChefEndReward reward = SuperChefEndRewardFor(
      place, ItemSuperChefDataController::instance->GetItemSuperChefData(SuperChefListFor(place)));
  if (reward.showsBoard) {
    OpenPackPanel();
    return true;
  }
  if (reward.IsEmpty()) return false;
  RewardPanelController::instance->Init({.unlimitEnergyTime = reward.minutes,
                                         .itemIds = std::move(reward.itemIds),
                                         .itemAmounts = std::move(reward.itemAmounts),
                                         .closeCallBack = [] {}});
  return true;
}

}  // namespace pan
