/*
 * Registers pictures of the first and last level of each chapter, with a bot playing for a while
 * before the picture is taken. One more picture plays on while the data folder refuses writes.
 */
#include <cerrno>

#include "core/notices/progress_not_kept_notice.h"
#include "core/player/data_controller.h"
#include "engine/data/data_folder.h"
#include "lab/bot/trial.h"
#include "lab/gallery.h"

namespace pan::lab {
namespace {

constexpr double kSecondsOfPlay = 24;

void ShowKitchen(Driver& driver, int chapter, bool isLastLevel) {
  LoadPlayer();
  const ProgressView& progress = ProgressView::OfChapter(chapter);
  // Level ids count from 1, so the chapter's total is also the id of its last level.
  const LevelPtr level = progress.GetLevel(chapter, isLastLevel ? progress.GetTotalLevelsPerRestaurant(chapter) : 1);
  if (!level) throw Error("restaurant {} has no levels", chapter);
  // Event levels stay at upgrade level 1 even when they are the last; otherwise the last level
  // gets the highest upgrades.
  const bool isUpgraded = isLastLevel && !level->IsEvent();
  EnterTrial(driver, {.level = level, .upgrades = AllUpgradedTo(chapter, isUpgraded ? kMaxUpgradeLevel : 1)});
  // A slow bot leaves customers waiting and dishes to be seen.
  Autoplay(driver, {.tapsPerSecond = 1.2}, kSecondsOfPlay);
}

[[maybe_unused]] const bool kAdded = [] {
  for (const int chapter : AllChapters()) {
    for (const bool isLast : {false, true}) {
      // The chapter is padded to two digits, as in "kitchens/01-first".
      Catalogue<GalleryPicture>::Add(fmt::format("kitchens/{:02}-{}", chapter, isLast ? "last" : "first"),
                                     {[=](Driver& driver) { ShowKitchen(driver, chapter, isLast); }});
    }
  }
  // The sign that stays while the disk refuses writes, over a kitchen in play.
  Catalogue<GalleryPicture>::Add("kitchens/progress-not-kept", {[](Driver& driver) {
                                   ShowKitchen(driver, 1, false);
                                   // The refusal has to be in place before the save, and the flush
                                   // follows so that the failed write has happened before play
                                   // goes on.
                                   DataFolder::Get().Refuse("", ENOSPC);
                                   DataController::instance->SaveNow();
                                   DataFolder::Get().Flush();
                                   // One second longer than the message lasts, so that the lasting
                                   // sign is what remains.
                                   Autoplay(driver, {.tapsPerSecond = 1.2}, ProgressNotKeptNotice::kMessageSeconds + 1);
                                 }});
  return true;
}();

}  // namespace
}  // namespace pan::lab
