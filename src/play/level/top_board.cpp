/*
 * Fills the board from a stage and then keeps it current as play goes on. `Show` has to come
 * first, because it sets the objective that the bar is measured against and whether the limit is a
 * time. The bar, its number and the finished mark all change through `ShowGain`, whether at once
 * or on each step of the count-up.
 */
#include "play/level/top_board.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/screen.h"
#include "engine/ui/slider.h"
#include "play/level/stage.h"
#include "play/level/stage_icons.h"

namespace pan {

REGISTER_COMPONENT(TopBoard, Component);

namespace {

constexpr int kWarningSeconds = 10;
constexpr float kCountUpSeconds = 0.1;
/// The count-up rushes and then settles: it has arrived after 0.09 of its 0.1 s.
constexpr float kCountUpRush = 3.34;
constexpr float kCountUpScale = 1.25;

constexpr float kFirstBoosterX = 4.4_wu;
constexpr float kSuperChefX = 4.6_wu;
constexpr float kBoosterStep = 1_wu;
/// On a screen narrower than this the boosters are drawn smaller.
constexpr float kNarrowAspect = 1.7;
constexpr float kNarrowScale = 0.8;

}  // namespace

void TopBoard::Show(const Stage& stage) {
  objective = stage.objective;
  objectiveIcon->picture = IconOf(stage.goal);
  // Comes after `objective` is set, since both the fraction and the text read it.
  ShowGain(0);

  limitIsTime = stage.limitType == StageLimit::Seconds;
  limitIcon->picture = IconOf(stage.limitType);
  limitText->SetText(stage.limit);

  conditionIcon->picture = IconOf(stage.rule);
  conditionIcon->node.Parent()->SetActive(stage.rule != StageRule::None);
}

void TopBoard::ShowLimit(int remaining) {
  // Stores the new value and compares the old one in a single step, so a repeated value costs
  // nothing. The initial -1 lets a first call with 0 or more through.
  if (std::exchange(shownLimit, remaining) == remaining) return;
  limitText->SetText(remaining);
  // The order matters: `isFlicker` is set only once a time limit is down to 10 seconds or less. It
  // is not cleared here, so later seconds change the number without starting the warning again.
  if (!limitIsTime || remaining > kWarningSeconds || std::exchange(isFlicker, true)) return;
  limitedTextAnimator->Play("Flicker");
  AudioController::instance->PlaySfx(limitWarningAudio);
}

void TopBoard::UpdateObjectiveGain(int gain) {
  AudioController::instance->PlaySfx(objectiveUpdateAudio);
  // Starts from the number now on display, so a gain that arrives during a count-up goes on from
  // there and does not jump back.
  const auto countUp = [this, from = shownGain, gain](float progress) {
    // A quarter of the way through, sqrt(0.025) * 3.34 is about 0.53, so over half the gain
    // already shows. The cap at 1 stops the number from passing the gain.
    const float share = std::min(std::sqrt(progress * kCountUpSeconds) * kCountUpRush, 1.0f);
    ShowGain(Lerp(from, static_cast<float>(gain), share));
    objectiveProgressText->node.SetScale(Vec2::All(Lerp(kCountUpScale, 1, share)));
  };
  Tween::Value(*this, 0, 1, kCountUpSeconds, countUp).Eased(Ease::Linear).Keyed("gain");
}

void TopBoard::ShowGain(float gain) {
  shownGain = gain;
  // An objective of 0 counts as reached, which also avoids dividing by it. Past the goal the bar
  // stays full while the text goes on, as in "12/10".
  const float fraction = objective > 0 ? Clamp01(gain / static_cast<float>(objective)) : 1;
  objectiveProgress->SetValue(fraction);
  // The number never runs ahead of the bar.
  objectiveProgressText->SetText(fmt::format("{}/{}", static_cast<int>(gain), objective));
  progressSkeleton->SetActive(fraction == 1);
}

void TopBoard::BounceObjectiveIcon() { objectiveIcon->node.Require<Animator>().Play("ScaleObject"); }

void TopBoard::ShowBoosters(bool withSuperChef) {
  const float scale = Screen::Aspect() < kNarrowAspect ? kNarrowScale : 1;
  float offset = 0;
  for (const auto& [id, icon] : boosterItems) {
    const bool isBadge = id == BoosterItem::kSuperChef;
    if (isBadge ? !withSuperChef : !LevelDataController::instance->CheckItemActive(id)) continue;
    // Only boosters that are shown take up a step, so there are no gaps. The badge takes the
    // offset reached so far without adding to it: after two full-size boosters it stands at 4.6 +
    // 2 = 6.6 units.
    icon->SetPosition(icon->position.WithX((isBadge ? kSuperChefX : kFirstBoosterX) + offset));
    icon->SetScale(Vec2::All(scale));
    icon->SetActive(true);
    if (!isBadge) offset += kBoosterStep * scale;
  }
}

void TopBoard::SetTextSuperChef(int points) { superChefText->SetText(points); }

void TopBoard::Close() { closeBoardAnim->Play("ClosePanel"); }

}  // namespace pan
