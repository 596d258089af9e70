#pragma once

#include <vector>

#include "core/content/level_data.h"
#include "core/panels/ui_view.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace pan {

class EventLevelBtnContainer;
class EventLevelBtnController;
class Image;
class Label;
class SubLevelBtnController;
struct LevelSegment;

/// The level list of one event restaurant: rows of three levels up to the end of the segment reached, the segment's
/// key box, and a strip that describes the selected level with a Play that costs no energy. Every level is played
/// once, until its first stage is done. The progress lives in the event save; the list keeps none between openings.
class EventLevelSelectorController final : public UIView {
 public:
  EventLevelSelectorController() : UIView({.opensItself = false, .closeDelay = 0.2, .afterClose = AfterClose::Hide}) {}

  // The list (event_level_selector_controller.cpp).

  /// Builds the restaurant's list and opens it.
  void Init(int chapter);
  void HidePanel() { Close(); }
  /// A full box has opened: pays it, and runs the list on to the next segment.
  void OnClickOpenLevelBox();
  int GetContentScrollPos(int levelIndex) const;
  int GetFocusLevelIndex() const { return focusLevelIndex; }
  Ref<EventLevelBtnController> GetLevelBtn(int id) const;
  bool IsScrollDirty() const { return isScrollDirty; }
  /// The segment reached in the restaurant that the list shows, with its key count.
  static LevelSegment Reached(int chapter);
  /// The segment whose box has been paid last runs on to the next.
  static bool IsReachedBoxPaid(int chapter);

  // The strip and Play (event_level_selector_play.cpp).

  /// Describes `LevelDataController::currentLevel`, which the button has just chosen.
  void OnSelectLevel(EventLevelBtnController& levelBtn);
  void OnClickPlay();
  HANDLERS(Init, HidePanel, OnClickPlay)

  int eventResId = 51;
  Ref<EventLevelBtnController> currentLevelBtn;
  /// From a tap on Play until the kitchen is on its way.
  bool isLockUI = false;

 private:
  void OnStart() override;
  void OnClose() override;
  void Update() override;

  Routine ReopenAfterLevel();
  Routine StartLevel(LevelPtr level);
  void AddRows(int chapter, int lastLevel, bool inGap, bool inOwnRow);
  void DestroyRows();
  void GiveBackCurrentLevel();
  void FocusLevel(int levelIndex);
  void Pulse(Node& button) const;

  Ref<Label> restaurantText;
  Ref<Node> levelContainer;
  /// The window in which the rows scroll.
  Ref<Node> levelView;
  Template rowPrefab;
  std::vector<Ref<SubLevelBtnController>> subLevelBtns;
  Ref<Label> levelTitle;
  Ref<Image> objectiveIcon;
  Ref<Label> objectiveText;
  Ref<Image> limitIcon;
  Ref<Label> limitText;
  Ref<Image> conditionIcon;
  Ref<Node> detailStrip;
  Ref<Node> playBtn;
  /// Stands where Play would, for a level already won.
  Ref<Node> playedNote;
  Template tapParticle;
  FIELDS(eventResId, restaurantText, levelContainer, levelView, rowPrefab, subLevelBtns, levelTitle, objectiveIcon,
         objectiveText, limitIcon, limitText, conditionIcon, detailStrip, playBtn, playedNote, tapParticle)

  std::vector<Ref<EventLevelBtnContainer>> activeLvlContainer;
  int focusLevelIndex = 1;
  bool isScrollDirty = false;
  int targetScrollValue = 0;
  Task levelStart;
  Task rowsRemoval;
};

}  // namespace pan
