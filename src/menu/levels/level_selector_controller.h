#pragma once

#include <functional>
#include <vector>

#include "core/content/level_data.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Image;
class ItemBtnController;
class Label;
class LevelBtnContainer;
class LevelBtnController;
class SubLevelBtnController;
struct LevelRow;
struct LevelSegment;

/// Takes the one energy that a level costs, unless energy is unlimited; false, with nothing taken, when there is none.
bool PayLevelEnergy();

/// The levels tab of a restaurant's detail panel: the list up to the end of the current segment, the card that
/// describes the selected level, and the way from Play into the kitchen.
class LevelSelectorController final : public Component {
 public:
  // The list (level_selector_controller.cpp).

  /// With `isOpenOutside` the caller selects the level. With `withoutKeyBox` the list leaves its key box out.
  void Init(int chapter, bool isOpenOutside, bool withoutKeyBox);
  void HidePanel();
  /// After a key box or a chest has opened: goes on to the next segment, or after the last to the certificate.
  void OnClickOpenLevelBox();
  /// The end of the segment, or of the next one once its keys are in and its chest on the map is dealt with.
  static int LastListedLevel(const LevelSegment& segment);
  /// Empty for a level that is not in the list.
  Ref<LevelBtnController> GetLevelBtn(int chapter, int id) const;
  /// The level that a newly built list selects.
  int GetFocusLevelIndex();
  /// Whether the current segment's key box is ready.
  bool IsEnableGiftBox();
  void OnFindExtraJob();
  /// Drops a chest over the panel and opens it.
  void SetAnimOpenChest(std::function<void()> onComplete);

  int GetContentScrollPos(int levelIndex) const;
  void FocusLevel(int level);
  void FocusBoxKey();
  /// Scrolls to the first level without its key.
  void FocusCurrentLevel();

  // The card (level_selector_card.cpp).

  /// Describes the level that the button has just loaded.
  void OnSelectLevel(LevelBtnController& levelBtn);
  void ShowDetailLevel(int chapter, int id);
  /// Puts the card away and the backdrop of the upgrade tabs up.
  void MakeWayForUpgrades();
  /// Shrinks the card, as the panel closes.
  void ShrinkCard(float seconds);
  const std::vector<Ref<SubLevelBtnController>>& SubLevelBtnsZone1() const { return subLevelBtnsZone1; }

  // Play (level_selector_play.cpp).

  /// Gives advice when some is due, and otherwise starts the selected level.
  void OnClickPlay();
  Routine DelayLoadLevel(LevelPtr level);

  HANDLERS(OnClickPlay, OnFindExtraJob)

  Ref<LevelBtnController> currentLevelBtn;
  /// From a tap on Play until the level loads or turns out not to.
  bool isLockUI = false;
  /// While a key flies into the key box.
  bool isKeysAnim = false;
  /// While a chest of the map opens over the list, whose card then stays away.
  bool isOpenKeyWithBoxOutside = false;

  /// Shown for an extra job only, in the place of the card's own Play button.
  Ref<Node> playBtn;
  /// The card of a level that can be played, and that of one whose stages are all done.
  Ref<Node> detailLevelZone1;
  Ref<Node> notifyZone1;
  /// The backdrop of the upgrade tabs.
  Ref<Node> goBackground;
  Ref<Node> imgOpenChest;
  /// Stops taps while a chest opens.
  Ref<Node> goBlockBg;

 private:
  void Awake() override;
  void Update() override;

  void ChooseFocusLevel(int chapter, int lastLevel);
  void SelectFocusLevel(int chapter);
  void AddRow(int chapter, const LevelRow& row, bool isOpenOutside, bool withoutKeyBox);
  void DestroyRows();

  void HideCard();
  void DescribeLevel(const LevelData& level);
  void ShowCompletedNote(int chapter, int id);

  Ref<Node> levelSelectPanel;
  Ref<Node> levelContainer;
  Template levelContainerPrefab;
  std::vector<Ref<ItemBtnController>> itemBtnControllers;
  Ref<Image> imgBackground;
  Ref<Animator> skeOpenChest;

  Ref<Label> txtNameLevel;
  Ref<Image> imgFillSubLevel;
  std::vector<Ref<SubLevelBtnController>> subLevelBtnsZone1;
  Ref<Node> extraJobZone1;
  Ref<Label> txtNotifyTitleZone1;
  std::vector<Ref<SubLevelBtnController>> subLevelNotiZone1;
  Ref<Image> objectiveIconZone1;
  Ref<Label> objectiveTextZone1;
  Ref<Image> limitIconZone1;
  Ref<Label> txtLimitCount;
  Ref<Image> conditionIconZone1;

  /// The card's frame, inner well and ribbon, each with a picture for a new level and one for a played one.
  Ref<Image> imgBgZone1;
  Ref<Image> imgBgTrongZone1;
  Ref<Image> imgTitleZone1;
  std::vector<Picture> sprBgs;
  std::vector<Picture> sprBgTrongs;
  std::vector<Picture> sprTitles;
  FIELDS(playBtn, detailLevelZone1, notifyZone1, goBackground, imgOpenChest, goBlockBg, levelSelectPanel,
         levelContainer, levelContainerPrefab, itemBtnControllers, imgBackground, skeOpenChest, txtNameLevel,
         imgFillSubLevel, subLevelBtnsZone1, extraJobZone1, txtNotifyTitleZone1, subLevelNotiZone1, objectiveIconZone1,
         objectiveTextZone1, limitIconZone1, txtLimitCount, conditionIconZone1, imgBgZone1, imgBgTrongZone1,
         imgTitleZone1, sprBgs, sprBgTrongs, sprTitles)

  std::vector<Ref<LevelBtnContainer>> activeLvlContainer;
  int focusLevelIndex = 1;
  bool isScrollDirty = false;
  int targetScrollValue = 0;
  /// Whether the card grows in as a level is selected; not while the list itself opens.
  bool cardPopsIn = true;
  Task levelStart;
};

}  // namespace pan
