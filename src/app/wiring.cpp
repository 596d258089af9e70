/*
 * Puts the lasting parts of the game together in order: player data first, since the connection to
 * the first-scene signal needs its controller, then the services, then the long-lived objects.
 */
#include "app/wiring.h"

#include "app/player_data_wiring.h"
#include "core/notices/save_set_aside_notice.h"
#include "core/player/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "services/services.h"

namespace pan {

void WireGame(Application&) {
  WirePlayerData();
  StartServices();
  Template("LongLived").Instantiate(Scenes::Get().Lasting().Root());
  DataController::instance->onFirstScene.Connect([](const std::string& scene, bool saveData) {
    // The load is handed over to run after the notice. `[=]` copies the scene's name, since the
    // reference may no longer be valid by then.
    SaveSetAsideNotice::ShowThen([=] { SceneController::instance->LoadScene(scene, saveData); });
  });
}

}  // namespace pan
