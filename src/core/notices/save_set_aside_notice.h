/// Tells the player, once and before the game goes on, that their save could not be read, so that a new game has
/// begun, and under which name the old save is kept in the data folder.
#pragma once

#include <functional>

#include "core/panels/ui_view.h"

namespace pan {

class Label;

class SaveSetAsideNotice final : public UIView {
 public:
  /// Runs `then` at once; or, when a save has been set aside since the player last closed the notice, opens the
  /// notice over the active scene and runs `then` once it is closed.
  static void ShowThen(std::function<void()> then);

 private:
  void OnStart() override;
  void OnClose() override;

  Ref<Label> message;
  FIELDS(message)
};

}  // namespace pan
