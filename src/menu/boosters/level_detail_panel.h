#pragma once

#include <vector>

#include "core/content/level_data.h"
#include "core/panels/ui_view.h"
#include "engine/render/picture.h"

namespace pan {

class BoosterInLevelDetailPanel;
class Image;
class Label;
class Slider;

/// One stage of the `LevelDetailPanel`: a gold star under an empty one, and what the stage pays.
class StarInLevelDetailPanel final : public Component {
 public:
  void OnComplete();
  void OnNextLevel() { ShowEmptyStar("Blink"); }
  void OnUnComplete() { ShowEmptyStar("Idle"); }
  void SetRewardEnable(bool isEnable);
  void SetRewardImage(Picture picture);

 private:
  void ShowEmptyStar(std::string_view clip);

  /// Its parent is its holder.
  Ref<Image> _rewardImage;
  Ref<Animator> _startUncomplete;
  FIELDS(_rewardImage, _startUncomplete)
};

/// One level's stages, terms and boosters in a popup of their own, for a screen without a level list. Its template is
/// "LevelDetailPopup". Call `ShowBoosterSelectPanel`, `OnShow` and `LoadPanel`.
class LevelDetailPanel final : public UIView {
 public:
  static inline Ref<LevelDetailPanel> Instance;

  LevelDetailPanel()
      : UIView({.opensItself = false, .closeDelay = 0.25, .clock = Clock::Game, .afterClose = AfterClose::Hide}) {}

  /// Makes it the current level.
  void ShowBoosterSelectPanel(LevelPtr levelData);
  void LoadPanel();
  void LoadLevelCondition();
  void LoadLevelProcess();
  void LoadBooster();
  const std::vector<Ref<BoosterInLevelDetailPanel>>& BoosterInLevelDetailPanels() const {
    return boosterInLevelDetailPanels;
  }

  /// Starts the level through the menu's level list.
  void OnClickPlay();
  HANDLERS(OnClickPlay)

 private:
  void Awake() override { Instance = *this; }
  void OnOpen() override;
  void OnClose() override;

  std::vector<Ref<StarInLevelDetailPanel>> starInLevelDetailPanels;
  std::vector<Ref<BoosterInLevelDetailPanel>> boosterInLevelDetailPanels;
  Picture _keySprite;
  Picture _gemSprite;
  Ref<Slider> _levelProcess;
  Ref<Image> _objectiveIcon;
  Ref<Image> _limitIcon;
  Ref<Image> _conditionIcon;
  Ref<Label> _objectiveText;
  Ref<Label> _limitText;
  FIELDS(starInLevelDetailPanels, boosterInLevelDetailPanels, _keySprite, _gemSprite, _levelProcess, _objectiveIcon,
         _limitIcon, _conditionIcon, _objectiveText, _limitText)

  LevelPtr _levelData;
};

}  // namespace pan
