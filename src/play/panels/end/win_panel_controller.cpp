/*
 * Runs the win panel from its first display to the save. Init counts the win in the profile, fills
 * the parts and starts DelayAnimation, which plays the piggy bank, reveals the amounts, shows the
 * buttons and ends in Commit. Continuing, hiding the panel or quitting can reach Commit sooner,
 * and isCommitted lets only the first call record anything. The video's gold joins collectedGold,
 * and is saved at once only if the commit has already happened.
 */
#include "play/panels/end/win_panel_controller.h"

#include "core/player/data_controller.h"
#include "core/player/event_data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/saturating.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "menu/map/chest_progress.h"
#include "play/level/game_controller.h"
#include "play/panels/end/certificate_book.h"
#include "play/panels/end/event_gains.h"
#include "play/panels/end/harvest_strip.h"
#include "play/panels/end/piggy_bank_fill.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(WinPanelController, EndPanel);
REGISTER_COMPONENT(EventWinPanelController, WinPanelController);

namespace {

constexpr double kDealSeconds = 1;
constexpr double kFrameSeconds = 0.15;
constexpr double kAmountsSeconds = 0.1;
const std::string kAdPlacement = "WinPanel";

GameController& Game() { return *GameController::instance; }

}  // namespace

void WinPanelController::Init(const WinRewards& rewards, const LevelStatistics& statistics) {
  // The flag also tells OnApplicationQuit that there is a win to record.
  if (std::exchange(isWin, true)) return;
  // The sum stops at the limit instead of overflowing.
  levelGold = SaturatingAdd(rewards.gold, rewards.comboGold);
  ProfileData& profile = DataController::instance->gameData.profileDatas;
  profile.totalWin += 1;
  profile.totalCombo += statistics.combos;
  profile.totalLike += statistics.likes;
  profile.totalServeFood += statistics.dishes;

  Open();
  if (HasCertificate()) Part<CertificateBook>().Enter(Game().stage.id.chapter, statistics);
  Part<StatisticsRow>().node.SetActive(HasCertificate());
  Part<StatisticsRow>().Show(statistics);
  Part<RewardCards>().Deal(rewards, EarnsKey());
  // The bonus is drawn here and not in Play, so that Commit can deposit it even if the player
  // leaves before the pig appears.
  Part<PiggyBankFill>().DrawBonus();
  x2CoinText->SetText(fmt::format("+{}", rewards.gold + rewards.comboGold));
  ShowStars();
  ShowEvents(statistics);
  StartRoutine(DelayAnimation());
}

// This one test decides whether the book is entered, whether the statistics row shows and how
// DelayAnimation ends. Its answer must not change during the show, or Collect could run on a book
// that was never entered.
bool WinPanelController::HasCertificate() const { return !isEvent && !LevelDataController::instance->IsExtraJob; }

bool WinPanelController::EarnsKey() const {
  const Stage& stage = Game().stage;
  // Commit sets this state to 1, so a later win on the same event level earns no key.
  if (isEvent) return EventDataController::instance->GetLevelState(stage.id.chapter, stage.id.level) == 0;
  // The stage holds its stars from before this win: with 1 star and the key set at 2, this win
  // earns it.
  return Game().levelData.key == stage.stars + 1;
}

void WinPanelController::ShowStars() {
  // A first win has 0 stars and shows skin "1". Winning a level that already has them all would
  // count one too many, so the clamp keeps the last skin.
  stars->SetSkin(isEvent ? "event" : std::to_string(std::clamp(Game().stage.stars + 1, 1, kStagesPerLevel)));
}

void WinPanelController::ShowEvents(const LevelStatistics& statistics) {
  Part<EventGains>().Show(Game().stage.stars == 0, statistics.dishes);
  for (const Ref<HarvestStrip>& harvest : Harvests()) harvest->ShowWin();
  // With a certificate the gains react when the book signals an arrival. Without one,
  // DelayAnimation calls ReactToGain itself.
  Part<CertificateBook>().onArrival.Connect(*this, [this] { ReactToGain(); });
}

void WinPanelController::ReactToGain() {
  Part<EventGains>().React();
  for (const Ref<HarvestStrip>& harvest : Harvests()) harvest->React();
}

Routine WinPanelController::DelayAnimation() {
  co_await Wait(kDealSeconds);
  co_await Part<PiggyBankFill>().Play();
  endPanelFrame->SetActive(true);
  co_await Wait(kFrameSeconds);
  Part<RewardCards>().Reveal();
  // The buttons appear before the commit, so the player can continue or start the video while the
  // rest of the show still runs.
  co_await Wait(kAmountsSeconds);
  ShowButtons();
  if (HasCertificate()) {
    co_await Part<CertificateBook>().Collect();
  } else {
    ReactToGain();
  }
  Commit();
}

void WinPanelController::ShowButtons() {
  const bool offersVideo = AdsController::instance->IsRewardVideoAdsReady();
  if (offersVideo) APIController::instance->LogEventShowAds(adsName);
  videoRewardBtn->node.SetActive(offersVideo);
  // The earnings count up as the level's last taps may still be coming.
  ShowUnderFingers(*buttons);
}

void WinPanelController::Commit() {
  if (std::exchange(isCommitted, true)) return;
  DataController& data = *DataController::instance;
  const auto [chapter, level] = Game().stage.id;
  // The deposit comes before SaveData below, so the rubies go into the same save as the star.
  Part<PiggyBankFill>().Deposit();
  if (isEvent) {
    EventDataController::instance->SetLevelState(chapter, level, 1);
    LevelDataController::instance->lastestPassedLevel = LevelDataController::instance->currentLevel;
  } else {
    if (EarnsKey()) prefs::kLevelGetKey.Set(fmt::format("{}_{}", chapter, level));
    data.SetLevelState(Game().levelData, chapter, level);
    LevelDataController::instance->KeepEarnings(chapter);
  }
  data.SaveData(true);
}

void WinPanelController::OnClickShowRewardedVideo() {
  if (isLeaving) return;
  // The video can outlast the panel, so the callback tests its Ref before it pays.
  const auto onEarned = [self = Ref(this)] {
    if (self) self->OnEarnReward();
  };
  AdsController::instance->ShowVideoReward(onEarned, {}, kAdPlacement);
  AdsController::instance->ResetTimeStamp();
  videoRewardBtn->SetInteractable(false);
}

void WinPanelController::OnEarnReward() {
  // The claim is marked before anything is paid, so a repeated callback cannot add the gold twice.
  if (std::exchange(isClaimX2, true)) return;
  APIController::instance->LogEventViewAds(adsName);
  if (!isEvent) {
    LevelDataController& levels = *LevelDataController::instance;
    // Before the commit it is enough to raise this sum, since Commit calls KeepEarnings later.
    levels.collectedGold = SaturatingAdd(levels.collectedGold, levelGold);
    // Once the star is recorded the earnings wait in the save, and the second half joins them there.
    if (isCommitted) {
      levels.KeepEarnings(Game().stage.id.chapter);
      DataController::instance->SaveData(true);
    }
  }
  // Counted after the gold is saved, so that a kill between the two writes never spends the video on nothing.
  AdsController::instance->OnWatchAdsCompleted(adsName);
  videoRewardBtn->node.SetActive(false);
  buttons->Require<Animator>().Play("FadeIn");
  Part<RewardCards>().ShowDoubled(levelGold, SaturatingAdd(levelGold, levelGold));
}

void WinPanelController::OnClickContinue() {
  if (std::exchange(isLeaving, true)) return;
  // Leaving may cut the show short, so the win is recorded before the scene changes.
  Commit();
  Game().LogFirstWinQBX();
  LeaveForMenu(kAdPlacement);
}

void WinPanelController::OnHide() {
  if (Close()) OnClickContinue();
}

void WinPanelController::OnApplicationQuit() {
  if (!isWin) return;
  Commit();
  // The flush also runs when an earlier Commit has already recorded the win.
  DataController::instance->FlushSave();
}

}  // namespace pan
