#pragma once

#include "core/panels/ui_view.h"
#include "engine/data/text.h"

namespace pan {

class Label;

/// A popup with one message. Its template is "MessagePanel".
class ItemMessagePanel final : public UIView {
 public:
  ItemMessagePanel() : UIView({.opensItself = false, .closeDelay = 0.25}) {}

  void Show(Text message);

 private:
  Ref<Label> itemMessage;
  FIELDS(itemMessage)
};

}  // namespace pan
