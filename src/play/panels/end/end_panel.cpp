/*
 * Holds what the end panels have in common: the row of statistics, the search for harvest strips,
 * and the way back to the main menu.
 */
#include "play/panels/end/end_panel.h"

#include "core/scenes/scene_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/level/game_controller.h"
#include "play/panels/end/harvest_strip.h"
#include "services/ads/ads_controller.h"

namespace pan {

REGISTER_COMPONENT(StatisticsRow, Component);
REGISTER_COMPONENT(EndPanel, UIView);

void StatisticsRow::Show(const LevelStatistics& statistics) {
  cer_ComboTxt->SetText(statistics.combos);
  cer_LikeTxt->SetText(statistics.likes);
  cer_ServeTxt->SetText(statistics.dishes);
}

EndPanel::EndPanel(EndPanelKind kind)
    : UIView({.opensItself = false, .afterClose = AfterClose::Hide}), isEvent(kind.isEvent) {}

// Searches hidden nodes too, since a strip may stay hidden until its event calls for it.
std::vector<Ref<HarvestStrip>> EndPanel::Harvests() const { return node.GetAllInChildren<HarvestStrip>(Search::All); }

void EndPanel::LeaveForMenu(const std::string& adPlacement) {
  // Captures nothing, so it does not depend on the panel when the ad calls it later. Both branches
  // below lead to this one load: directly, or handed to the interstitial as its callback.
  const auto loadMenu = [] { SceneController::instance->LoadScene("MainMenu", true); };
  const LevelId level = GameController::instance->stage.id;
  AdsController& ads = *AdsController::instance;
  // Leaving a lost level shares its turn with leaving a won one.
  if (ads.CanShowIntersAds(level.chapter, level.level, InterstitialTrigger::Win)) {
    ads.ShowInterstitial(loadMenu, adPlacement);
  } else {
    loadMenu();
  }
}

}  // namespace pan
