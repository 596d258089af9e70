/*
 * Shows what a won stage pays, in up to three stages. Deal comes first, because it keeps the
 * rewards and writes the texts that Reveal makes visible. Reveal also starts the delayed combo
 * count when there is a combo bonus, and ShowDoubled cuts that count short to show the final sum.
 */
#include "play/panels/end/reward_cards.h"

#include "core/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/rewards/combo_text_controller.h"

namespace pan {

REGISTER_COMPONENT(RewardCards, Component);

namespace {

constexpr double kComboDelay = 1.6;
constexpr float kCountSeconds = 1;
constexpr double kSparkDelay = 0.9;
/// From the gold's amount to where the doubled part floats up.
constexpr Vec2 kBonusOffset{0, 150};

}  // namespace

void RewardCards::Deal(const WinRewards& won, bool hasKey) {
  rewards = won;
  goldText->SetText(won.gold);
  gemText->SetText(won.rubies);
  comboGoldText->SetText(fmt::format("+{}", won.comboGold));
  if (hasKey) {
    skeletonAnimation->Play("start_2card");
  } else {
    skeletonAnimation->Play(won.rubies == 0 ? "start_1card" : "start_2card2");
  }
}

void RewardCards::Reveal() {
  goldText->node.SetActive(true);
  gemText->node.SetActive(true);
  if (rewards.comboGold == 0) return;
  comboPanel->node.SetActive(true);
  comboPanel->Play("WinCombo");
  StartRoutine(DoGoldTextAnimation());
}

Routine RewardCards::DoGoldTextAnimation() {
  co_await Wait(kComboDelay);
  AudioController::instance->PlaySfx(IncreaseGoldAudio);
  // With 200 gold and a combo of 50 the label runs from 200 to 250; the cast drops fractions so
  // that it shows whole coins.
  Tween::Value(*goldText, 0, rewards.comboGold, kCountSeconds,
               [this](float added) { goldText->SetText(rewards.gold + static_cast<int>(added)); });
}

void RewardCards::ShowDoubled(int goldBefore, int goldAfter) {
  // The routine may still be waiting to start the count, or the tween may be running. Both must
  // stop, or the count would overwrite the doubled amount.
  StopAllRoutines();
  Tween::Kill(*goldText);
  goldText->SetText(goldAfter);
  AudioController::instance->PlaySfx(IncreaseGoldAudio);
  // Doubling adds the old amount once more, so going from 250 to 500 floats up "+250".
  ComboTextController::Spawn(goldTextPrefab, goldText->node.WorldPosition() + kBonusOffset, node,
                             fmt::format("+{}", goldBefore));
  After(kSparkDelay, [this] { SparkEff->SetActive(true); });
}

}  // namespace pan
