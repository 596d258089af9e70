/// The window of a reward pass: its row of tier cells, the bar of the tier being worked on, the countdown to the end
/// of the player's cycle, a mascot, the rules, a two-page guide and the way to the premium track. One class for the
/// four passes; each member says how it differs. The hearts have one track and pay every tier reached at once.
#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"
#include "core/time/countdown_tick.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "events/passes/pass_keys.h"
#include "events/passes/pass_progress.h"

namespace pan {

class Animator;
class Image;
class Label;
class PassCellController;
class ScrollView;
class Slider;

/// One move of a mascot's cycle, from the cycle's beginning.
struct MascotStep {
  double at;
  const char* animation;
  bool loop;
};

/// How the panels of the passes differ.
struct PassPanelKind {
  PassId pass;
  /// Whether the tier being worked on is shown as its index plus one; else its index, with a picture for 0.
  bool numbersFromOne;
  /// Whether the markers that show the next tier walk along the row.
  bool hasMarkers;
  /// Whether a pass completed to its last tier logs it on every opening.
  bool logsComplete;
  /// Whether it pays every tier reached, all at once, as the progress animation ends.
  bool collectsAll;
  std::vector<MascotStep> mascot;
  /// When the mascot's cycle begins again; 0 for no mascot.
  double mascotCycle;
};

class PassPanelController : public UIView {
 public:
  /// Opens the premium track's offer over this panel.
  void OpenPackPanel();
  void BTN_Click_OpenGoldPass();
  void BTN_Click_OpenInfoLayer();
  void BTN_Click_CloseInfoLayer();
  void BTN_Click_FirstTut0_DONE();
  void BTN_Click_FirstTut1_DONE();
  void BTN_Click_GO();
  HANDLERS(BTN_Click_OpenGoldPass, BTN_Click_OpenInfoLayer, BTN_Click_CloseInfoLayer, BTN_Click_GO)

  PassId Pass() const { return kind.pass; }
  const PassKeys& Keys() const { return KeysOf(kind.pass); }
  /// Tier i at position i, then the chest.
  const std::vector<Ref<PassCellController>>& Cells() const { return items; }
  const PassProgress& Progress() const { return progress; }
  void CloseToolTips();
  /// Slides the row until the whole cell stands inside its window, so that a bubble over it is not cut off.
  void BringIntoView(const Node& cell);
  /// Once the premium track is bought: every lock opens, the offer's button gives way to its note, and the cells
  /// show their claims a moment later, unless this panel is gone by then.
  void UnlockPremium();
  void PlayAnimation(const std::string& anim, bool isLoop);

 protected:
  explicit PassPanelController(PassPanelKind kind);

 private:
  void OnStart() override;
  void OnOpen() override;
  void OnClose() override;
  void Update() override;

  void Inititems();
  void CheckFillProcess();
  void MarkTracks(int tier);
  void CheckHeartProcess();
  void QueueHeart(int tier, bool opensNext);
  Routine SetFill();
  Routine FillPrgImg();
  Routine FillBars(float to);
  Routine FillTextToNOW(int target, int max, float rate);
  void ShowTierNumber(int shown);
  void ShowFill(int now, int max);
  void SetBars(float value);
  void ShowMarker(int tier, const char* state);
  void HideMarker(int tier);
  void MoveRow(float x, float seconds);
  void ShowHeartReward(int tier);
  void CollectItem();
  void ShowTutorialIfDue();
  Routine SetAnimationBrimo();
  void LogAction() const;
  void Refresh(int cell);

  PassPanelKind kind;

  std::vector<Ref<Label>> countDownText;
  Ref<ScrollView> tfContent;
  Template cellTemplate;
  Ref<Node> infoLayer;
  /// The hearts' main layer, which the rules replace.
  Ref<Node> mainLayer;
  Template premiumPanel;
  Ref<Node> btnOpenGoldPassPanel;
  Ref<Node> txtOpenedGoldPassPanel;
  Sound premiumClip{"ui/open"};
  Ref<Animator> skeBrimo;
  /// The bars and their texts move together.
  std::vector<Ref<Slider>> prgImg;
  std::vector<Ref<Label>> txtFill;
  Ref<Label> txtLevelReward;
  Ref<Node> imgLevelRewardZero;
  /// What holds the tier number, hidden once every tier is reached.
  Ref<Node> levelRewardGroup;
  /// The hearts' next reward, beside each bar.
  std::vector<Ref<Image>> imgReward;
  /// The guide's two pages and what each points at.
  std::vector<Template> tutorialPages;
  std::vector<Ref<Node>> tutorialTargets;
  FIELDS(countDownText, tfContent, cellTemplate, infoLayer, mainLayer, premiumPanel, btnOpenGoldPassPanel,
         txtOpenedGoldPassPanel, premiumClip, skeBrimo, prgImg, txtFill, txtLevelReward, imgLevelRewardZero,
         levelRewardGroup, imgReward, tutorialPages, tutorialTargets)

  std::vector<PassTier> tiers;
  std::vector<Ref<PassCellController>> items;
  PassProgress progress;
  float packTimeStamp = 0;
  CountdownTick tick;
  int demLevelReward = 0;
  int fillMax = 0;
  int fillNow = 0;
  int lvlOld = 0;
  float bar = 0;
  bool expired = false;
  bool tutorialShown = false;
  /// The hearts' tiers to pay, in order.
  std::vector<int> saveItemCanCollect;
};

class EventPassPanelController final : public PassPanelController {
 public:
  EventPassPanelController();
};

class ChristmasNightPanelController final : public PassPanelController {
 public:
  ChristmasNightPanelController();
};

class EasterDayPassPanelController final : public PassPanelController {
 public:
  EasterDayPassPanelController();
};

class CollectHeartPanelController final : public PassPanelController {
 public:
  CollectHeartPanelController();
};

}  // namespace pan
