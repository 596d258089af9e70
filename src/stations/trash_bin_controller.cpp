/*
 * Handles a thrown dish in a fixed order: a broken no-throw rule is reported, the sound plays, the
 * game controller is told the id, and the lid moves. Both kinds of bin share this path and differ
 * only in the lid, which is either an animator clip or two nodes that swap for a moment.
 */
#include "stations/trash_bin_controller.h"

#include "core/messages/message_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "play/level/game_controller.h"
#include "stations/base/level_in_play.h"

namespace pan {
namespace {

constexpr double kSecondsBetweenReports = 0.25;
constexpr double kLidOpenSeconds = 0.3;

}  // namespace

REGISTER_COMPONENT(TrashBin, KitchenPiece);
REGISTER_COMPONENT(TrashBinController, TrashBin);
REGISTER_COMPONENT(TrashBinApplePie, TrashBin);

void TrashBin::TossTrash(int foodId) {
  GameController& game = *GameController::instance;
  if (game.isPlaying && LevelInPlay().ConditionType() == StageRule::NoThrow) ReportViolation();
  PlaySfx(binOpenSound);
  game.OnPlayerThrowFood(foodId);
  FlapLid();
}

void TrashBin::ReportViolation() {
  // The time moves on only with a report: after one at 10.0, a throw at 10.2 is dropped and one at
  // 10.3 is reported. A dropped throw still reaches the game controller.
  if (Time::Now() - tossTimeStamp <= kSecondsBetweenReports) return;
  tossTimeStamp = Time::Now();
  Vibrate();
  MessageManager::Send(
      msg::OnConditionViolate{.rule = StageRule::NoThrow, .position = node.WorldPosition(), .bin = this});
}

TrashBinController& TrashBinController::InScene() { return *FindComponent<TrashBinController>(); }

void TrashBinController::FlapLid() { node.Require<Animator>().Play("on"); }

TrashBinApplePie& TrashBinApplePie::InScene() { return *FindComponent<TrashBinApplePie>(); }

void TrashBinApplePie::OnLoaded() {
  RequirePart(Open, "Open");
  RequirePart(Close, "Close");
  // Starts the lid closed, whichever pictures the scene had active.
  SetOpen(false);
}

Routine TrashBinApplePie::TrashProcess() {
  SetOpen(true);
  co_await Wait(kLidOpenSeconds);
  SetOpen(false);
}

void TrashBinApplePie::SetOpen(bool isOpen) {
  Open->SetActive(isOpen);
  Close->SetActive(!isOpen);
}

}  // namespace pan
