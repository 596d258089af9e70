#include "tutorial/steps/step_tutorial.h"

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/registry.h"
#include "engine/ui/cover.h"
#include "play/customers/customer_controller.h"
#include "play/level/game_controller.h"
#include "stations/machine.h"
#include "tutorial/steps/step_panel.h"

namespace pan {

REGISTER_COMPONENT(StepTutorial, Component);

namespace {

/// The shield over the room is a target too, which may pass its taps to the button: the button is the one to name.
Ref<Node> ActingTargetIn(Node& panel) {
  for (const auto& component : panel.Components()) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    if (dynamic_cast<const Cover*>(target)) continue;
    if (target && target->ActsOnTap() && target->IsActiveAndEnabled()) return panel;
  }
  for (const Ref<Node>& child : panel.Children()) {
    if (!child->IsActive()) continue;
    if (const Ref<Node> found = ActingTargetIn(*child)) return found;
  }
  return nullptr;
}

}  // namespace

double StepTutorial::WaitOf(const TutorialStep& step) {
  if (step.measure) return step.measure();
  if (step.shortWithInstantCook && LevelDataController::instance->CheckItemActive(ItemId::kInstantCook)) {
    return lesson_wait::kInstantCook + step.then;
  }
  double seconds = step.wait + step.then;
  const int station = step.cooking ? step.cooking->id : step.cookingId;
  if (station) seconds += DataController::instance->GetMachineWorkTime(station, false);
  return seconds;
}

std::vector<TutorialStep> StepTutorial::SecondOrderSteps(const std::vector<Ref<Node>>& panels,
                                                         Ref<CustomerController> customer, double orderWait,
                                                         Ref<Machine> station, std::function<void()> serve) {
  constexpr double kStartWait = 0.2;
  constexpr double kPlatedMargin = 0.3;
  return {
      {.panel = PanelOf(panels, 0), .wait = orderWait, .prepare = [customer] { customer->node.SetActive(true); }},
      {.panel = PanelOf(panels, 1), .wait = kStartWait, .action = [station] { station->FillIngredent(); }},
      {.panel = PanelOf(panels, 2),
       .wait = kPlatedMargin,
       .cooking = station,
       .shortWithInstantCook = true,
       .action = std::move(serve)},
  };
}

void StepTutorial::Start() {
  steps = Steps();
  for (const TutorialStep& step : steps) {
    if (step.skip) continue;
    if (!step.panel) throw Error("a step of {} has no panel", node.name);
    if (step.dishIn && !tossTut) throw Error("a dish of {} can burn, and it has no tossTut", node.name);
    // Only while the game runs under a panel can a dish burn before its tap takes it out.
    if (!step.freeze && step.cooking && !step.dishIn) {
      throw Error("a step of {} lets its dish burn, and names no dishIn to throw it away", node.name);
    }
    // A step whose tap does nothing in the room only talks, whatever it lights.
    if (const Ref<StepPanel> panel = step.panel->Get<StepPanel>(); panel && !step.action) panel->Talk();
    step.panel->SetActive(false);
    if (step.focus) step.focus->SetActive(false);
  }
  // Each step's words lead to the next one's target ("Tap the bread to put a slice in the toaster"); its hand keeps off
  // it.
  for (size_t index = 0; index < steps.size(); ++index) {
    if (steps[index].skip) continue;
    const Ref<StepPanel> panel = steps[index].panel->Get<StepPanel>();
    size_t next = index + 1;
    while (next < steps.size() && steps[next].skip) ++next;
    if (!panel || next == steps.size()) continue;
    const Ref<StepPanel> nextPanel = steps[next].panel->Get<StepPanel>();
    if (nextPanel && nextPanel->target && nextPanel->target != panel->target) panel->LeadsTo(nextPanel->target);
  }
  if (tossTut) tossTut->SetActive(false);
  UIController::instance->CanBack = false;
  OnOpen();
  StartRoutine(Lead(0));
}

void StepTutorial::Update() {
  if (leading < 0 || burned >= 0) return;
  const TutorialStep& step = steps.at(leading);
  if (step.dishIn && step.dishIn->state == MachineStates::Burned) return OnBurned(leading);
  // The pause panel may open between panels; the wait's dimming and words would lie over it.
  if (step.focus && open < 0) step.focus->SetActive(UIController::instance->ListUI().empty());
}

Routine StepTutorial::Lead(int index) {
  while (index < StepCount() && steps[index].skip) ++index;
  if (index == StepCount()) {
    leading = -1;
    OnFinishTut();
    co_return;
  }
  leading = index;
  const TutorialStep& step = steps.at(index);
  if (step.prepare) step.prepare();
  if (step.focus) step.focus->SetActive(true);
  co_await Wait(WaitOf(step));
  if (step.focus) step.focus->SetActive(false);
  Show(*step.panel, step.freeze);
  open = index;
}

void StepTutorial::Show(Node& panel, bool freeze) {
  panel.SetActive(true);
  Time::SetScale(freeze ? 0 : 1);
  // Leaving the application opens the pause panel between panels only: here it would lie under the shield.
  GameController::instance->isShowAds = true;
}

void StepTutorial::Hide(Node& panel) {
  panel.SetActive(false);
  GameController::instance->isShowAds = false;
  Time::SetScale(1);
}

// The game stands still over the burned dish, so that nothing else burns and the customer keeps her patience.
void StepTutorial::OnBurned(int index) {
  StopAllRoutines();
  const TutorialStep& step = steps.at(index);
  if (step.focus) step.focus->SetActive(false);
  step.panel->SetActive(false);
  open = -1;
  burned = index;
  lastTossTap = -1;
  Show(*tossTut, /*freeze=*/true);
}

void StepTutorial::OnClickTossTut() {
  if (burned < 0) return;
  const double now = Time::Now(Clock::Real);
  if (lastTossTap < 0 || now - lastTossTap > lesson_wait::kDoubleTap) {
    lastTossTap = now;
    return;
  }
  const int redo = std::exchange(burned, -1) - 1;
  Hide(*tossTut);
  steps.at(redo + 1).dishIn->TossFood();
  StartRoutine(Lead(redo));
}

Ref<Node> StepTutorial::OpenButton() const {
  if (burned >= 0) return ActingTargetIn(*tossTut);
  if (open < 0) return nullptr;
  return ActingTargetIn(*steps.at(open).panel);
}

// The panel is only hidden: a lesson whose dish burns comes back to the steps that cook it.
void StepTutorial::Press(int index) {
  if (index != open || index < 0) return;
  const TutorialStep& step = steps.at(index);
  open = -1;
  ++tapped;
  Hide(*step.panel);
  if (step.action) step.action();
  StartRoutine(Lead(index + 1));
}

void StepTutorial::OnFinishTut() {
  Time::SetScale(1);
  GameController::instance->ManualStartGameLoop();
  node.Destroy();
}

}  // namespace pan
