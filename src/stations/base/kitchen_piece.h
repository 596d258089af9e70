#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "stations/base/kitchen_fixture.h"
#include "stations/base/pending_upgrade.h"
#include "stations/looks/gestures.h"
#include "stations/piece_view.h"

namespace pan {

class TapArea;

/// How a piece celebrates an upgrade at the start of a level. It ends with a burst of sparkles.
struct UpgradeDisplay {
  bool isShown = true;
  /// Seconds of game time until then.
  float wait = 4;
  /// The piece wears its old look meanwhile.
  bool changesLook = true;
  bool bounces = true;
};

/// A station, holder, plate or bin: something that the player sees, may tap and can upgrade. Its parts are found by
/// name among its children, where the templates of scenes/stations/ put them, unless the scene names others.
class KitchenPiece : public KitchenFixture {
 public:
  virtual PieceView Describe() const = 0;

  /// A tap on the piece.
  virtual void OnSelect() {}

  /// Shows the look of its level.
  void SetupSkin() { ShowLook(level); }
  /// For an upgrade that completed after the piece had read its level.
  void ShowUpgradeProcess() { ShowUpgradeFrom(level); }
  /// For an upgrade that its level already includes.
  void ShowUpgradeProcessAgain() { ShowUpgradeFrom(level - 1); }
  /// Whichever of the two fits. Returns whether there was an upgrade.
  bool ShowUpgrade(FinishedUpgrade upgrade);

  /// The station, or for some holders the ingredient, that it stands for in the restaurant's records.
  int id = 100;
  /// "Body": what an upgrade changes.
  Ref<Node> body;
  Template upgradeEffect{"UpgradeEffect"};
  FIELDS(id, body, upgradeEffect)

  /// That of its own node, if any.
  Ref<TapArea> tapArea;
  /// The upgrade level that was read when the piece started.
  int level = 1;

 protected:
  KitchenPiece(SetUpOrder order, UpgradeDisplay display) : KitchenFixture(order), display(display) {}

  void OnLoaded() override;
  /// Once, when the piece starts and knows its resting pose.
  virtual void SetUp() = 0;
  virtual bool CanCelebrate() const { return node.IsActive(); }

  /// Sets `part` to the child of that name, unless the scene has set it.
  void FindPart(Ref<Node>& part, std::string_view name) const;
  /// The same for a part that the piece cannot do without.
  void RequirePart(Ref<Node>& part, std::string_view name) const;

  void SetTappable(bool tappable);
  /// Completes `view` with what a tap does, if a tap reaches the piece.
  void DescribeTap(PieceView& view, TapAction action) const;

  void Bounce() { pan::Bounce(node, rest); }
  void Hop(HopShape shape = {}) { pan::Hop(node, rest, shape); }
  /// Places a copy of a booster's effect on the piece, for as long as those last.
  void ShowBoosterEffect(const Template& effect, Vec2 offset = {});

  RestingPose rest;

 private:
  void Awake() final;
  void Start() final;
  void ShowLook(int shownLevel);
  void ShowUpgradeFrom(int oldLevel);
  Routine DelayUpgrade(int newLevel);
  void ShowEffect(const Template& effect, Vec2 offset, double seconds);

  UpgradeDisplay display;
};

}  // namespace pan
