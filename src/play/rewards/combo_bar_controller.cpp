/*
 * Keeps the combo count, pays for it and draws its countdown. SetCombo is the one place where the
 * count changes: it pays, restamps the time and redraws the pips, and Update calls it with 0 when
 * the run expires. SpawnComboEffect only draws, and takes the combo from its caller.
 */
#include "play/rewards/combo_bar_controller.h"

#include "core/audio/audio_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "play/level/game_controller.h"
#include "play/rewards/combo_text_controller.h"

namespace pan {

REGISTER_COMPONENT(ComboBarController, Component);

namespace {

constexpr double kBurstSeconds = 2.6;

}  // namespace

void ComboBarController::SetCombo(int value) {
  // Takes off one lap only: 6 becomes 1, and 8 becomes 3 and pays again. A value above 10 would
  // stay beyond the bonus table, where at() throws.
  combo = value > kLongestCombo ? value - kLongestCombo : value;
  if (combo >= kFirstPayingCombo) PayBonus();
  comboTimeStamp = Time::TicksNow();
  for (int pip = 0; pip < kLongestCombo; ++pip) comboLevels[pip]->SetActive(pip < combo);
  comboCountDown->fill = combo > 0 ? 1 : 0;
}

void ComboBarController::PayBonus() {
  AudioController::instance->PlaySfx(comboSoundSfx.at(combo - kFirstPayingCombo));
  GameController::instance->IncreaseGold(combosBonus.at(combo - kFirstPayingCombo), true);
  if (combo == kLongestCombo && !LevelDataController::instance->IsExtraJob) GameController::instance->OnDoCombo5();
  isTut = false;
}

void ComboBarController::Update() {
  // An expired run has combo 0, so SetCombo(0) is not repeated on each update.
  if (isTut || combo == 0) return;
  // In ticks: a dish served exactly three seconds after the last still counts.
  const Ticks elapsed = Time::TicksNow() - comboTimeStamp;
  const Ticks cooldown = Time::ToTicks(COMBO_COOLDOWN);
  if (elapsed > cooldown) {
    SetCombo(0);
  } else {
    // Halfway through the three seconds the bar is at 0.5.
    comboCountDown->fill = static_cast<float>(1 - static_cast<double>(elapsed) / static_cast<double>(cooldown));
  }
}

void ComboBarController::SpawnComboEffect(Vec2 spawnPos, int reached) const {
  // Keeps the rank within the tables: a combo of 4 gives rank 1 and the text "+10", while 2 or 6
  // draws nothing.
  if (reached < kFirstPayingCombo || reached > kLongestCombo) return;
  const int rank = reached - kFirstPayingCombo;
  const Ref<Node> burst = comboEffects[rank].Instantiate(*effectsParent);
  burst->SetWorldPosition(spawnPos);
  burst->DestroyAfter(kBurstSeconds);
  ComboTextController::Spawn(goldBonusEffect, spawnPos, *effectsParent, fmt::format("+{}", combosBonus[rank]));
}

}  // namespace pan
