/*
 * Draws the renderer's next frame with one lasting compositor, and takes a driver into a chapter's
 * last level.
 */
#include "lab/bench/frames.h"

#include "core/player/data_controller.h"
#include "engine/render/draw/compositor.h"
#include "engine/render/renderer.h"
#include "lab/bot/trial.h"

namespace pan::lab {

void DrawScreenFrame() {
  static Compositor compositor;
  compositor.Draw(Renderer::Get().NextFrame());
}

void EnterLastLevel(Driver& driver, int chapter) {
  LoadPlayer();
  const ProgressView& progress = ProgressView::OfChapter(chapter);
  const LevelPtr level = progress.GetLevel(chapter, progress.GetTotalLevelsPerRestaurant(chapter));
  // Event levels are entered with upgrades at 1, the others at kMaxUpgradeLevel.
  EnterTrial(driver, {.level = level, .upgrades = AllUpgradedTo(chapter, level->IsEvent() ? 1 : kMaxUpgradeLevel)});
}

}  // namespace pan::lab
