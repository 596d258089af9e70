#pragma once

#include "core/messages/message_manager.h"
#include "engine/audio/sound_channel.h"
#include "engine/time/countdown.h"
#include "stations/base/kitchen_piece.h"

namespace pan {

/// The contract of every station. An operation that a kind of station has no use for does nothing.
class Machine : public KitchenPiece, public IMessageHandle {
 public:
  /// Starts cooking. Only a station in standby accepts.
  virtual bool FillIngredent() { return false; }
  /// Takes what a holder or a plate hands over, and starts cooking. Most stations only ever make their `foodId`.
  virtual bool StoreCookedFood(int /*dishId*/) { return FillIngredent(); }
  /// What a tap does with the dish: moves it on if it is ready, and throws it away on a double tap if it is burned.
  /// Returns whether it has left.
  virtual bool ServeFood() { return false; }
  /// Throws the dish into the bin.
  virtual void TossFood() {}
  /// The second chance: a burned or nearly burned dish is ready again, with all of its time to keep.
  virtual void BackToWorkingStatus() {}

  bool IsMachineStandby() const { return state == MachineStates::Standby; }
  /// Whether the player has this unit, so that holders and plates may offer it something.
  bool IsAvailable() const { return isUnlock && node.IsActive(); }
  /// For a unit that stays in view, under its lock sign, while the player does not have it.
  virtual void SetUnlocked(bool unlocked);
  /// Whether a tap on it is its group's to answer.
  virtual bool LeavesTapsToGroup() const { return false; }
  /// Whether it shows a plate, place or skewer for each of its levels, whatever its record's counts say.
  virtual bool IsSizedByLevel() const { return false; }

  void ScaleMachine() { Bounce(); }
  /// On the station's own channel, in place of what was playing there.
  void PlayAudio(Sound audioClip) {
    if (audioClip) audioSource.Play(audioClip);
  }

  void Handle(const Message& message) override;

  /// The dish or ingredient that it makes.
  int foodId = 0;
  /// "Lock": the sign for `SetUnlocked`.
  Ref<Node> locked;
  FIELDS(foodId, locked)

  MachineStates state = MachineStates::Standby;
  /// In seconds: the cooking time. The countdown is what is left of it, or of the time that a ready dish keeps.
  float workDuration = 5;
  Countdown timeRemain;
  /// False once the level has ended. It does not wait for the level loop, because tutorials cook before that starts.
  bool isPlaying = true;
  bool isUnlock = true;

 protected:
  explicit Machine(UpgradeDisplay display) : KitchenPiece(SetUpOrder::Stations, display) {}

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  SoundChannel audioSource;
};

using Machines = std::vector<Ref<Machine>>;

/// Hands the dish to the first station that the player has and that takes it. Returns whether one did.
bool StoreInFirst(const Machines& machines, int dishId);
/// Those that the player has, for a `PieceView`.
std::vector<Ref<KitchenPiece>> Available(const Machines& machines);

}  // namespace pan
