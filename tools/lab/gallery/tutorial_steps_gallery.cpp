#include <fmt/format.h>

#include "lab/bot/lesson.h"
#include "lab/gallery.h"
#include "menu/levels/lessons.h"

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

/// The panels of the lessons after the first, by the level that opens them.
struct LessonPanels {
  LevelId level;
  const char* name;
  int steps;
};
constexpr std::array kLessonPanels{
    LessonPanels{kComboLesson, "combo", 5},  LessonPanels{{1, 2}, "toast", 5},       LessonPanels{{3, 1}, "sushi", 5},
    LessonPanels{{5, 1}, "curry", 5},        LessonPanels{{15, 1}, "hot-dog", 4},    LessonPanels{{15, 5}, "knots", 4},
    LessonPanels{{11, 1}, "foie-gras", 4},   LessonPanels{{13, 1}, "patisserie", 8}, LessonPanels{{6, 1}, "skewers", 3},
    LessonPanels{{9, 1}, "orange-juice", 3}, LessonPanels{{7, 1}, "soft-serve", 3},  LessonPanels{{4, 1}, "burger", 5},
    LessonPanels{{8, 1}, "kebab", 8},        LessonPanels{{10, 1}, "asparagus", 7},
};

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
  for (const LessonPanels& lesson : kLessonPanels) {
    for (int step = 0; step < lesson.steps; ++step) {
      Catalogue<GalleryPicture>::Add(fmt::format("tutorial/{}-{}", lesson.name, step + 1),
                                     {[level = lesson.level, step](Driver& driver) {
                                       driver.Start();
                                       EnterLesson(driver, level);
                                       OpenLessonStep(driver, step);
                                       driver.Wait(kOpened);
                                     }});
    }
  }
  return true;
}();

}  // namespace
}  // namespace pan::lab
