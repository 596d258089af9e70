#include <map>

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "engine/scene/scene_library.h"
#include "lab/content.h"
#include "menu/levels/lessons.h"
#include "stations/cookers/burning_cooker.h"
#include "stations/kitchen_check.h"

namespace pan::lab {
namespace {

void CheckScene(const std::string& scene, const RestaurantData& restaurant, Problems& problems) {
  Node root;
  try {
    SceneLibrary::Get().BuildScene(scene, root);
  } catch (const Error&) {
    return;  // The check of the scenes tells of that.
  }
  for (const std::string& problem : CheckKitchen(root, restaurant)) problems.Add("{}: {}", scene, problem);
}

/// Before its first customer, the combo lesson fills a drink and two of the first station's dishes, each on a plate of
/// its own, so a new player must have them all in view there.
void CheckComboLesson(Problems& problems) {
  const RestaurantData& restaurant = DataController::instance->RestaurantOf(kComboLesson.chapter);
  const Lesson* lesson = FindIn(kLessons, &Lesson::level, kComboLesson);
  Node root;
  try {
    SceneLibrary::Get().BuildScene(lesson->scene, root);
  } catch (const Error&) {
    return;
  }
  std::map<int, int> plates;
  for (const auto& plate : root.GetAllInChildren<Plate>(Search::All)) ++plates[plate->id];
  const auto inView = [&](int set) {
    const MachineData* record = restaurant.GetMachine(set);
    return record && record->IsUnlocked(kComboLesson.level) ? std::min(plates[set], record->MachineCountAt(1)) : 0;
  };
  int dishSet = 0;
  for (const auto& station : root.GetAllInChildren<BurningCooker>(Search::All)) {
    if (station->id == restaurant.machines.front().id && !station->plates.empty())
      dishSet = station->plates.front()->id;
  }
  int others = 0;
  for (const auto& [set, count] : plates) others += set == dishSet ? 0 : inView(set);
  if (inView(dishSet) < 2 || others < 1) {
    problems.Add("{}: at level {} a new player must see two dish plates and a drink's", lesson->scene,
                 kComboLesson.ToString());
  }
}

}  // namespace

CONTENT_CHECK("stations") {
  DataController::instance->LoadLocalData();
  for (const bool isEvent : {false, true}) {
    for (const RestaurantData& restaurant : ProgressView::For(isEvent).restaurantDatas) {
      for (const std::string& scene : SceneLibrary::Get().SceneNames()) {
        const bool isTutorial = scene.starts_with(restaurant.sceneName + "_");
        if (scene == restaurant.sceneName || isTutorial) CheckScene(scene, restaurant, problems);
      }
    }
  }
  CheckComboLesson(problems);
}

}  // namespace pan::lab
