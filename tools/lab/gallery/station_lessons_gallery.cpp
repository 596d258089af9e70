/*
 * Registers one picture for each step of the lessons in a table, while the program's static
 * objects are initialised. The names and step counts come from the table, and the work waits in a
 * stored function that starts the game, enters the lesson's level and opens the step when the
 * picture is drawn.
 */
#include <fmt/format.h>

#include "lab/bot/lesson.h"
#include "lab/gallery.h"

namespace pan::lab {
namespace {

/// The panel springs open on real time.
constexpr double kOpened = 0.6;

struct LessonPictures {
  const char* name;
  LevelId level;
  int steps;
};

/// Every panel of the lessons after the first: of the kitchens' stations, of the combo and of the items.
constexpr LessonPictures kLessonPictures[] = {
    {"cheesecake", {2, 1}, 3},   {"pizza", {16, 1}, 4},     {"crab", {14, 1}, 5},       {"pie", {12, 1}, 5},
    {"chicken", {17, 1}, 6},     {"ice-cream", {1, 10}, 3}, {"pudding", {1, 13}, 1},    {"combo", {1, 8}, 5},
    {"toast", {1, 2}, 5},        {"sushi", {3, 1}, 5},      {"curry", {5, 1}, 5},       {"hot-dog", {15, 1}, 4},
    {"knots", {15, 5}, 4},       {"foie-gras", {11, 1}, 4}, {"patisserie", {13, 1}, 8}, {"skewers", {6, 1}, 3},
    {"orange-juice", {9, 1}, 3}, {"soft-serve", {7, 1}, 3}, {"burger", {4, 1}, 5},      {"kebab", {8, 1}, 8},
    {"asparagus", {10, 1}, 7},
};

// The constant exists for its initializer, which fills the catalogue without a call from
// elsewhere. The table it reads is constexpr, so it is ready whatever the order of initialisation.
[[maybe_unused]] const bool kAdded = [] {
  for (const LessonPictures& lesson : kLessonPictures) {
    for (int step = 0; step < lesson.steps; ++step) {
      // Names count from 1 but steps from 0: "cheesecake" with 3 steps becomes
      // tutorial/cheesecake-1 to tutorial/cheesecake-3, opened as steps 0 to 2.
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
