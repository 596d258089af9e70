/*
 * Sets the popup's text before opening it, as it does not open itself.
 */
#include "core/notices/item_message_panel.h"

#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ItemMessagePanel, UIView);

void ItemMessagePanel::Show(Text message) {
  itemMessage->text = std::move(message);
  Open();
}

}  // namespace pan
