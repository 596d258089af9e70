/*
 * Gives popups over a level a live ruby count, a way to the ruby shop and a checked payment. A
 * subclass calls PayRubies and hands over the item only if it returns true.
 */
#include "play/panels/level_popup.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(LevelPopup, UIView);

void LevelPopup::OnStart() {
  // A popup without this label never subscribes, so UpdateRubyText can use it unchecked.
  if (!rubyText) return;
  UpdateRubyText();
  DataController::instance->onDataChange.Connect(*this, [this] { UpdateRubyText(); });
}

void LevelPopup::UpdateRubyText() { rubyText->SetText(DataController::instance->Ruby()); }

void LevelPopup::OnClickBuyRuby() {
  if (IsOpen()) endgameRubyPanelPrefab.Instantiate(*node.Parent());
}

bool LevelPopup::PayRubies(int price) {
  // An item that the table does not list has a negative price, and is not for sale.
  if (price < 0) return false;
  DataController& data = *DataController::instance;
  // At a price of 30, a player with 30 rubies pays and keeps 0.
  if (data.Ruby() < price) {
    OnClickBuyRuby();
    return false;
  }
  data.AddRuby(-price);
  APIController::instance->LogEventSpentRuby(price, "buy_item");
  AudioController::instance->PlaySfx(Sound("reward/purchase"));
  return true;
}

}  // namespace pan
