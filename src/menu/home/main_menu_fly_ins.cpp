/// The pieces that fly from a reward to its place in the bars.
#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "menu/home/main_menu_controller.h"

namespace pan {
namespace {

// Throws copies of a prop from a reward's position to an icon in the bars. The public methods
// differ only in the FlyIn they fill in; Fly then starts one FlyPiece routine for each piece, so
// that the pieces overlap in the air. Except for energy, nothing here changes a balance: callers
// do that themselves, and OnDataChange hands the new totals to the two counters.
constexpr int kHandful = 5;
constexpr int kMostRubies = 10;

}  // namespace

/// Each piece bursts out to a random point nearby, and is then drawn to the icon.
struct MainMenuController::FlyIn {
  Template prop;
  Ref<Node> icon;
  std::string tweenKey;
  int pieces = kHandful;
  /// The wait after each piece; 0 is one frame.
  double spacing = 0;
  float spread = 1_wu;
  float burstSeconds = 0.75;
  float homingSeconds = 0.45;
  /// What happens as each piece lands.
  Sound sound;
  // Points at a counter owned by the controller; null, as for items and event pieces, leaves both
  // counters alone.
  CurrencyCounter* pulses = nullptr;
  bool paysEnergy = false;
};

void MainMenuController::IncreaseCoin(Vec2 spawnPos, int /*totalGold*/) {
  // The amount of gold has no effect on the show: kHandful pieces fly, whether the reward is 10 or
  // 1000.
  StartRoutine(Fly({.prop = coinProp,
                    .icon = coinIcon,
                    .tweenKey = "coin",
                    .spacing = 0.06,
                    .spread = 1.5_wu,
                    .homingSeconds = 0.25,
                    .sound = coinIncreaseAudio,
                    .pulses = &goldCounter},
                   spawnPos));
}

void MainMenuController::IncreaseGem(Vec2 spawnPos, int totalGem) {
  // One piece stands for one ruby up to the cap: 3 rubies throw 3 pieces, 25 throw 10. A total of
  // 0 throws none, because Fly returns at once.
  StartRoutine(Fly({.prop = gemProp,
                    .icon = rubyIcon,
                    .tweenKey = "gem",
                    .pieces = std::min(totalGem, kMostRubies),
                    .sound = coinIncreaseAudio,
                    .pulses = &rubyCounter},
                   spawnPos));
}

void MainMenuController::IncreaseEv(Vec2 spawnPos, int pieces, const Template& prop, const std::string& nameTween,
                                    Ref<Node> icon) {
  StartRoutine(Fly({.prop = prop, .icon = icon, .tweenKey = nameTween, .pieces = pieces}, spawnPos));
}

void MainMenuController::IncreaseItem(Vec2 spawnPos) {
  StartRoutine(
      Fly({.prop = itemProp, .icon = shopIcon, .tweenKey = "item", .burstSeconds = 0.25, .sound = coinIncreaseAudio},
          spawnPos));
}

void MainMenuController::IncreaseEnergy(Vec2 spawnPos, int amount) {
  // The amount is not capped as it is for gems, since each piece pays its own point and a missing
  // piece would be a missing point.
  StartRoutine(Fly({.prop = gemProp,
                    .icon = rubyIcon,
                    .tweenKey = "gem",
                    .pieces = amount,
                    .pulses = &rubyCounter,
                    .paysEnergy = true},
                   spawnPos));
}

Routine MainMenuController::Fly(FlyIn flyIn, Vec2 spawnPos) {
  // Returns before the counter is told to await a landing, because without pieces no landing would
  // ever pulse it.
  if (!flyIn.icon || flyIn.pieces <= 0) co_return;
  if (flyIn.pulses) flyIn.pulses->AwaitLanding();
  for (int thrown = 0; thrown < flyIn.pieces; ++thrown) {
    // FlyPiece takes its FlyIn by value, so a piece still in the air keeps its data after Fly has
    // ended.
    StartRoutine(FlyPiece(flyIn, spawnPos));
    co_await Wait(flyIn.spacing);
    // Paid as the pieces are thrown, not as they land: an amount of 3 makes three calls, each
    // after its piece's wait.
    if (flyIn.paysEnergy) DataController::instance->IncreaseOneEnergy();
  }
}

Routine MainMenuController::FlyPiece(FlyIn flyIn, Vec2 spawnPos) {
  const Ref<Node> piece = flyIn.prop.Instantiate(*overlayCanvas);
  piece->SetWorldPosition(spawnPos);
  Random& random = Random::Visual();
  const Vec2 offset{random.Float(-flyIn.spread, flyIn.spread), random.Float(-flyIn.spread, flyIn.spread)};
  const Tween burst = Tween::MoveWorld(*piece, spawnPos + offset, flyIn.burstSeconds).Keyed(flyIn.tweenKey);
  co_await burst.Eased(Ease::OutQuint);
  // Checked again, as the icon may have gone since Fly looked. The piece then skips the homing,
  // but still pulses the counter and is destroyed. The icon's position is read only now, after the
  // burst.
  if (flyIn.icon)
    co_await Tween::MoveWorld(*piece, flyIn.icon->WorldPosition(), flyIn.homingSeconds).Eased(Ease::InQuad);
  AudioController::instance->PlaySfx(flyIn.sound);
  if (flyIn.pulses) flyIn.pulses->Pulse();
  piece->Destroy();
}

void MainMenuController::OnDataChange() {
  goldCounter.Follow(DataController::instance->Gold());
  rubyCounter.Follow(DataController::instance->Ruby());
}

}  // namespace pan
