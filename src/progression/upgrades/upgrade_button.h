#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progression/upgrades/upgrade_item.h"

namespace pan {

class Animator;
class LevelImage;

/// One item on an upgrade screen: its picture and level, or a mystery box while it is locked. It sees its own upgrade
/// through while another item is selected, and plays the level-up wherever the upgrade was completed.
class UpgradeButton : public Component {
 public:
  UpgradeItem Item() const { return {kind, itemId}; }
  Picture PictureAt(int level) const;

  /// Takes on what the save says; it may be called again.
  void Init();
  /// The tap.
  void OnSelect();
  void OnLostFocus();
  HANDLERS(OnSelect)

  /// Picks up the stored upgrade. Returns whether it completed or replayed one.
  bool IsUpgradeProcessing();
  /// Does nothing unless an upgrade waits.
  void OnCompletedUpgrade();
  /// Shows the upgrade as under way, and completes it when its time is up.
  void AutoWaitForUpgrade();
  void PlayUpgradeEffect();

 protected:
  /// The box opens after `boxDelay` seconds.
  UpgradeButton(UpgradeKind kind, double boxDelay) : kind(kind), boxDelay(boxDelay) {}

 private:
  void OnLoaded() override;
  void ShowBox(bool boxed);
  void ShowLevel(int level);
  void ShowLevelUp();
  void SetUpgradeTagActive(bool status);
  void Begin(Routine routine);
  Routine PlayOpenMysteryBox();
  Routine DelayUpgradeWithTime();
  Routine DelayUpgradeToLevel();

  int itemId = 0;
  /// Whether the next level replays an upgrade that the menu completed.
  bool isShowUpgradeInGame = true;
  /// The picture and the pips.
  Ref<Node> contents;
  Ref<LevelImage> image;
  std::vector<Ref<Node>> levels;
  Ref<Animator> mysteryBox;
  Ref<Animator> animator;
  Ref<Node> focusFrame;
  Ref<Node> recommendTag;
  Ref<Node> upgradingTag;
  Template openBoxEffect;
  Template upgradeEffect;
  Sound openBoxAudio{"reward/unlock"};
  Sound rewardAudio{"reward/upgrade"};
  FIELDS(itemId, isShowUpgradeInGame, contents, image, levels, mysteryBox, animator, focusFrame, recommendTag,
         upgradingTag, openBoxEffect, upgradeEffect, openBoxAudio, rewardAudio)

  UpgradeKind kind;
  double boxDelay;
  /// While it is selected, the screen's countdown completes its upgrade.
  bool IsShowProcess = false;
  Task opening;
  /// The wait or the level-up; there is one at a time.
  Task upgrade;
};

class MachineBtnController final : public UpgradeButton {
 public:
  MachineBtnController() : UpgradeButton(UpgradeKind::Machine, 0) {}
};

class IngredientBtnController final : public UpgradeButton {
 public:
  IngredientBtnController() : UpgradeButton(UpgradeKind::Ingredient, 0.5) {}
};

}  // namespace pan
