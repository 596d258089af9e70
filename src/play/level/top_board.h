#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;
class Image;
class Label;
class Slider;
struct Stage;

struct BoosterItem {
  /// Stands for the badge of the super-chef event.
  static constexpr int kSuperChef = 999999;

  int id = 0;
  Ref<Node> booster;

  FIELDS(id, booster)
};

/// The strip along the top of a level that shows its goal, limit, rule and boosters.
class TopBoard final : public Component {
 public:
  void Show(const Stage& stage);
  /// The seconds or customers that are left.
  void ShowLimit(int remaining);
  /// Runs the bar and its number up to `gain`.
  void UpdateObjectiveGain(int gain);
  void BounceObjectiveIcon();
  void ShowBoosters(bool withSuperChef);
  void SetTextSuperChef(int points);
  void Close();

  Ref<Image> objectiveIcon;
  Ref<Slider> objectiveProgress;
  Ref<Label> objectiveProgressText;
  /// Appears when the goal is reached.
  Ref<Node> progressSkeleton;
  Sound objectiveUpdateAudio;
  Ref<Image> limitIcon;
  Ref<Label> limitText;
  Ref<Animator> limitedTextAnimator;
  Sound limitWarningAudio;
  Ref<Image> conditionIcon;
  std::vector<BoosterItem> boosterItems;
  Ref<Node> superChefIcon;
  Ref<Label> superChefText;
  Ref<Animator> closeBoardAnim;
  FIELDS(objectiveIcon, objectiveProgress, objectiveProgressText, progressSkeleton, objectiveUpdateAudio, limitIcon,
         limitText, limitedTextAnimator, limitWarningAudio, conditionIcon, boosterItems, superChefIcon, superChefText,
         closeBoardAnim)

 private:
  void ShowGain(float gain);

  int objective = 0;
  float shownGain = 0;
  int shownLimit = -1;
  bool limitIsTime = false;
  bool isFlicker = false;
};

}  // namespace pan
