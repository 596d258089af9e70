// What `look` shows of the menus' guides, those that wait for their button as well as the one on show.
#include "engine/scene/scenes.h"
#include "lab/commands.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan::lab {

LOOK_PART("guides") {
  Value guides = Value::List();
  for (const auto& guide : FindComponents<MenuTutorial>()) {
    if (guide->node.IsDoomed()) continue;
    guides.Push(Value::Map({{"name", guide->Name()}, {"page", guide->Page()}, {"pages", guide->PageCount()}}));
  }
  if (guides.Size() > 0) part = std::move(guides);
}

}  // namespace pan::lab
