#pragma once

#include "engine/scene/component.h"

namespace pan {

class ScrollView;

/// Shows which part of a vertical list is in view. Its node is the track, and is invisible while the whole list fits.
class ScrollBar final : public Component {
 private:
  void LateUpdate() override;

  Ref<ScrollView> view;
  Ref<Node> thumb;
  FIELDS(view, thumb)
};

}  // namespace pan
