#include "app/wiring.h"

#include "app/player_data_wiring.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace pan {

void WireGame(Application&) {
  WirePlayerData();
  Template("LongLived").Instantiate(Scenes::Get().Lasting().Root());
}

}  // namespace pan
