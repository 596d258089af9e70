/*
 * Carries a panel from opening to removal. `Open` shows the body and registers the panel with
 * `UIController`; `Close` pops it at once, while `FinishClosing` destroys or hides it after the
 * style's delay. `state` guards both ends.
 */
#include "core/panels/ui_view.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"

namespace pan {

REGISTER_COMPONENT(UIView, Component);

namespace {

void HoldTaps(Node& node) {
  Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  if (!group) group = &node.Add<CanvasGroup>();
  group->HoldTaps(UIView::kOpeningHold, Clock::Real);
}

}  // namespace

void UIView::OnShow(Node& parent) {
  node.SetParent(parent);
  OnShow();
}

void UIView::Start() {
  OnStart();
  // `OnStart` or an earlier `OnShow` may have opened it already.
  if (style.opensItself && state == State::New) Open();
}

void UIView::Open() {
  // Otherwise a close still waiting out its delay would remove the reopened panel.
  removal.Stop();
  state = State::Open;
  Body().SetActive(true);
  HoldTaps(node);
  if (&Body() != &node) HoldTaps(Body());
  if (style.stacks) UIController::instance->PushUitoStack(*this);
  Play("Appear");
  AudioController::instance->PlaySfx(popUpClip);
  OnOpen();
}

bool UIView::Close() {
  // A panel never opened can still close if its body is active.
  if (IsClosing() || (!IsOpen() && !Body().IsActiveSelf())) return false;
  state = State::Closing;
  Play("Disappear");
  if (style.closeDelay > 0) {
    removal = After(
        style.closeDelay, [this] { FinishClosing(); }, style.clock);
  } else {
    FinishClosing();
  }
  // Taken first, because what follows may open the panel again with a new one.
  const auto callback = std::exchange(onCloseCallback, nullptr);
  UIController::instance->PopUiOutStack(*this);
  OnClose();
  if (callback) callback();
  return true;
}

void UIView::FinishClosing() {
  // The state stays `Closing`, so a further `Close` returns false.
  if (style.afterClose == AfterClose::Destroy) return node.Destroy();
  state = State::Closed;
  Body().SetActive(false);
}

void UIView::ShowUnderFingers(Node& part) {
  part.SetActive(true);
  HoldTaps(part);
}

int UIView::Layer() const {
  // Zero counts as unset: a body at 0 under a parent at 5 gives 5.
  for (Ref<Node> part = Body(); part; part = part->Parent()) {
    if (part->layer != 0) return part->layer;
  }
  return 0;
}

void UIView::Play(std::string_view clip) {
  if (!animator) animator = Body().Get<Animator>();
  if (animator) animator->Play(clip);
}

}  // namespace pan
