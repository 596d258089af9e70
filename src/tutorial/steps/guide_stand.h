#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

/// Stands the cook and her words, each time they show, where they hide least of the kitchen: of its places, the first
/// that hides no piece and no order, else the one that hides least, the target above all and the pieces before the
/// orders, with the words whole on the screen.
class GuideStand final : public Component {
 public:
  /// Nodes beside the guide whose positions it may take, the first preferred.
  std::vector<Ref<Node>> places;
  /// What the words speak of, kept clear above all: the step's target.
  Ref<Node> target;
  /// Kept clear as the pieces are: the level's board.
  std::vector<Ref<Node>> clearOf;
  /// Whether it moves a guide that has no target. A lesson's greeting stands where its panel frames it.
  bool withoutTarget = true;
  /// For a guide that leaves play running: every seat's order, whether or not a customer sits there yet, is kept clear
  /// before the pieces, since customers come and wait while it stays.
  bool keepsOffOrders = false;
  FIELDS(places, target, clearOf, withoutTarget, keepsOffOrders)

 private:
  void OnEnable() override;
  void LateUpdate() override;

  bool standing = false;
};

}  // namespace pan
