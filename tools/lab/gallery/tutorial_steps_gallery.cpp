#include <fmt/format.h>

#include "lab/bot/lesson.h"
#include "lab/gallery.h"

namespace pan::lab {
namespace {

/// The panel springs open on real time.
constexpr double kOpened = 0.6;
/// Into the wait for the toast, where the focus stands over the toaster.
constexpr double kToasting = 1.5;
constexpr int kFirstPlaySteps = 7;
/// Past the idle time after which the cook speaks up.
constexpr double kHesitation = 9;
constexpr int kToastingAfter = 2;

/// A fresh install opens on the first level's lesson.
void OpenFirstPlay(Driver& driver, int step) {
  driver.Start();
  driver.Until("Restaurant1_1");
  OpenLessonStep(driver, step);
  driver.Wait(kOpened);
}

GALLERY("tutorial/first-play-toasting") {
  OpenFirstPlay(driver, kToastingAfter);
  driver.Tap("Spot");
  driver.Wait(kToasting);
}

/// The step that lets the game run, left until the toast burns.
constexpr int kToasterStep = 3;
constexpr double kBurning = 20;

GALLERY("tutorial/first-play-burned") {
  OpenFirstPlay(driver, kToasterStep);
  driver.Wait(kBurning);
}

GALLERY("tutorial/ready-cooking") {
  driver.Start();
  driver.Until("Restaurant1_1");
  FollowLesson(driver);
  driver.Wait(kHesitation);
}

[[maybe_unused]] const bool kAdded = [] {
  for (int step = 0; step < kFirstPlaySteps; ++step) {
    Catalogue<GalleryPicture>::Add(fmt::format("tutorial/first-play-{}", step + 1),
                                   {[step](Driver& driver) { OpenFirstPlay(driver, step); }});
  }
  return true;
}();

}  // namespace
}  // namespace pan::lab
