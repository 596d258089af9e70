/*
 * Draws a ruby bonus for a won stage, counts it up on screen and moves it into the piggy bank.
 * DrawBonus must come first, as it sets the amount and the step that Play uses. Deposit takes the
 * bonus and leaves 0, so it may run early when the show is cut short, and a later call adds
 * nothing.
 */
#include "play/panels/end/piggy_bank_fill.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/play_prefs.h"

namespace pan {

REGISTER_COMPONENT(PiggyBankFill, Component);

namespace {

constexpr LevelId kOpeningLevel{1, 5};
/// How long a bank that has just filled up stays on offer.
constexpr int kFullBankSeconds = 2 * kSecondsPerHour;
/// About as many steps as the count takes.
constexpr int kCountSteps = 12;

constexpr double kJumpSeconds = 1.3;
constexpr double kInhaleSeconds = 0.4;
constexpr double kCountStepSeconds = 0.03;
constexpr double kCountedSeconds = 0.8;
constexpr double kFarewellSeconds = 0.7;

}  // namespace

void PiggyBankFill::DrawBonus() {
  const DataController& data = *DataController::instance;
  if (!kOpeningLevel.IsPassed() || data.IsFullPB()) return;
  // At level 1 this is 5 wins: a storage of 500 gives a base of 100, a step of 8 and a bonus near
  // 100.
  const int winsToFill = 2 * data.PbLevel() + 3;
  const int base = data.CurrentPbStorage() / winsToFill;
  // With a base of 0 the draw can be zero or negative, which Play and Deposit both ignore.
  bonus = base + Random::Game().Int(-1, base / 10 + 1);
  step = std::max(base / kCountSteps, 1);
}

Routine PiggyBankFill::Play() {
  if (bonus <= 0) co_return;
  node.SetActive(true);
  pigAnim->Play("jumpin_x");
  co_await Wait(kJumpSeconds);
  pigAnim->Play("suckindiamond_x");
  co_await Wait(kInhaleSeconds);
  co_await CountUp();
  co_await Wait(kCountedSeconds);
  Deposit();
  co_await Wait(kFarewellSeconds);
  node.SetActive(false);
}

Routine PiggyBankFill::CountUp() {
  // A bonus of 100 with a step of 8 shows 96 after twelve steps, then 100. A Deposit during the
  // count sets bonus to 0, which ends the loop.
  for (int shown = 0; shown < bonus;) {
    shown = std::min(shown + step, bonus);
    piggyGoldBonusTxt->SetText(fmt::format("+{}", shown));
    AudioController::instance->PlaySfx(IncreaseGoldAudio);
    co_await Wait(kCountStepSeconds);
  }
}

void PiggyBankFill::Deposit() {
  if (bonus <= 0) return;
  DataController& data = *DataController::instance;
  data.SetPbRuby(data.PbRuby() + std::exchange(bonus, 0));
  // A countdown that is already set is not restarted.
  if (!data.IsFullPB() || data.gameData.pbTimeDuration > 0) return;
  data.gameData.pbTimeDuration = kFullBankSeconds;
  data.gameData.pbTimeStamp = TimeStamp::LocalNow();
  prefs::kOpenFullPiggy.Set(0);
}

}  // namespace pan
