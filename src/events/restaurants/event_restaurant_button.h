#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pan {

class Label;

/// The main menu's way into an event restaurant. It stands on a node that is always active, and shows the button
/// while the restaurant is open, with the time that is left.
class EventRestaurantButton final : public Component {
 public:
  int eventResId = 51;

 private:
  void Update() override;

  Ref<Node> entryBtn;
  Ref<Label> countdown;
  FIELDS(eventResId, entryBtn, countdown)

  std::string shown;
};

}  // namespace pan
