/// The runner that every lesson scene's tutorial is built on.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace pan {

class CustomerController;
class Machine;

/// One panel of a lesson: the wait before it opens, and what its tap does.
struct TutorialStep {
  /// An inactive node of the scene, with one button over the thing to tap.
  Ref<Node> panel;
  /// Game seconds before the panel opens.
  double wait = 0;
  /// When set, its cooking time, with the player's tier, is added to `wait`.
  Ref<Machine> cooking;
  /// The same for a lesson that knows its station by id alone.
  int cookingId = 0;
  /// With the instant-cook booster on, 0.2 s is waited in place of `wait` and the cooking.
  bool shortWithInstantCook = false;
  /// Added to the wait whether or not the booster is on.
  double then = 0;
  /// When set, it measures the wait as the wait begins, in place of the fields above: for a wait that depends on
  /// what the kitchen is doing.
  std::function<double()> measure;
  /// Whether the game stands still while the panel is up.
  bool freeze = true;
  /// Shown during the wait, and hidden as the panel opens.
  Ref<Node> focus;
  /// As the wait begins: a second customer walks in, a tap area is switched off.
  std::function<void()> prepare;
  /// The operation in which the player's own tap on the target would end. Its result is not checked.
  std::function<void()> action;
  /// Passed over, wait and all: a step whose target this kitchen does not have, such as a topping.
  bool skip = false;
  /// The station whose dish this step's tap takes out. Should that dish burn first, during the wait or with the panel
  /// up, the player throws it away on the lesson's `tossTut` and the lesson goes back to the step before, which
  /// cooks another: a lesson always ends with a dish served.
  Ref<Machine> dishIn;
};

/// The waits that most lessons share, in game seconds.
namespace lesson_wait {
/// The customer walks in and orders before the first panel.
inline constexpr double kOrder = 1;
/// From one tap to the next panel.
inline constexpr double kStep = 0.25;
/// Two taps this close together, in real seconds, throw a burned dish away.
inline constexpr double kDoubleTap = 0.5;
/// A dish is taken a little after it is done.
inline constexpr double kCookMargin = 0.1;
/// What a cooking wait shrinks to with the instant-cook booster.
inline constexpr double kInstantCook = 0.2;
}  // namespace lesson_wait

/// Holds the level back and walks the player through it one panel at a time. Between panels the game runs for a
/// fixed wait of game time; while a panel is up the game stands still, unless the step says otherwise, and only the
/// panel's button answers. After the last tap the level loop starts and the tutorial is gone.
class StepTutorial : public Component {
 public:
  /// The handler of `tossTut`'s button: the second of two quick taps throws the burned dish away.
  void OnClickTossTut();
  HANDLERS(OnClickTossTut)

  /// Shown over a step's burned dish; needed by a lesson whose dish can burn.
  Ref<Node> tossTut;
  FIELDS(tossTut)

  /// The step whose burned dish `tossTut` is up for, or -1.
  int BurnedStep() const { return burned; }

  /// The index of the step whose panel is up, or -1.
  int OpenStep() const { return open; }
  /// What the open panel's hand points at, which its tap advances, or `tossTut`'s; none between panels.
  Ref<Node> OpenButton() const;
  int StepCount() const { return static_cast<int>(steps.size()); }
  /// The panels that have been tapped through.
  int PanelsTapped() const { return tapped; }

  /// Panel `index` of a scene's list, or none where the list is short, which the start reports.
  static Ref<Node> PanelOf(const std::vector<Ref<Node>>& panels, size_t index) {
    return index < panels.size() ? panels[index] : nullptr;
  }
  /// The game seconds that a step waits before its panel opens.
  static double WaitOf(const TutorialStep& step);

 protected:
  /// A lesson's second order: `customer` walks in and orders during `orderWait`, then `station`, which plates its dish
  /// by itself, is started, and `serve` hands the dish over once it is done. Panels: 0 order, 1 station, 2 dish.
  static std::vector<TutorialStep> SecondOrderSteps(const std::vector<Ref<Node>>& panels,
                                                    Ref<CustomerController> customer, double orderWait,
                                                    Ref<Machine> station, std::function<void()> serve);

  /// The table, read when the tutorial starts.
  virtual std::vector<TutorialStep> Steps() = 0;
  /// Before the first wait.
  virtual void OnOpen() {}
  /// The handler of step `index`'s button. A tap on a panel that is not up is ignored, so a step acts once.
  void Press(int index);
  /// After the last tap: starts the level and takes the tutorial away.
  virtual void OnFinishTut();

 private:
  void Start() override;
  void Update() override;
  /// After the level loop's own start, which locks the back key.
  int StartOrder() const override { return 10; }
  Routine Lead(int index);
  /// Shows `panel` and holds the game as `freeze` says; the pause panel stays shut meanwhile.
  static void Show(Node& panel, bool freeze);
  static void Hide(Node& panel);
  /// The dish of step `index` has burned: its wait or panel gives way to `tossTut`.
  void OnBurned(int index);

  std::vector<TutorialStep> steps;
  /// The step whose wait or panel is under way.
  int leading = -1;
  int open = -1;
  int burned = -1;
  int tapped = 0;
  double lastTossTap = -1;
};

}  // namespace pan
