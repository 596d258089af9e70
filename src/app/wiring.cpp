#include "app/wiring.h"

#include "app/player_data_wiring.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "services/services.h"

namespace pan {

void WireGame(Application&) {
  WirePlayerData();
  StartServices();
  Template("LongLived").Instantiate(Scenes::Get().Lasting().Root());
}

}  // namespace pan
