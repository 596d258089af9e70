#include "app/wiring.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace pan {

void WireGame(Application&) { Template("LongLived").Instantiate(Scenes::Get().Lasting().Root()); }

}  // namespace pan
