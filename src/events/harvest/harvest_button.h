/// The menu button of a harvest event: the way to the next milestone, the lives left, and a badge that lights and
/// opens the panel as soon as a milestone waits to be claimed.
#pragma once

#include <vector>

#include "events/event_button.h"

namespace pan {

class Harvest;
class Slider;

class HarvestEventController : public EventButton {
 public:
  Harvest& Data() const { return harvest(); }

  /// Shows the box of the next milestone.
  void CheckBoxRewardEnable();
  /// With no life left, sends the points back to the last milestone claimed and refills the lives.
  void CheckCountLevelLose();
  /// The bar's way from the last milestone claimed to the next; unchanged once all are claimed.
  void FillButtonPreLevelPlay();
  /// Opens the panel when a milestone waits, and returns whether it did.
  virtual bool CheckClaimRewardPreCountLevel();

 protected:
  struct Traits {
    Harvest& (*harvest)();
    EventCountdownStyle countdownStyle;
    /// Whether the button is set up only while the event is switched on, and counts as finished otherwise.
    bool needsSwitch = false;
  };
  explicit HarvestEventController(Traits traits);

 private:
  void Awake() override;
  void SetUp() override;
  void AfterIntroduction(MainMenuController& menu) override;
  bool IsFinished() const;
  void ShowFinishedLook();
  void ShowLives();
  /// After any reward popup's claim: once the last milestone is paid, the panel shows the harvest complete.
  void OpenClosingPanel();

  Ref<Slider> prgImg;
  Ref<Node> prgImgBG;
  Ref<Label> txtFill;
  /// One box for each milestone.
  std::vector<Ref<Node>> imgBoxReward;
  /// Its skins "0" to "3" are the lives left.
  Ref<Animator> skeWaterBtn;
  FIELDS(prgImg, prgImgBG, txtFill, imgBoxReward, skeWaterBtn)

  Harvest& (*harvest)();
  bool needsSwitch;
  int fillMax = 0;
  int fillNow = 0;
};

class OrangeHarvestEventController final : public HarvestEventController {
 public:
  OrangeHarvestEventController();
};

/// The pumpkin lets the full piggy bank and the starter pack go first.
class PumkinEventController final : public HarvestEventController {
 public:
  PumkinEventController();
  bool CheckClaimRewardPreCountLevel() override;
};

}  // namespace pan
