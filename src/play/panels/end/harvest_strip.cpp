/*
 * Shows the progress and lives of one harvest event on an end panel, with `kind` choosing whose
 * data is read. `ShowWin` and `ShowLoss` first draw the stored state through `Show` and then start
 * a delayed animation from it. Those animations change only what is displayed; the stored progress
 * and lives are left as they are.
 */
#include "play/panels/end/harvest_strip.h"

#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "events/harvest/harvest_data_controllers.h"

namespace pan {

REGISTER_COMPONENT(HarvestStrip, Component);

namespace {

constexpr double kFillDelay = 1;
constexpr float kFillPerSecond = 0.35f;
constexpr double kLifeFallDelay = 2;
constexpr double kDrainSeconds = 0.2;
constexpr float kDrainStep = 0.1f;

}  // namespace

Harvest& HarvestStrip::Data() const {
  if (kind == HarvestKind::Orange) return *OrangeHarvestDataController::instance;
  return *PumkinDataController::instance;
}

bool HarvestStrip::IsOn() const { return Data().doneEvent.Get() != 1 && Data().IsRunning() && Data().GetActiveEvent(); }

void HarvestStrip::ShowWin() {
  if (!IsOn()) return;
  Show();
  // `Show` has just refreshed `fillMax` if there is a span. Without a positive maximum there is
  // nothing to divide by, so the bar is not animated.
  if (fillMax > 0) StartRoutine(FillToNextTarget());
}

void HarvestStrip::ShowLoss() {
  if (!IsOn() || (kind == HarvestKind::Orange && !Data().CanDisplayPack())) return;
  Show();
  StartRoutine(LoseLife());
}

void HarvestStrip::React() {
  if (node.IsActive()) icon->Play("ObjectRotate");
}

void HarvestStrip::CheckCountLevelLose() {
  if (Data().doneEvent.Get() != 1 && Data().IsRunning()) Data().CheckCountLevelLose();
}

void HarvestStrip::Show() {
  node.SetActive(true);
  ShowLives(Data().lives.Get());
  CheckFillButton();
  CheckBoxRewardEnable();
}

void HarvestStrip::CheckFillButton() {
  const std::optional<Harvest::Span> span = Data().ProgressSpan();
  prgImg->node.SetActive(span.has_value());
  if (!span) return;
  fillNow = span->fillNow;
  fillMax = span->fillMax;
  prgImg->SetValue(static_cast<float>(fillNow) / fillMax);
  ShowCount(fillNow);
}

void HarvestStrip::CheckBoxRewardEnable() {
  // Only the box whose index equals `claimReward` is shown; an index past the last box hides them
  // all.
  for (int box = 0; box < std::ssize(imgBoxReward); ++box)
    imgBoxReward[box]->SetActive(box == Data().claimReward.Get());
}

void HarvestStrip::ShowCount(int count) { txtFill->SetText(fmt::format("{}/{}", count, fillMax)); }

// Skins are named by number, and the clamp keeps the name between "0" and the full count.
void HarvestStrip::ShowLives(int lives) { skeWater->SetSkin(std::to_string(std::clamp(lives, 0, Harvest::kLives))); }

Routine HarvestStrip::FillToNextTarget() {
  co_await Wait(kFillDelay);
  // The number steps at once and the bar catches up: from 3 of 10 the text reads "4/10" while the
  // bar takes about 0.3 seconds from 0.3 to 0.4.
  ShowCount(fillNow + 1);
  const float target = Clamp01(static_cast<float>(fillNow + 1) / fillMax);
  while (prgImg->Value() < target) {
    // Capped at the target, so the last frame lands on it and the loop ends.
    prgImg->SetValue(std::min<float>(prgImg->Value() + kFillPerSecond * Time::Delta(), target));
    co_await NextFrame();
  }
}

Routine HarvestStrip::LoseLife() {
  co_await Wait(kLifeFallDelay);
  // At most one below full, since a life has just gone. The result also picks the position below,
  // so `tfSkeWaterFail` needs an entry for each index from 1 to `kLives - 1`.
  const int lives = std::clamp(Data().lives.Get(), 0, Harvest::kLives - 1);
  if (lives == 0) {
    // With no lives left, the display goes back to full lives and the progress drains away
    // instead.
    ShowLives(Harvest::kLives);
    co_await Drain();
    co_return;
  }
  ShowLives(lives);
  skeWaterFail->SetWorldPosition(tfSkeWaterFail.at(lives)->WorldPosition());
  skeWaterFail->SetActive(true);
}

Routine HarvestStrip::Drain() {
  while (prgImg->Value() > 0) {
    // Falls in steps of a tenth, so a full bar takes about two seconds to empty and a half-full
    // one about one.
    prgImg->SetValue(prgImg->Value() - kDrainStep);
    co_await Wait(kDrainSeconds);
  }
  ShowCount(0);
}

}  // namespace pan
