/// The rows of the level list and their buttons.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Image;
class KeyBoxBtnController;
class Label;
class LevelSelectorController;

/// One level of the list, drawn as a cake.
class LevelBtnController final : public Component {
 public:
  /// Unless `isOpenOutside`, the list selects its focus level as it opens.
  void Init(int _chapter, int _index, bool isOpenOutside);
  /// Does nothing for a level that is out of reach.
  void OnSelectLevel();
  /// A tap: selects the level, or says which level unlocks a locked one.
  void OnClickCake();
  void OnLostFocus();
  HANDLERS(OnSelectLevel, OnClickCake)

  int chapter = 0;
  int index = 0;
  bool canInteract = false;
  bool isLocked = false;
  /// Shown while the level's key is still to be won.
  Ref<Node> key;

 private:
  void ShowProgress();
  void Settle(bool isOpenOutside);

  /// Played, next and locked.
  std::vector<Picture> cakeSprites;
  /// Locked and next.
  std::vector<Picture> starBackgrounds;
  Ref<Image> cakeBackground;
  Ref<Image> bgStar;
  Ref<Label> levelIndex;
  /// For one, two and three stages done.
  std::vector<Ref<Node>> stars;
  Ref<Node> extraJobslevel;
  Ref<Animator> keySkeletonAnimation;
  Ref<Node> focusFrame;
  FIELDS(key, cakeSprites, starBackgrounds, cakeBackground, bgStar, levelIndex, stars, extraJobslevel,
         keySkeletonAnimation, focusFrame)

  Ref<LevelSelectorController> levelSelector;
};

/// A row of up to three levels. The last row of a segment holds its key box too.
class LevelBtnContainer final : public Component {
 public:
  /// On the template: makes a row.
  Ref<LevelBtnContainer> Spawn(int chapter, const std::vector<int>& levelsIndex, Node& parent, bool isLastContainer,
                               bool isOpenOutside, bool isOpenKeyWithBoxOutside);
  void Init(int chapter, const std::vector<int>& levelsIndex, bool isLastContainer, bool isOpenOutside,
            bool isOpenKeyWithBoxOutside);
  Ref<LevelBtnController> GetLevelBtn(int chapter, int id) const;

 private:
  std::vector<Ref<LevelBtnController>> levelBtns;
  Template keyBoxPrefab;
  FIELDS(levelBtns, keyBoxPrefab)

  Ref<KeyBoxBtnController> keyBox;
};

}  // namespace pan
