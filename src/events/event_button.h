/// A live event's button on the main menu. The player first meets the event through its intro button, which a menu
/// tutorial points at; from that tap on, the event's own button shows while the event is on, with the time left of the
/// player's own period, and opens the event's panel. Each event says how it differs in an `EventButtonKind`.
#pragma once

#include <functional>
#include <string>

#include "core/time/countdown_tick.h"
#include "core/time/tool_helper.h"
#include "engine/audio/sound.h"
#include "engine/data/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "events/event_countdown.h"
#include "shop/offer_clock.h"

namespace pan {

class Label;
class LiveEvent;
class MainMenuController;

/// What tells one event's button from another's.
struct EventButtonKind {
  /// The name under which analytics count its taps.
  std::string eventName;
  /// The end of the player's own period, a local time stamp.
  std::string hashKey;
  /// 1 once the event is over for the player.
  std::string doneKey;
  /// 1 from the tap on the intro button on.
  std::string shownKey;
  /// Set to 1 by that tap, so that the panel walks the player through its first opening.
  std::string firstTutorialKey;
  /// How the button, and the intro button where it has a label, write the time left.
  EventCountdownStyle countdownStyle = EventCountdownStyle::Colon;
  EventCountdownStyle introCountdownStyle = EventCountdownStyle::Colon;
  /// The keeper of the event's content. The show rule is its `GetActiveEvent`, a start that lies behind, and an
  /// introduced player.
  std::function<const LiveEvent&()> event;
  /// The length of the player's period, from the intro on.
  std::function<double()> periodLength;
  /// When the player's period is found to be over, besides the done key.
  std::function<void()> onTimeOver;
};

class EventButton : public Component {
 public:
  const EventButtonKind& Kind() const { return kind; }
  IntPref Shown() const { return IntPref(kind.shownKey); }
  IntPref Done() const { return IntPref(kind.doneKey); }
  FloatPref Hash() const { return FloatPref(kind.hashKey); }

  /// Inside the event's dates, or else while the scene does not mark the event as done.
  bool CanDisplayPack() const;
  /// Hides the button outside the dates, and otherwise brings it up to date.
  void CheckDoneEvent();
  /// Ends the player's period once it is over, and shows the button while the event runs for the player.
  void CalculateTimeAndDisplay();
  /// Ignores a tap within half a second of the last one taken.
  void OnClickOpenPanel();
  /// Makes the event's panel on the menu, with its sound. Empty without a menu.
  Ref<Node> OpenPackPanel();
  void PlayAnimNoti();

  /// Switched on, its level passed, the player not yet introduced, and today inside its dates.
  bool IsIntroDue() const;
  /// Starts the player's period, shows the intro button and points at it; the tap introduces the player.
  void ShowIntro(MainMenuController& menu);
  /// The badge that says that something waits in the panel; the button wiggles as it lights.
  void ShowBadge(bool shown);

  HANDLERS(OnClickOpenPanel, PlayAnimNoti)

 protected:
  explicit EventButton(EventButtonKind kind) : kind(std::move(kind)) {}

  const LiveEvent& Event() const { return kind.event(); }
  const DateWindow& Window() const { return window; }
  /// As the menu starts, once the dates are read.
  virtual void SetUp() { CheckDoneEvent(); }
  /// At the end of the intro's tap, once the panel is on its way.
  virtual void AfterIntroduction(MainMenuController& /*menu*/) {}

  Template panelPrefab;
  Sound popUpClip{"ui/open"};
  /// The button, and its label of the time left.
  Ref<Node> eventBtn;
  Ref<Label> eventCountdown;
  /// Shown by the intro only. Its label is optional.
  Ref<Node> introBtn;
  Ref<Label> introCountdown;
  /// The menu tutorial's page that points at the intro button.
  Template tutOpenPrefab0;
  /// Optional: the badge, and the button's animator with "OHBtnIdle" and "OHBtnAnim".
  Ref<Node> noti;
  Ref<Animator> btnAnim;
  /// Keeps the button on show outside the dates while false.
  bool isDoneEvent = false;
  FIELDS(panelPrefab, popUpClip, eventBtn, eventCountdown, introBtn, introCountdown, tutOpenPrefab0, noti, btnAnim,
         isDoneEvent)

 private:
  void Start() override;
  void Update() override;
  void Introduce(MainMenuController& menu);
  void ShowTimeLeft(double left);

  EventButtonKind kind;
  DateWindow window;
  float packTimeStamp = 0;
  CountdownTick tick;
  TapDebounce clicks;
};

}  // namespace pan
