/*
 * Holds the event passes' content against the code that pays and draws it, and lets the festive
 * figures judge their own skeletons. The pass check runs both ways: from each tier's rewards to
 * the reward tables, then from the names the cell draws to its pictures and back to what the pass
 * pays. LoadLocalData runs before any tier is read. Nothing stops at the first problem, so one run
 * lists them all.
 */
#include "core/player/data_controller.h"
#include "engine/scene/scene_element.h"
#include "engine/scene/scene_library.h"
#include "events/christmas/christmas_event_config.h"
#include "events/passes/pass_cell.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_rewards.h"
#include "lab/content.h"

namespace pan::lab {

// A reward name that no table knows would open a popup that pays nothing, and the tier would still count as claimed.
CONTENT_CHECK("passes: reward names") {
  DataController::instance->LoadLocalData();
  // Pairs a pass with the template of its cell, so that one round can compare the two.
  struct Pass {
    PassId id;
    const char* cell;
  };
  for (const Pass& pass :
       {Pass{PassId::EventPass, "EventPassCell"}, Pass{PassId::ChristmasNight, "ChristmasNightCell"},
        Pass{PassId::EasterDayPass, "EasterDayPassCell"}, Pass{PassId::CollectHeart, "CollectHeartCell"}}) {
    const std::string_view name = KeysOf(pass.id).name;
    for (const std::string& reward : UnknownRewardNames(pass.id, KeysOf(pass.id).Data().Tiers())) {
      problems.Add("{} pays \"{}\", which no reward table knows", name, reward);
    }
    const PassCellController& cell = Template(pass.cell).Inspect<PassCellController>();
    // Each name meets two separate rules, so one that lacks a picture and is not paid either is
    // reported twice.
    for (const std::string& reward : PassCellController::ItemNames(pass.id)) {
      if (!cell.PictureOf(reward)) problems.Add("{}'s cell has no picture for \"{}\"", name, reward);
      if (!IsPassRewardName(pass.id, reward))
        problems.Add("{}'s cell draws \"{}\", which it does not pay", name, reward);
    }
  }
}

CONTENT_CHECK("christmas: festive figures") {
  SceneLibrary& library = SceneLibrary::Get();
  for (const std::string& name : library.TemplateNames()) {
    if (library.FindTemplate(name)->Value("abstract") == "true") continue;
    const Node& root = library.Original(name);
    for (const Ref<ChristmasEventUIController>& piece :
         root.GetAllInChildren<ChristmasEventUIController>(Search::All)) {
      problems.AddAll(piece->SkeletonFaults());
    }
  }
}

}  // namespace pan::lab
