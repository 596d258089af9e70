/// A strip over every screen that tells the player, while the data folder refuses writes, that their progress is not
/// being kept; it goes as soon as a write lands again. It takes no taps, so play goes on under it.
#pragma once

#include "engine/scene/component.h"

namespace pan {

class ProgressNotKeptNotice final : public Component {
 private:
  void Start() override;

  Ref<Node> strip;
  FIELDS(strip)
};

}  // namespace pan
