#include "events/super_chef/super_chef_controller.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "events/event_countdown.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "menu/home/main_menu_controller.h"
#include "services/analytics/api_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {

REGISTER_COMPONENT(SuperChefController, Component);

namespace {

constexpr double kTapGap = 0.5;
constexpr int kButtonSiblingPlace = 2;

double Now() { return TimeStamp::LocalNow(); }
SuperChefDataController& Settings() { return *SuperChefDataController::instance; }

bool IsWindowOpen() { return Settings().Window().IsOpenNow(); }

}  // namespace

void SuperChefController::Start() {
  packTimeStamp = prefs::kSuperChefHash.Get();
  CheckDoneEvent();
  CheckUpdateRank();
}

bool SuperChefController::CanDisplayPack() const { return IsWindowOpen() || !isDoneEvent; }

void SuperChefController::CheckDoneEvent() {
  if (CanDisplayPack()) return CalculateTimeAndDisplay();
  cnBtn->SetActive(false);
}

void SuperChefController::CalculateTimeAndDisplay() {
  if (prefs::kHasShowSuperChef.Get() == 1 && Now() >= prefs::kSuperChefHash.Get()) prefs::kSuperChefDone.Set(1);
  packTimeStamp = prefs::kSuperChefHash.Get();
  cnBtn->SetActive(Settings().GetActiveEvent() && prefs::kHasShowSuperChef.Get() == 1);
}

void SuperChefController::CheckUpdateRank() {
  DataSuperChefListName& board = *DataSuperChefListName::instance;
  // Names change nothing in play, so they leave the game's own random source alone.
  board.NameRivals(Random::Visual());
  board.CheckUpdateRank(WallClock::LocalNow().Day(), Random::Game());
}

void SuperChefController::Update() {
  if (!cnBtn->IsActiveSelf() && !cnBtn0->IsActiveSelf()) return;
  const double left = packTimeStamp - Now();
  if (left <= 0 || prefs::kSuperChefDone.Get() == 1) {
    cnBtn->SetActive(false);
    return;
  }
  if (cnBtn->IsActiveSelf()) cnCountdown->SetText(EventCountdown(left, EventCountdownStyle::Spaced));
  if (cnBtn0->IsActiveSelf()) cnCountdownFirstTime->SetText(EventCountdown(left, EventCountdownStyle::Compact));
}

void SuperChefController::OnClickOpenPanel() {
  const double now = Time::Now();
  if (clickTimeStamp >= 0 && now - clickTimeStamp < kTapGap) return;
  clickTimeStamp = now;
  OpenPackPanel();
}

void SuperChefController::OpenPackPanel() {
  APIController::instance->LogGameEventClick(std::string(SPC_EVENT_NAME));
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  Node& parent = menu && menu->cameraCanvas ? *menu->cameraCanvas : node.SceneRoot();
  go = panelTemplate.Instantiate(parent);
  AudioController::instance->PlaySfx(popUpClip);
}

bool SuperChefController::RewardEndEv() {
  if (prefs::kIsCollelctDoneEventSuperChef.Get() != 0) return false;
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

bool SuperChefController::CanShowIntro() const {
  const LevelId opening = Settings().GetLevelOpenEvent();
  return Settings().GetActiveEvent() && opening.IsPassed() && prefs::kHasShowSuperChef.Get() == 0 && IsWindowOpen();
}

void SuperChefController::ShowIntro(Node& overlayParent) {
  const int length = Settings().GetTimeForLimitEvent();
  prefs::kSuperChefHash.Set(static_cast<float>(Now() + length));
  packTimeStamp = prefs::kSuperChefHash.Get();
  cnCountdownFirstTime->SetText(EventCountdown(length, EventCountdownStyle::Compact));
  cnBtn0->SetActive(true);
  cnBtn->SetSiblingIndex(kButtonSiblingPlace);
  MenuTutorial::Open(overlayParent, {{.overlay = introOverlay,
                                      .target = [this]() -> Ref<Node> { return cnBtn0; },
                                      .action = [this] { OnIntroTapped(); }}});
}

void SuperChefController::OnIntroTapped() {
  prefs::kSuperChefFirstTutorial.Set(1);
  cnBtn0->SetActive(false);
  OpenPackPanel();
  prefs::kHasShowSuperChef.Set(1);
  cnBtn->SetActive(true);
  CheckDoneEvent();
}

}  // namespace pan
