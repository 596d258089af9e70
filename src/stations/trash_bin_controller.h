#pragma once

#include "engine/audio/sound.h"
#include "stations/base/kitchen_piece.h"

namespace pan {

/// Receives what the player throws away, counts it for the level, and tells when that breaks the level's rule.
class TrashBin : public KitchenPiece {
 public:
  /// Only the id is recorded: the caller clears whatever showed the dish.
  void TossTrash(int foodId);

  PieceView Describe() const override { return {.kind = PieceKind::Bin}; }

  Sound binOpenSound{"kitchen/trash"};
  FIELDS(binOpenSound)

 protected:
  TrashBin() : KitchenPiece(SetUpOrder::Plates, {.isShown = false}) {}
  virtual void FlapLid() = 0;

 private:
  void SetUp() override { tossTimeStamp = Time::Now(); }
  void ReportViolation();

  /// The game time of the last violation that was reported.
  double tossTimeStamp = 0;
};

/// The bin of every kitchen. Its lid is the clip "on" of its animator.
class TrashBinController final : public TrashBin {
 public:
  /// Throws when the kitchen has none.
  static TrashBinController& InScene();

 private:
  void FlapLid() override;
};

/// Where the apple-pie ovens throw their pies. Its lid is two pictures.
class TrashBinApplePie final : public TrashBin {
 public:
  static TrashBinApplePie& InScene();

  /// "Open" and "Close".
  Ref<Node> Open;
  Ref<Node> Close;
  FIELDS(Open, Close)

 private:
  void OnLoaded() override;
  void FlapLid() override { StartRoutine(TrashProcess()); }
  Routine TrashProcess();
  void SetOpen(bool isOpen);
};

}  // namespace pan
