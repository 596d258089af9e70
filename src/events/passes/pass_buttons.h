/// The main menu's buttons of the four reward passes. Each shows while the player's own period of its pass runs,
/// counts down to the period's end, lights its badge while a tier can be claimed, opens the pass's panel, and closes
/// the period when it is over. The four are one implementation; each member says how it differs in `PassButtonMember`.
#pragma once

#include <string>
#include <string_view>

#include "core/time/countdown_tick.h"
#include "engine/audio/sound.h"
#include "engine/data/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/time/date_time.h"
#include "events/event_countdown.h"
#include "events/passes/pass_keys.h"
#include "shop/offer_clock.h"

namespace pan {

class Label;
class MainMenuController;
class Pass;
class Slider;

namespace prefs {
/// The collect-heart tiers that its panel has recorded as reached.
inline const IntPref kCollectHeartLevelReward{"ch_level_reward"};
}  // namespace prefs

/// What one pass's button does otherwise than the others. Its stored keys are the pass's `PassKeys`.
struct PassButtonMember {
  PassId id;
  Pass& (*pass)();
  /// 1 once the period is over, for the shop and the menus.
  IntPref setActiveFalse;
  /// 1 while the pass may have raised the energy cap; null for one that keeps no such flag.
  const IntPref* energyRevert = nullptr;
  /// How the main button tells the time left; the intro's button is always compact.
  EventCountdownStyle countdownStyle = EventCountdownStyle::Spaced;
  /// The length of a player's period, from the intro.
  int period = 0;
  /// The points that the intro gives.
  int pointsAtIntro = 0;
  /// Whether the button also needs the period ahead and the pass's dates, besides its switch.
  bool needsPeriodAhead = false;
  /// Whether opening also logs a view of the pass.
  bool logsView = false;
  bool hasBadge = true;

  const PassKeys& Keys() const { return KeysOf(id); }
};

/// The members, in the order in which the menu introduces them.
const PassButtonMember& EventPassMember();
const PassButtonMember& ChristmasNightMember();
const PassButtonMember& EasterDayPassMember();
const PassButtonMember& CollectHeartMember();

/// A pass's button and its clock. It sits on an always-active node apart from its buttons, which it shows and hides.
class PassButton : public Component {
 public:
  /// The tier count that the badge's clearing counts on; the chest's status follows the last tier.
  static constexpr int kTierCount = 30;

  const PassButtonMember& Member() const { return member; }
  Pass& GetPass() const { return member.pass(); }

  /// The menu's button of that pass; none outside the menu.
  static Ref<PassButton> Find(PassId id);

  /// Shows or hides the button by the pass's dates, and brings it up to date.
  void CheckDoneEvent();
  /// Inside the pass's dates; outside them, unless the scene marks the pass done.
  bool CanDisplayPack() const;
  /// Ends a period whose end has passed, then shows the button if its period runs.
  void CalculateTimeAndDisplay();
  /// Lights the badge when a tier of either track can be claimed, or has been reached since the panel last opened.
  /// It never clears it.
  void CheckNoti();
  /// Clears the badge once nothing is left to claim.
  void CheckUnactiveNoti();
  void OnClickOpenPanel();
  void OpenPackPanel();
  /// Gives back the energy cap that the pass's reward may have raised.
  void CheckTimeEndEvent();

  /// The button that the intro shows, and the overlay that it puts over it.
  Ref<Node> FirstTimeButton() const { return btn0; }
  const Template& IntroOverlay() const { return tutOpenPrefab0; }
  Ref<Node> Button() const { return btn; }

  /// The menu's post-level chain: introduces the first pass whose intro is due, and says whether it did.
  static bool IntroduceDue(MainMenuController& menu);
  /// The tap through the intro: the pass counts as introduced, and its panel opens.
  void OnClickFirstTimeButton();

  HANDLERS(OnClickOpenPanel, OpenPackPanel, OnClickFirstTimeButton)

 protected:
  explicit PassButton(const PassButtonMember& member) : member(member) {}

  void Start() override;
  void Update() override;
  /// The player has tapped through the intro, and the button has taken over from the intro's.
  virtual void OnIntroduced() {}
  void ReadDates();
  /// The button on show, with its countdown.
  bool ShowsButton() const;

  // Named by each member's own fields.
  Template panelPrefabs;
  Ref<Node> btn;
  Ref<Node> btn0;
  Ref<Label> countdown;
  Ref<Label> countdownFirstTime;

 private:
  /// Begins the player's period and points at the intro's button, when the intro is due.
  bool Introduce(MainMenuController& menu);
  void RefreshCountdowns(double remaining);
  void EndPeriod();
  bool IsOpen(const IntPref& status, int tier) const;

  const PassButtonMember& member;
  Sound popUpClip{"ui/open"};
  Ref<Node> noti;
  Template tutOpenPrefab0;
  bool isDoneEvent = false;
  FIELDS(popUpClip, noti, tutOpenPrefab0, isDoneEvent)

  TapDebounce clicks;
  float packTimeStamp = 0;
  CountdownTick tick;
  DateTime timeStart;
  DateTime timeEnd;
  /// The end of a period gives the energy cap back at most once a visit of the menu.
  bool hasGivenBackEnergy = false;
};

/// The fields of a member's objects, by the names that its scene gives them, and any fields of its own after them.
#define PAN_PASS_BUTTON_FIELDS(prefix, ...)                                                                            \
  friend struct ::pan::Reflect;                                                                                        \
  template <class Visitor>                                                                                             \
  void VisitFields(Visitor& visit) {                                                                                   \
    ::pan::Reflect::VisitNamed(visit,                                                                                  \
                               #prefix "PanelPrefabs, " #prefix "Btn, " #prefix "Btn0, " #prefix "Countdown, " #prefix \
                                       "CountdownFirstTime" __VA_OPT__(", " #__VA_ARGS__),                             \
                               panelPrefabs, btn, btn0, countdown, countdownFirstTime __VA_OPT__(, ) __VA_ARGS__);     \
  }

class EventPassController final : public PassButton {
 public:
  EventPassController() : PassButton(EventPassMember()) {}
  /// Takes up a period that the intro has just begun.
  void UpdatePackTimeStamp() { CalculateTimeAndDisplay(); }

 private:
  PAN_PASS_BUTTON_FIELDS(ep)
};

class ChristmasNightController final : public PassButton {
 public:
  ChristmasNightController() : PassButton(ChristmasNightMember()) {}

 private:
  PAN_PASS_BUTTON_FIELDS(cn)
};

class EasterDayPassController final : public PassButton {
 public:
  EasterDayPassController() : PassButton(EasterDayPassMember()) {}

 private:
  PAN_PASS_BUTTON_FIELDS(cn)
};

/// The hearts' button also fills a bar with the hearts towards the next tier, shows the hearts just won, and says
/// whether the menu opens the panel by itself after a level. There is one at a time.
class CollectHeartController final : public PassButton, public SingleInstance<CollectHeartController> {
 public:
  CollectHeartController() : PassButton(CollectHeartMember()) {}

  static Ref<CollectHeartController> Instance() { return instance; }
  /// Whether a tier has been reached that the panel has not recorded, and no other popup goes first.
  bool CheckOpenAndReciveReward();
  Routine PlayanimCH();

  int fillMax = 0;
  int fillNow = 0;
  /// The first tier not yet reached, as of the last check.
  int check = 0;

 private:
  void Start() override;
  void OnIntroduced() override { DrawBarWhileRunning(); }
  void DrawBarWhileRunning();
  void DrawBar();

  Ref<Slider> prgImg;
  Ref<Label> txtFill;
  Ref<Label> txtCount;
  PAN_PASS_BUTTON_FIELDS(cn, prgImg, txtFill, txtCount)
};

}  // namespace pan
