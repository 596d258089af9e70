#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

class Plate;

/// A dish that stands ready on a plate when a lesson begins, so that the lesson can go straight to serving.
class ReadyDish final : public Component {
 public:
  Ref<Plate> plate;
  /// The cooked food first, then what is added to it.
  std::vector<int> ingredientIds;
  FIELDS(plate, ingredientIds)

 private:
  void Start() override;
};

}  // namespace pan
