#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

class ScrollView;

/// The markers of one restaurant's levels, in order.
struct ResLevel {
  std::vector<Ref<Node>> listLevel;

  FIELDS(listLevel)
};

/// A long map of level markers, which opens on the level to play next.
class LevelUnlockController final : public Component {
 public:
  static inline Ref<LevelUnlockController> Instance;

  void CenterToItem();
  /// `CenterToItem`, half a second later.
  Routine Delay();

 private:
  void Start() override;
  int CurrentChapter() const;

  std::vector<ResLevel> ResLevels;
  Ref<ScrollView> scrollRect;
  Ref<Node> contentPanel;
  FIELDS(ResLevels, scrollRect, contentPanel)
};

}  // namespace pan
