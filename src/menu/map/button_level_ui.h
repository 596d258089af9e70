#pragma once

#include "engine/scene/component.h"

namespace pan {

class Button;
class Image;
class KeyController;
class Label;
class RestaurantCollection;

/// A level on the map's trail. Its face shows the stages done, and a key hangs over it while that is still to be won.
class ButtonLevelUI final : public Component {
 public:
  /// `isHighestIn` marks the next level to play. A hidden button stays as it is.
  void LoadData(bool isHighestIn);
  /// Takes up the key that waits for its flight, if that is this level's.
  void SpawnKeyCollected();
  /// Opens the restaurant's level list at this level.
  void BTN_OnClicked();
  HANDLERS(BTN_OnClicked)

  int chapter = 1;
  int level = 1;
  /// The key that it holds.
  Ref<KeyController> keyController;

 private:
  /// The order of `RestaurantCollection::sprButtonMains`.
  enum class Face { OutOfReach, Next, ExtraJob, Played };

  RestaurantCollection& Map() const;
  void SetupData(bool isHighestIn);
  void Show(Face face, int stagesDone);
  void HoldKey();
  void DropKey();

  Ref<Button> btnMain;
  Ref<Image> imgButtonMain;
  Ref<Node> imgButtonWing;
  Ref<Image> imgButtonStar;
  /// Draws the eye to the next level.
  Ref<Node> halo;
  Ref<Label> txtLevel;
  FIELDS(chapter, level, btnMain, imgButtonMain, imgButtonWing, imgButtonStar, halo, txtLevel)
};

}  // namespace pan
