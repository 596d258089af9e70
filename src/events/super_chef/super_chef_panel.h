/// The super-chef leaderboard: its panel with the player's climb, its rows and their reward tooltip.
#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"
#include "core/time/countdown_tick.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "engine/time/scheduler.h"

namespace pan {

class Label;
class Image;
class ScrollView;
struct ItemSuperChefList;

/// Where the rows of the board stand in its scrolling content, and how far to scroll to show one.
struct BoardGeometry {
  /// Rows are this far apart; the view shows six of them.
  static constexpr float kPitch = 120;
  static constexpr float kViewHeight = 720;

  /// The content's top is 0; rows fall from there.
  static float RowY(int place);
  /// The scroll that centres the place, as far as the ends allow.
  static float ScrollFor(int place, int rows);
  /// Whether the whole row of the place is in view at that scroll.
  static bool IsInView(int place, float scroll);
};

/// One row of the board, a rival's or the player's.
class ItemSuperChefController final : public Component {
 public:
  void InitItem(const std::string& name, int rank, int avaID, int point);
  /// The kit's avatar for an id of the rows; the first one for an unknown id.
  static int GetAvatarSprite(int avatarId);
  /// The place's medal, or its number below the first three.
  void ShowPlace(int rank);
  /// Shows what the row's place earns.
  void SetupToolTips();
  HANDLERS(SetupToolTips)

  int rankTemp = 0;

 private:
  Ref<Node> rivalBack, playerBack;
  Ref<Image> medal;
  Ref<Label> txtRank, txtName, txtPoint;
  Ref<Image> avatar;
  Ref<Node> reward;
  Ref<Image> rewardIcon;
  std::vector<Picture> listRank;
  std::vector<Picture> listReward;
  FIELDS(rivalBack, playerBack, medal, txtRank, txtName, txtPoint, avatar, reward, rewardIcon, listRank, listReward,
         rankTemp)
};

/// The bubble that lists what a place earns, and goes away by itself.
class ToolTipForSuperChef final : public Component {
 public:
  static constexpr double kShownFor = 2.5;
  static constexpr int kCells = 4;

  void Init(const ItemSuperChefList* listData);
  /// Shows it with its tail on that point of the screen.
  void ShowAt(Vec2 world);

 private:
  void SetTypeReward(const std::string& typeReward, Image& image) const;

  std::vector<Ref<Node>> goReward;
  Ref<Node> nothing;
  std::vector<std::string> strItemName;
  std::vector<Picture> listReward;
  FIELDS(goReward, nothing, strItemName, listReward)

  Task hiding;
};

class SuperChefPanelController final : public UIView {
 public:
  SuperChefPanelController() : UIView({.closeDelay = 0.3}) {}

  /// Scrolls to where the player stood and plays the climb to where they stand now.
  void Move1();
  void ActionUpdateRank();
  /// One step of the place label's count towards the new place.
  void updateSttRank();
  void OnShow() override {}

  void BTN_Click_OpenInfoLayer();
  void BTN_Click_CloseInfoLayer();
  /// The first opening's rules page: closing it shows the board and its first tutorial step.
  void BTN_Click_CloseFirstInfo();
  void BTN_Click_FirstTut0_DONE();
  void BTN_Click_FirstTut1_DONE();
  void BTN_Click_GO();
  HANDLERS(BTN_Click_OpenInfoLayer, BTN_Click_CloseInfoLayer, BTN_Click_CloseFirstInfo, BTN_Click_FirstTut0_DONE,
           BTN_Click_FirstTut1_DONE, BTN_Click_GO)

  ToolTipForSuperChef& Tooltip() const { return *toolTips; }
  /// Whether the climb is still to finish.
  bool IsClimbing() const { return climbing.IsRunning() || rankCount.IsRunning(); }
  int Count() const { return count; }

 private:
  void OnStart() override;
  void Update() override;
  void OnClose() override;
  void FillRows();
  /// The rows in the board's order, with the player's at that place.
  void ShowRows(int playerPlace);
  void ShowCountdown();
  void PlaceFloatingRow();
  void FinishClimb();
  float Scroll() const;
  void SetScroll(float scroll);

  Ref<Label> countDownText;
  Ref<Node> infoLayer, infoLayer2, mainUI;
  Ref<Node> tutorialStep0, tutorialStep1;
  Ref<ItemSuperChefController> itemNameUser;
  Ref<ScrollView> contentSpawn;
  Ref<ToolTipForSuperChef> toolTips;
  Template rowTemplate;
  Sound climbSound;
  FIELDS(countDownText, infoLayer, infoLayer2, mainUI, tutorialStep0, tutorialStep1, itemNameUser, contentSpawn,
         toolTips, rowTemplate, climbSound)

  float packTimeStamp = 0;
  int count = 0;
  int countCheck = 0;
  CountdownTick tick;
  Task climbing;
  Task rankCount;
};

}  // namespace pan
