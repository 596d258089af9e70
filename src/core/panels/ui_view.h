#pragma once

#include <functional>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;

/// What code and scene files may ask of any panel: to show it, where it is or under a parent, and to hide it.
class IBaseView {
 public:
  virtual void OnHide() = 0;
  virtual void OnShow() = 0;
  virtual void OnShow(Node& parent) = 0;

 protected:
  ~IBaseView() = default;
};

/// What becomes of a panel once it has closed.
enum class AfterClose { Destroy, Hide };

/// How one kind of panel opens and closes.
struct PanelStyle {
  /// Whether it opens when it starts. If not, its own code calls `Open`.
  bool opensItself = true;
  /// Whether it goes on the back stack, and so hides the menu's bars and closes on the back key.
  bool stacks = true;
  /// From "Disappear" until it is destroyed or hidden.
  double closeDelay = 0.3;
  Clock clock = Clock::Real;
  AfterClose afterClose = AfterClose::Destroy;
};

/// Base of every panel. As it stands it is a whole one, which opens when it starts and closes on `OnHide`:
///
///     class QuitPanel final : public UIView {
///      public:
///       QuitPanel() : UIView({.closeDelay = 0.2}) {}
///       void OnClickYes() { if (Close()) Leave(); }
///       HANDLERS(OnClickYes)
///     };
class UIView : public Component, public IBaseView {
 public:
  /// A panel may open under fingers that were aimed at what it covers: the last taps of a level as its clock runs
  /// out, or a button of the screen below. For this long after each opening, while it grows into sight, it takes none
  /// of them, nor a tap whose finger came down then. A tap aimed at the panel comes later, since the eye needs longer
  /// than this to find its target.
  static constexpr double kOpeningHold = 0.25;

  explicit UIView(PanelStyle style = {}) : style(style) {}

  /// What the close button and the back key call.
  void OnHide() override { Close(); }
  void OnShow() override { Open(); }
  void OnShow(Node& parent) override;

  /// From `Open` until `Close`.
  bool IsOpen() const { return state == State::Open; }
  /// While it is on its way out.
  bool IsClosing() const { return state == State::Closing; }

  /// The layer that it is drawn on: its body's, or that of the nearest node above the body that has one, since a
  /// panel's own node may leave its layer to the part that it shows.
  int Layer() const;

  /// Runs once, when the panel next closes.
  std::function<void()> onCloseCallback;

 protected:
  /// Shows the panel, pushes it and plays "Appear" and `popUpClip`. It calls off a close that is under way.
  void Open();
  /// Pops the panel, plays "Disappear", runs `OnClose` and the callback, and removes the panel after its delay.
  /// Returns false, having done nothing, when it is closing or closed already: that is how to ignore a double tap.
  bool Close();

  /// In place of `Start`; it runs before the panel opens itself.
  virtual void OnStart() {}
  /// At the end of each `Open`.
  virtual void OnOpen() {}
  /// Once for each opening, after the pop.
  virtual void OnClose() {}

  /// Plays a clip of the panel's animator.
  void Play(std::string_view clip);
  /// Shows a part that comes into sight after the panel has opened, with the same moment in which it takes no tap.
  static void ShowUnderFingers(Node& part);

  /// The part that is shown and hidden; by default the panel's own node.
  Ref<Node> body;
  /// By default that of the body.
  Ref<Animator> animator;
  Sound popUpClip{"ui/open"};
  FIELDS(body, animator, popUpClip)
  HANDLERS(OnHide)

 private:
  enum class State { New, Open, Closing, Closed };

  void Start() final;
  Node& Body() const { return body ? *body : node; }
  void FinishClosing();

  PanelStyle style;
  State state = State::New;
  Task removal;
};

}  // namespace pan
