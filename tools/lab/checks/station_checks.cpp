#include "core/player/data_controller.h"
#include "engine/scene/scene_library.h"
#include "lab/content.h"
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
}

}  // namespace pan::lab
