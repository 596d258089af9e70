/*
 * Keeps the menu's energy display in step with the save. A routine redraws it at each wall-clock
 * second, and every redraw first credits the units that have come due, so the display itself
 * drives the recovery while it runs. The effects fly a piece to the icon and end in the same pop
 * and sound. `currentEnergy` is the amount last drawn, and a gain is measured against it.
 */
#include "progression/energy/energy_controller.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_flight.h"
#include "core/time/countdown_tick.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "progression/energy/energy_clock.h"
#include "progression/energy/energy_panel_controller.h"
#include "progression/widgets/countdown_text.h"

namespace pan {
namespace {

constexpr float kScatter = 1.5_wu;
constexpr float kLegSeconds = 0.5;

/// Where a thing on the menu's bars stands once they have slid back in, as they do while a closing panel's pieces fly.
Vec2 RestingPlace(const Node& node) {
  // The shift of each bar above the node is taken out of its world position: at height 9 under a
  // bar that is shifted by 3, it rests at 6. The walk starts at the parent, so an offset of the
  // node's own stays in.
  Vec2 place = node.WorldPosition();
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) place -= above->pose.offset;
  return place;
}

}  // namespace

REGISTER_COMPONENT(EnergyController, Component);

void EnergyController::Start() {
  MenuSignals& menu = UIController::instance->menu;
  menu.unlimitedEnergyComing.Connect(*this, [this] { buyEnergyBtn->SetActive(false); });
  menu.unlimitedEnergyGranted.Connect(*this, [this] { PlayUnlimitedEnergyEffect(); });
  menu.energyMaximumRaised.Connect(*this, [this] { SetTextEnergyCount(); });

  CreditEnergy();
  RestartCountdown();
}

void EnergyController::RestartCountdown() {
  // The old loop has to end first, or two of them would redraw side by side.
  countdown.Stop();
  countdown = StartRoutine(ReplenishEnergy());
}

Routine EnergyController::ReplenishEnergy() {
  while (true) {
    SetTextEnergyCount();
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void EnergyController::SetTextEnergyCount() {
  DataController& data = *DataController::instance;
  data.PeriodOf(Unlimited::Energy).Settle();
  const int unlimitedSeconds = data.GetUnlimitedEnergyTime();
  const bool isUnlimited = unlimitedSeconds > 0;
  // This may credit units, so it runs before the energy is read. The other way round, a new unit
  // would show one tick late.
  const int secondsToNext = AdvanceEnergyClock();
  currentEnergy = data.Energy();

  // `false` picks entry 0, the normal icon, and `true` entry 1, the unlimited one.
  energyIcon->picture = imageEneryIcons.at(isUnlimited);
  energyCount->SetText(currentEnergy);
  energyCount->node.SetActive(!isUnlimited);
  buyEnergyBtn->SetActive(currentEnergy == 0 && !isUnlimited);
  if (isUnlimited) {
    timeCountDown->SetText(CountdownText(unlimitedSeconds, CountdownStyle::Minutes));
  } else if (currentEnergy < DataController::MaxEnergy()) {
    timeCountDown->SetText(CountdownText(secondsToNext, CountdownStyle::Minutes));
  } else {
    timeCountDown->SetText(Tr("energy_full"));
  }
}

void EnergyController::IncreaseOneEnergy() {
  DataController::instance->IncreaseOneEnergy();
  SetTextEnergyCount();
}

void EnergyController::OpenBuyEnergyPanel() {
  // The panel keeps this callback for later, so it holds a `Ref` and checks that the display is
  // still there.
  energyPanelPrefab.Inspect<EnergyPanelController>().Spawn(*cameraCanvas, [self = Ref(this)] {
    if (self) self->PlayIncreaseEnergyEffect();
  });
  FindComponent<MainMenuController>()->tabIndex = MenuTab::kPopup;
}

void EnergyController::PlayIncreaseEnergyEffect() {
  // Taken before the redraw, which overwrites `currentEnergy`. With 2 shown and 5 in the save,
  // three pieces fly; without a gain, none.
  const int shownBefore = currentEnergy;
  SetTextEnergyCount();
  for (int unit = shownBefore; unit < currentEnergy; ++unit) {
    StartRoutine(FlyEnergy(energyProp.Instantiate(*cameraCanvas)));
  }
}

Routine EnergyController::FlyEnergy(Ref<Node> piece) {
  co_await IMove(piece, RestingPlace(energyIcon->node), 1);
  ShowLanding();
}

void EnergyController::PlayUnlimitedEnergyEffect(Ref<Node> parent) {
  buyEnergyBtn->SetActive(false);
  StartRoutine(FlyUnlimitedEnergy(unlimitedEnergyProp.Instantiate(parent ? *parent : *cameraCanvas)));
}

Routine EnergyController::FlyUnlimitedEnergy(Ref<Node> piece) {
  const Vec2 aside{Random::Game().Float(-kScatter, kScatter), Random::Game().Float(-kScatter, kScatter)};
  co_await Tween::Move(*piece, piece->position + aside, kLegSeconds).Eased(Ease::OutQuint);
  // The panel that it set out from may have closed and taken it along.
  if (piece) co_await Tween::MoveWorld(*piece, RestingPlace(energyIcon->node), kLegSeconds).Eased(Ease::InQuad);
  if (piece) piece->Destroy();
  // The countdown and the landing follow even if the piece was lost on the way, as the minutes are
  // already in the save.
  RestartCountdown();
  ShowLanding();
}

void EnergyController::ShowLanding() {
  energyIcon->node.Require<Animator>().Play("pop");
  AudioController::instance->PlaySfx(landingAudio);
}

}  // namespace pan
