// What `look` shows of the open hints: which they are, their pages, and where their light falls.
#include "engine/scene/scenes.h"
#include "lab/commands.h"
#include "tutorial/tips/tip_panel.h"

namespace pan::lab {

LOOK_PART("tips") {
  Value tips = Value::List();
  for (const auto& tip : FindComponents<TipPanel>()) {
    Value seen = Value::Map({{"name", tip->node.name}, {"page", tip->Page()}, {"closing", tip->IsClosing()}});
    if (tip->mask && tip->mask->IsActive()) seen.Set("light", InPixels(tip->mask->WorldPosition()));
    tips.Push(std::move(seen));
  }
  if (tips.Size() > 0) part = std::move(tips);
}

}  // namespace pan::lab
