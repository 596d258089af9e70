/// What every description of a level is made of: a marker for each stage, and the terms of the stage to be played.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

class Image;
class Label;
struct LevelData;

/// One stage's star, with what it pays.
class SubLevelBtnController final : public Component {
 public:
  /// The star shows when `isActive`, and blinks when `isCurrentLevel`.
  void Init(bool isCurrentLevel, bool isActive, bool isKey, bool isGem);

 private:
  void OnDisable() override { StopBlinking(); }
  void StopBlinking();

  std::vector<Ref<Node>> stars;
  Ref<Node> key;
  Ref<Node> gem;
  FIELDS(stars, key, gem)
};

/// Where a stage's goal, limit and rule are shown. The rule's icon is hidden along with its parent.
struct StageTerms {
  void Show(const LevelData& level) const;

  Image& objectiveIcon;
  Label& objectiveText;
  Image& limitIcon;
  Label& limitText;
  Image& conditionIcon;
  /// Written after a limit of time.
  const char* secondsSuffix = "";
};

}  // namespace pan
