/*
 * Runs the piggy bank in the menu: a button that ticks the countdown and renews the cycle, and the
 * buy panel, full-bank popup and introduction pages that it opens on the menu's canvas. Paying is
 * kept apart from showing: the buy panel gives the order desk a function that makes the grant, and
 * its click handler afterwards only plays the break of the pig. Panel and button count time off
 * the same saved cycle through PiggyBank::Account. The introduction freezes game time page by
 * page, so each page has to be closed before the next step is timed.
 */
#include "shop/piggy/piggy_bank_panels.h"

#include "core/audio/audio_controller.h"
#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/time/countdown_tick.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "menu/home/main_menu_controller.h"
#include "platform/purchase_button.h"
#include "play/play_prefs.h"
#include "services/analytics/api_controller.h"
#include "shop/order_desk.h"
#include "shop/piggy/piggy_bank.h"

namespace pan {

REGISTER_COMPONENT(PiggyBankPanelController, UIView);
REGISTER_COMPONENT(FullPiggyBankPanelController, UIView);
REGISTER_COMPONENT(PiggyBankBtnController, Component);

namespace {

constexpr float kBarWidth = 546;
constexpr float kBarHeight = 42;
constexpr Vec2 kPopupBar{275, 42};
constexpr double kTutorialGap = 0.2;

double Now() { return TimeStamp::LocalNow(); }
DataController& Data() { return *DataController::instance; }

MainMenuController* Menu() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  return menu ? menu.Get() : nullptr;
}

}  // namespace

// The buy panel.

void PiggyBankPanelController::OnStart() {
  DataController& data = Data();
  const int rubies = data.PbRuby();
  const int capacity = data.CurrentPbStorage();
  rubyStorageText->text = fmt::format("{}", rubies);
  rubyFullStorageText->text = fmt::format("{}", rubies);
  // With 360 of 600 rubies the bar is 0.6 * 546 = 327.6 wide, which is also the point where buying
  // becomes possible.
  storageProgress->SetSize({PiggyBank::Fill(rubies, capacity) * kBarWidth, kBarHeight});
  buyBtn->SetInteractable(PiggyBank::CanBuy(rubies, capacity));
  OrderDesk::Sell(*buyBtn, [this] {
    // The pay-out empties the bank before OnClickBuy runs, so the amount to show has to be noted
    // while the order is made.
    orderedRubies = Data().PbRuby();
    return PiggyBank::Order(Data());
  });
  // Account and not Refresh: opening the panel must not renew the cycle, which would drop the
  // rubies on offer.
  PiggyBank::Account(data, Now());
  StartRoutine(CountdownPbTime());
  minRuby->text = fmt::format("{}", PiggyBank::BuyThreshold(capacity));
  maxRuby->text = fmt::format("{}", capacity);
  backGround->SetActive(!data.IsFullPB());
  fullPiggyPanel->SetActive(data.IsFullPB());
  rewardLayer->SetActive(false);
  inforLayer->SetActive(false);
}

void PiggyBankPanelController::ShowTime(bool on) {
  timeLeftText->node.SetActive(on);
  timeleftFullText->node.SetActive(on);
}

// The check comes before the count, so a cycle that runs out shows "00:00:00" for one last tick
// and loses its clock on the next pass. The wait is in real time because the last introduction
// page lies over this panel with game time stopped.
Routine PiggyBankPanelController::CountdownPbTime() {
  for (;;) {
    DataController& data = Data();
    if (data.gameData.pbTimeDuration <= 0) {
      ShowTime(false);
      co_return;
    }
    PiggyBank::Account(data, Now());
    const std::string left = PiggyBank::Countdown(data.gameData.pbTimeDuration);
    timeLeftText->text = left;
    timeleftFullText->text = left;
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void PiggyBankPanelController::OnClickBuy() {
  // Zero or more means that a completion was already handled; a second one must not start the show
  // again.
  if (paidRubies >= 0) return;
  // The order desk has paid it all by now; the show, which the back key may cut short, only tells of it.
  paidRubies = orderedRubies;
  buyBtn->SetInteractable(false);
  // paidRubies is set before this delay, so a panel closed within it still counts as paid in
  // OnClose; ClaimReward then finds it closed and plays nothing.
  AfterReal(0.1, [this] { ClaimReward(); });
}

void PiggyBankPanelController::ClaimReward() {
  if (paidRubies < 0 || !IsOpen()) return;
  backGround->SetActive(false);
  fullPiggyPanel->SetActive(false);
  inforLayer->SetActive(false);
  storageProgress->Parent()->SetActive(false);
  buyBtn->node.SetActive(false);
  rewardLayer->SetActive(true);
  StartRoutine(DelayClaimReward());
}

// Takes about 5.8 seconds of game time up to Close: 1.5 for the pig's entry, 0.3 from the sound to
// the break, and 4 for the break itself.
Routine PiggyBankPanelController::DelayClaimReward() {
  pigAnimator->Play("jumpin", {.track = 1, .loop = false});
  co_await Wait(1.5);
  AudioController::instance->PlaySfx(break_piggybank);
  co_await Wait(0.3);
  pigAnimator->Play("break", {.track = 1, .loop = false});
  co_await Wait(4);
  if (MainMenuController* menu = Menu(); menu && paidRubies > 0) menu->IncreaseGem(node.WorldPosition(), paidRubies);
  // The pay-out has put a new cycle in place, so the button is brought in line; it stays hidden
  // while the new bank holds no rubies.
  if (const Ref<PiggyBankBtnController> button = FindComponent<PiggyBankBtnController>()) button->SetupData();
  Close();
}

void PiggyBankPanelController::OnClickInforBtn() { inforLayer->SetActive(true); }
void PiggyBankPanelController::OnHideInforLayer() { inforLayer->SetActive(false); }

void PiggyBankPanelController::OnClose() {
  Play("Disappear");
  // After a purchase the pay-out was the end of it; otherwise the menu takes up where it was.
  if (paidRubies < 0)
    After(
        0.2, [this] { HandBack(); }, Clock::Real);
}

void PiggyBankPanelController::HandBack() {
  MainMenuController* menu = Menu();
  if (!menu) return;
  // A popup opened under the introduction's frozen last page could not be reached.
  if (const Ref<PiggyBankBtnController> button = FindComponent<PiggyBankBtnController>();
      button && button->IsIntroducing())
    return;
  // A forced opening, or no passed level on record, resumes the menu's session. Otherwise the
  // daily reward follows, once ever and only while the state of level 1-6 is exactly 1; in the
  // remaining cases nothing opens.
  if (ForceOpen || !LevelDataController::instance->lastestPassedLevel) return menu->SetDisplayMenuSession();
  if (Data().GetLevelState(PiggyBank::kIntroLevel.chapter, PiggyBank::kIntroLevel.level) == 1 &&
      prefs::kFirstShowDailyReward.Get() == 0) {
    menu->DislayDailyReward();
    prefs::kFirstShowDailyReward.Set(1);
  }
}

// The full popup.

void FullPiggyBankPanelController::Init(Vec2 piggyIcon, std::function<void()> callback) {
  // PlayAnim reads both members, so they are set before it starts.
  PiggyIcon = piggyIcon;
  Callback = std::move(callback);
  StartRoutine(PlayAnim());
}

Routine FullPiggyBankPanelController::PlayAnim() {
  pigAnim->Play("jumpin_x", {.track = 1, .loop = false});
  co_await Wait(1.3);
  pigAnim->Play("suckindiamond_x", {.track = 1, .loop = false});
  co_await Wait(0.3);
  Node& bar = *progressImg;
  bar.Parent()->SetActive(true);
  const Vec2 from = bar.size;
  // The bar grows from its size in the template: one that starts 75 wide is 75 + (275 - 75) * 0.5
  // = 175 wide at t = 0.5.
  Tween::Value(bar, 0, 1, 2, [&bar, from](float t) { bar.SetSize(from + (kPopupBar - from) * t); })
      .Eased(Ease::OutQuint)
      .Keyed(fmt::format("PiggyIcon{}", Time::Now()));
  // Here t only counts repeats: steps of 0.05 up to 1.2 make about two dozen sounds, 0.04 seconds
  // apart. They last about one second, and the bar is hidden before its 2-second tween ends;
  // OutQuint has covered over 99 percent of the way by 1.3 seconds.
  for (float t = 0; t < 1.2f; t += 0.05f) {
    AudioController::instance->PlaySfx(IncreaseGoldAudio);
    co_await Wait(0.04);
  }
  co_await Wait(0.3);
  ConfettiBlast->SetActive(true);
  pigAnim->Play("jumpin_loop", {.track = 1, .loop = false});
  bar.Parent()->SetActive(false);
  co_await Wait(1);
  ConfettiBlast->SetActive(false);
  // The pig shrinks on its way to its button, which takes over from there.
  Tween::Scale(*pig, {0.3f, 0.3f}, 0.75f).Eased(Ease::OutQuint);
  const Vec2 target{PiggyIcon.x, PiggyIcon.y - 0.25f};
  // The shrinking above is not awaited, so both tweens run side by side for the same 0.75 seconds.
  co_await Tween::MoveWorld(*pig, target, 0.75f).Eased(Ease::OutQuint);
  // The callback opens the buy panel, so that panel is added before this popup goes.
  if (Callback) Callback();
  Close();
}

// The button.

void PiggyBankBtnController::Start() {
  SetupData();
  // ShowState and not SetupData: a change of data must not set off a renewal, which itself changes
  // data.
  Data().onDataChange.Connect(*this, [this] { ShowState(); });
}

void PiggyBankBtnController::SetupData() {
  // Looked up again on each call, since opening a panel, popup or page does nothing without a
  // menu.
  mainmenu = FindComponent<MainMenuController>();
  PiggyBank::Refresh(Data(), Now());
  ShowState();
}

void PiggyBankBtnController::ShowState() {
  DataController& data = Data();
  // Despite the name this tests level 1-5, and it also needs a stored ruby, so it turns false
  // again once the bank is emptied.
  isPassLevel16 =
      data.GetLevelState(PiggyBank::kOpeningLevel.chapter, PiggyBank::kOpeningLevel.level) > 0 && data.PbRuby() > 0;
  SetActiveIcon(PiggyBank::IsButtonShown(data));
  const int capacity = data.CurrentPbStorage();
  progressImg->SetValue(PiggyBank::Fill(data.PbRuby(), capacity));
  notify->SetActive(isPassLevel16 && PiggyBank::CanBuy(data.PbRuby(), capacity));
  // A full bank shows the clock in place of the bar. Update counts only while this clock is
  // active.
  timeText->SetActive(data.IsFullPB());
  timeLabel->text = PiggyBank::Countdown(data.gameData.pbTimeDuration);
  progressImg->node.SetActive(!data.IsFullPB());
}

void PiggyBankBtnController::SetActiveIcon(bool status) { piggyBankBtn->SetActive(status); }

void PiggyBankBtnController::Update() {
  // A shortcut for testers to see the full popup.
  if (Input::KeyWentDown(Key::B) && Data().IsTestUser()) ShowFullPiggyPanel();
  if (!timeText->IsActive() || Time::Now(Clock::Real) < nextTick) return;
  nextTick = Time::Now(Clock::Real) + CountdownTick::ToNextWallSecond();
  PiggyBank::Account(Data(), Now());
  timeLabel->text = PiggyBank::Countdown(Data().gameData.pbTimeDuration);
  // Either the cycle is renewed, or its one renewal is used up and ShowState hides the icon of the
  // full bank.
  if (Data().gameData.pbTimeDuration <= 0) SetupData();
}

bool PiggyBankBtnController::CanShowTutorial() {
  // isPassLevel16 is as old as the last ShowState, so the button must have been set up before this
  // is asked.
  return !Holds(Data().GetTutorialData(), PiggyBank::kIntroTutorial) && isPassLevel16;
}

bool PiggyBankBtnController::CanShowFullPiggyPanel() {
  if (prefs::kOpenFullPiggy.Get() != 0 || !Data().IsFullPB() || (mainmenu && mainmenu->isRewarding)) return false;
  // Asking uses up the cycle's one announcement: a second call gives false until Refresh clears
  // the mark, so a true result should be followed by ShowFullPiggyPanel.
  prefs::kOpenFullPiggy.Set(1);
  return true;
}

void PiggyBankBtnController::ShowFullPiggyPanel() {
  if (!mainmenu) return;
  const Ref<FullPiggyBankPanelController> popup =
      fullPiggyPanel.Instantiate<FullPiggyBankPanelController>(*mainmenu->cameraCanvas);
  // The popup plays for several seconds before it calls back, and the button may be gone by then,
  // hence the checked Ref instead of a bare this.
  popup->Init(piggyBankBtn->WorldPosition(), [self = Ref(this)] {
    if (self) self->OnClickPiggybankBtn();
  });
  mainmenu->tabIndex = MenuTab::kPopup;
}

void PiggyBankBtnController::OnClickPiggybankBtn() { OpenPanel(false); }
void PiggyBankBtnController::OnForceClickPiggyBankBtn() { OpenPanel(true); }

void PiggyBankBtnController::OpenPanel(bool forceOpen) {
  if (!mainmenu) return;
  // Levels count from 1 and templates from 0: level 5 takes entry 4. A level without a template
  // makes at() throw.
  const Template& panel = piggyBankPanelArray.at(Data().PbLevel() - 1);
  std::unique_ptr<Node> copy = panel.Copy();
  // Set on the copy before it joins the scene, so the panel has it from the start; HandBack reads
  // it on closing.
  copy->Require<PiggyBankPanelController>().ForceOpen = forceOpen;
  mainmenu->cameraCanvas->AddChild(std::move(copy));
  mainmenu->tabIndex = MenuTab::kPopup;
}

void PiggyBankBtnController::ShowTutorial(int index) {
  if (!mainmenu) return;
  tutorialGo = tutorialPanels.at(index).Instantiate(*mainmenu->cameraCanvas);
  // Each page has the same "Ok" button, and the index alone decides where it leads: 0 to the
  // second page, 1 to the bank, any other to the end.
  void (PiggyBankBtnController::*next)() = index == 0   ? &PiggyBankBtnController::OnClickIntrotutorial
                                           : index == 1 ? &PiggyBankBtnController::OnClickIntroTut2
                                                        : &PiggyBankBtnController::OnClickTurnOffTutorials;
  tutorialGo->At("Ok").Require<Button>().onClick.Connect(*this, [this, next] { (this->*next)(); });
  mainmenu->tabIndex = MenuTab::kPopup;
  // Only its button leads on: the back key would open the quit question over a frozen game.
  canBackBefore = std::exchange(UIController::instance->CanBack, false);
  // CloseTutorial undoes this and the back-key lock. A second page opened before the first is
  // closed would store the locked state as the one to restore.
  Time::SetScale(0);
}

bool PiggyBankBtnController::CloseTutorial() {
  // A second tap in the frame of the first reaches the page before it is gone, and would lead on twice.
  if (!tutorialGo || tutorialGo->IsDoomed()) return false;
  // Time has to run again before the click handlers call After, whose delays would stand still in
  // frozen game time.
  Time::SetScale(1);
  UIController::instance->CanBack = canBackBefore;
  tutorialGo->Destroy();
  return true;
}

void PiggyBankBtnController::ShowIntroTutorial() {
  // Set before the first page, so that a bank closed during the introduction does not hand back to
  // the menu.
  isIntroducing = true;
  ShowTutorial(0);
}

void PiggyBankBtnController::EndIntroduction() {
  isIntroducing = false;
  SetupData();
}

void PiggyBankBtnController::OnClickIntrotutorial() {
  if (!CloseTutorial()) return;
  // Reached only by the tap that closed the page; a repeated tap would otherwise queue another
  // second page.
  After(kTutorialGap, [this] { ShowTutorial(1); });
}

void PiggyBankBtnController::OnClickIntroTut2() {
  if (!CloseTutorial()) return;
  After(kTutorialGap, [this] {
    OnClickPiggybankBtn();
    After(kTutorialGap, [this] {
      // The last page explains the open bank. A player who closed it in the meantime has moved on, and the chain that
      // its closing ran may already show another panel, which a frozen page over it would leave dead.
      const Ref<PiggyBankPanelController> bank = FindComponent<PiggyBankPanelController>();
      if (bank && !bank->IsClosing()) {
        ShowTutorial(2);
      } else {
        // The introduction must end on this branch too, or the flag would stay set and later bank
        // panels would hand back to nothing.
        EndIntroduction();
      }
    });
  });
}

void PiggyBankBtnController::OnClickTurnOffTutorials() {
  if (!CloseTutorial()) return;
  // The bank from the second page may still be open below; with the flag cleared, closing it hands
  // back to the menu again.
  EndIntroduction();
}

}  // namespace pan
