/*
 * Runs a live event's menu button from stored preferences: whether the player was introduced, when
 * their own period ends and whether it is done. ShowIntro writes the period's end and leaves the
 * tap to Introduce, which marks the player as introduced. From then on CalculateTimeAndDisplay
 * decides whether the button shows, and Update counts down and hides it at zero. Start reads the
 * event's dates before SetUp, because the checks that SetUp makes depend on them.
 */
#include "events/event_button.h"

#include "core/audio/audio_controller.h"
#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "events/live_event.h"
#include "menu/home/main_menu_controller.h"
#include "services/analytics/api_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {

REGISTER_COMPONENT(EventButton, Component);

namespace {

/// Where the intro moves its button among the menu's buttons, so that it stands near the top.
constexpr int kIntroPlace = 2;

double LocalNow() { return TimeStamp::LocalNow(); }

}  // namespace

void EventButton::Start() {
  window = Event().Window();
  SetUp();
}

bool EventButton::CanDisplayPack() const { return window.IsOpenNow() || !isDoneEvent; }

void EventButton::CheckDoneEvent() {
  if (CanDisplayPack()) {
    CalculateTimeAndDisplay();
  } else {
    eventBtn->SetActive(false);
  }
}

void EventButton::CalculateTimeAndDisplay() {
  const bool isRunning = Shown().Get() == 1;
  // The stored end counts only in state 1: before the intro no period has been started, so an old
  // end must not mark the event as done.
  if (TimeStamp::Until(Hash().Get(), LocalNow()) <= 0 && isRunning) {
    Done().Set(1);
    if (kind.onTimeOver) kind.onTimeOver();
  }
  // Update counts from this copy, so a new stored end reaches the countdown only here or in
  // ShowIntro.
  packTimeStamp = Hash().Get();
  const bool hasBegun = LocalNow() > TimeStamp::ConvertToUnixTime(window.start);
  eventBtn->SetActive(Event().GetActiveEvent() && hasBegun && isRunning);
}

void EventButton::Update() {
  const double left = TimeStamp::Until(packTimeStamp, LocalNow());
  // Hides but never shows: once the button is gone, it takes CheckDoneEvent to bring it back.
  if (left <= 0 || Done().Get() == 1) {
    eventBtn->SetActive(false);
    return;
  }
  if (tick.Due(left)) ShowTimeLeft(left);
}

// Written while hidden too, as when a panel has sent the bars away, so that the button comes back on time.
void EventButton::ShowTimeLeft(double left) {
  if (eventCountdown) eventCountdown->SetText(EventCountdown(left, kind.countdownStyle));
  if (introCountdown) introCountdown->SetText(EventCountdown(left, kind.introCountdownStyle));
}

void EventButton::OnClickOpenPanel() {
  if (clicks.Accept()) OpenPackPanel();
}

Ref<Node> EventButton::OpenPackPanel() {
  // Logged before the menu is looked up, and also for openings that code asks for, such as the one
  // in Introduce.
  APIController::instance->LogGameEventClick(kind.eventName);
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (!menu) return nullptr;
  const Ref<Node> panel = menu->OpenPopup(panelPrefab);
  AudioController::instance->PlaySfx(popUpClip);
  return panel;
}

void EventButton::PlayAnimNoti() {
  if (btnAnim) btnAnim->Play("OHBtnAnim");
}

void EventButton::ShowBadge(bool shown) {
  if (noti) noti->SetActive(shown);
  if (shown) PlayAnimNoti();
}

bool EventButton::IsIntroDue() const {
  const LiveEvent& event = Event();
  // Its button is on the bars, which a panel sends away: the intro waits for the next pass of the chain.
  return event.GetActiveEvent() && event.GetLevelOpenEvent().IsPassed() && Shown().Get() == 0 &&
         window.Contains(WallClock::LocalNow()) && MenuTutorial::IsMenuClear();
}

void EventButton::ShowIntro(MainMenuController& menu) {
  // The period starts with the intro, not with its tap: of 172800 seconds, a tap one hour later
  // leaves 47 hours.
  Hash().Set(TimeStamp::ToStoredEnd(LocalNow() + kind.periodLength()));
  packTimeStamp = Hash().Get();
  introBtn->SetActive(true);
  introBtn->SetSiblingIndex(kIntroPlace);
  ShowTimeLeft(TimeStamp::Until(packTimeStamp, LocalNow()));
  const Ref<EventButton> self(this);
  const Ref<MainMenuController> hub(&menu);
  MenuTutorial::Open(*menu.cameraCanvas, {{.overlay = tutOpenPrefab0,
                                           .target = [self] { return self ? self->introBtn : Ref<Node>(); },
                                           .action =
                                               [self, hub] {
                                                 if (self && hub) self->Introduce(*hub);
                                               }}});
}

void EventButton::Introduce(MainMenuController& menu) {
  // Must come before OpenPackPanel, since a panel may read this key as it starts to choose its
  // first page.
  IntPref(kind.firstTutorialKey).Set(1);
  introBtn->SetActive(false);
  OpenPackPanel();
  // The event's own button is not shown here; that waits for the next CheckDoneEvent, such as the
  // one a harvest panel makes as it closes.
  Shown().Set(1);
  AfterIntroduction(menu);
}

}  // namespace pan
