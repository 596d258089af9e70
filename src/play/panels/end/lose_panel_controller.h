#pragma once

#include <array>

#include "engine/data/text.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "play/panels/end/end_panel.h"

namespace pan {

class Image;

/// How near a lost stage came to its goal and its rule.
class MissedGoal final : public Component {
 public:
  void Show(const Text& progress, bool isConditionViolate);

 private:
  Ref<Image> objectiveIcon;
  Ref<Label> objectiveProgressText;
  Ref<Image> conditionIcon;
  Ref<Image> conditionTick;
  /// For a rule that was broken, and one that was kept.
  std::array<Picture, 2> tickSprites;
  FIELDS(objectiveIcon, objectiveProgressText, conditionIcon, conditionTick, tickSprites)
};

/// Closes a lost level: the player tries again for one energy, or goes to the upgrades.
class LosePanelController : public EndPanel {
 public:
  explicit LosePanelController(EndPanelKind kind = {}) : EndPanel(kind) {}

  void Init(const Text& objectiveProgress, bool isConditionViolate, const LevelStatistics& statistics);
  void OnClickReplay();
  void OnClickUpgrade();
  void OnHide() override;
  HANDLERS(OnClickReplay, OnClickUpgrade)

 private:
  void ReplayAfterInterstitial();
  void OnReplay();

  Ref<Node> buttons;
  Template energyPanelPrefab;
  FIELDS(buttons, energyPanelPrefab)
};

/// Its replay finds the kitchen among the event restaurants, and never shows an interstitial.
class EventLosePanel final : public LosePanelController {
 public:
  EventLosePanel() : LosePanelController({.isEvent = true}) {}
};

}  // namespace pan
