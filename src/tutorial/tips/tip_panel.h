/// The panels that tips open: they hold the game while they explain, light up what they are about, and close on a tap.
/// Some do what the tap stands for.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/data/text.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/hand_beside.h"
#include "tutorial/tips/game_event.h"

namespace pan {

class Label;

enum class TipClose {
  /// Any tap on its button.
  Tap,
  /// Two taps on its button within half a second of real time.
  DoubleTap,
  /// Deaf for a second, then a tap; it goes by itself after three, also while the game is frozen.
  Timed,
};

enum class TipAction { None, ServeWater, TossFood, Play };

/// Where the light falls when the panel opens.
enum class TipLight {
  /// On the cue's place, which is in the world.
  OnCue,
  /// Where the template puts it, and on the cue's place with the second page.
  OnCueAtSecondPage,
  /// On the level detail panel's Play button, once the panel has settled.
  OnPlayButton,
};

struct TipPanelStyle {
  /// The back key is off while the panel is open.
  bool takesBackKey = true;
  bool holdsGame = true;
  TipLight light = TipLight::OnCue;
  TipClose close = TipClose::Tap;
  TipAction action = TipAction::None;
  /// Whether it fades the kitchen's board out while it is open.
  bool hidesBoard = false;
  /// Made on the main menu's camera canvas rather than over the scene.
  bool inMenu = false;
};

/// The common part of the tip panels.
class TipPanel : public Component {
 public:
  /// Makes the panel of that template for the cue; its `Init` runs before this returns, its start after.
  static Ref<TipPanel> Spawn(const Template& panel, const TipCue& cue);

  void OnClick();
  /// A tap on the cover, beside the panel's button: as `OnClick`, and the tap that closes a panel with nothing of its
  /// own to do goes on to what lies under it, so that a tap on what the hint points at, or on Pause, also acts. Over
  /// another hint it goes no further.
  void OnCoverTap();
  HANDLERS(OnClick, OnCoverTap)

  bool IsClosing() const { return closing; }
  int Page() const { return page; }

  Sound popUpClip;
  /// The light: it goes where the panel points.
  Ref<Node> mask;
  /// What goes with the light: the hand, and the button when the tap must be on the light.
  Ref<Node> focusBtn;
  /// The words, which keep to the other half of the screen from the light.
  Ref<Node> card;
  Ref<Label> tutorialMessage;
  /// The messages in order; a tap turns to the next until the last.
  std::vector<Text> pages;
  /// Shown once the light is in place.
  std::vector<Ref<Node>> children;
  /// The kitchen's board, which the panel may hide.
  std::string boardName = "CanvasWorld";
  FIELDS(popUpClip, mask, focusBtn, card, tutorialMessage, pages, children, boardName)

 protected:
  explicit TipPanel(TipPanelStyle style) : style(style) {}

 private:
  void Init(const TipCue& cue);
  /// The back key's answer on a hint that it cannot close: the card jumps and a refusal sounds.
  void Insist();
  void Start() override;
  void OnDestroy() override;
  Routine PointAtPlayButton();
  Routine ServeWater();
  void ShowPage();
  void PlaceLight(Vec2 worldPosition);
  void PlaceCard(Vec2 light);
  void Close();
  void GiveBackTheBackKey();
  void Act();
  void Dismiss();
  /// Goes at once, and hands a tap at that point of the world to what lies under the panel.
  void PassOn(Vec2 tapped);

  TipPanelStyle style;
  TipCue cue;
  int page = 0;
  double lastTap = -1;
  bool canClose = true;
  bool closing = false;
  Ref<Node> board;
  float boardAlpha = 1;
  /// The hand within `focusBtn`, which points at the light from beside it.
  Ref<Node> hand;
  HandBeside beside;
};

class FoodTutorialPanel : public TipPanel {
 protected:
  using TipPanel::TipPanel;
};

/// Points at the dish in the bubble.
class CommonFoodTutorialPanel final : public FoodTutorialPanel {
 public:
  CommonFoodTutorialPanel() : FoodTutorialPanel(TipPanelStyle{}) {}
};

/// Points at the water, and its tap pours a glass as a tap on the coolers would.
class WaterFoodTutorialPanel final : public FoodTutorialPanel {
 public:
  WaterFoodTutorialPanel() : FoodTutorialPanel({.takesBackKey = false, .action = TipAction::ServeWater}) {}
};

/// States the level's rule or limit.
class ConditionTutorialPanelController final : public TipPanel {
 public:
  ConditionTutorialPanelController() : TipPanel(TipPanelStyle{}) {}
};

/// Shows where a rule was broken.
class ConditionViolatePanelController final : public TipPanel {
 public:
  ConditionViolatePanelController() : TipPanel({.close = TipClose::Timed, .hidesBoard = true}) {}
};

/// Shows that a double tap throws a burned dish away, and does it.
class FoodTossTutorialPanel final : public TipPanel {
 public:
  FoodTossTutorialPanel()
      : TipPanel({.takesBackKey = false, .close = TipClose::DoubleTap, .action = TipAction::TossFood}) {}
};

/// Two pages: the goal of hearts, then the customer's heart.
class HeartTutorialPanel final : public TipPanel {
 public:
  HeartTutorialPanel() : TipPanel({.light = TipLight::OnCueAtSecondPage}) {}
};

/// Points at the Play button of the level detail panel, and its tap plays.
class PlayBtnTutorialPanel final : public TipPanel {
 public:
  PlayBtnTutorialPanel()
      : TipPanel({.holdsGame = false, .light = TipLight::OnPlayButton, .action = TipAction::Play, .inMenu = true}) {}
};

}  // namespace pan
