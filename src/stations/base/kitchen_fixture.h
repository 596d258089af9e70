#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

class ProgressView;

/// The records that a fixture's ids refer to.
struct KitchenNeeds {
  std::vector<int> stations;
  std::vector<int> ingredients;
  std::vector<int> dishes;
};

/// When a fixture starts. Plates record their place once they are aligned, and everything reads its level before a
/// group can raise it. All of them precede the components that drive a kitchen, such as tutorials.
enum class SetUpOrder { Alignment = -50, Plates, Stations, Holders, Groups };

/// Anything in a kitchen that is set up from the player's stations and ingredients.
class KitchenFixture : public Component {
 public:
  virtual KitchenNeeds Needs() const { return {}; }

  /// Read the event restaurants' records. In an event level every fixture does.
  bool isEvent = false;
  FIELDS(isEvent)

 protected:
  explicit KitchenFixture(SetUpOrder order) : order(order) {}

  ProgressView& Hub() const;
  bool IsStationUnlocked(int stationId) const;
  /// How many units of that station the player has in this level: none while it is locked.
  int UnitsOwned(int stationId) const;

 private:
  int StartOrder() const final { return static_cast<int>(order); }

  SetUpOrder order;
};

}  // namespace pan
