/// Two helpers that suit plates to the level of a station.
#pragma once

#include <array>

#include "stations/plates/plate.h"

namespace pan {

/// Centres the one or two plates of a station that is not fully upgraded.
class AlignPlatePosition final : public KitchenFixture {
 public:
  AlignPlatePosition() : KitchenFixture(SetUpOrder::Alignment) {}
  KitchenNeeds Needs() const override { return {.stations = {id}}; }

  int id = 0;
  /// In the world: the place of the only plate at level 1, then those of the two at level 2.
  std::array<Vec2, 3> positionList;
  Plates servePlates;
  FIELDS(id, positionList, servePlates)

 private:
  void OnLoaded() override;
  void Start() override;
};

/// Gives a plate, or any other prop, the look of a station's level.
class PlateSpriteController final : public KitchenFixture {
 public:
  PlateSpriteController() : KitchenFixture(SetUpOrder::Plates) {}
  KitchenNeeds Needs() const override { return {.stations = {id}}; }

  int id = 1100;
  /// By default this component's own node.
  Ref<Node> PlateSprite;
  FIELDS(id, PlateSprite)

 private:
  void Start() override;
};

}  // namespace pan
