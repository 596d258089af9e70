#include <array>
#include <functional>
#include <optional>

#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_keys.h"
#include "events/passes/pass_progress.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 1.5;
constexpr int kReached = -1;
/// Long enough for every crossing of a first opening to have played.
constexpr double kAnimated = 14;

struct PassState {
  int points = 0;
  /// The tiers that the last closing saw; by default those that the points reach, so that nothing moves.
  std::optional<int> seen;
  bool bought = false;
  /// Whether the panel's two-page guide is still due.
  bool guide = false;
  /// Tiers whose rewards have been claimed on both tracks; by default none, and all reached for `kReached`.
  int claimed = 0;
  /// Changes the content once it is loaded, before the panel opens.
  std::function<void()> content;
};

/// A player in the menu, a few days into the pass's cycle, who opens its panel.
void OpenPass(Driver& driver, PassId pass, const char* panel, PassState state, double wait = kSettled) {
  PassLevelsUpTo({2, 6});
  EnterQuietMenu(driver);
  const PassKeys& keys = KeysOf(pass);
  keys.Data().hash.Set(static_cast<float>(TimeStamp::LocalNow() + 3 * 86400 + 5 * 3600 + 17 * 60));
  keys.Data().points.Set(state.points);
  keys.Data().hasShow.Set(1);
  keys.firstTutorial.Set(state.guide ? 1 : 2);
  if (keys.buyPack) keys.buyPack->Set(state.bought ? 1 : 0);
  const int reached = ProgressOf(keys.Data().Tiers(), state.points).reached;
  keys.levelReward.Set(state.seen.value_or(reached));
  prefs::kRewardFirstly.Set(1);
  prefs::kHasOpenCollectHeartFirst.Set(1);
  const int claimed = state.claimed == kReached ? reached : state.claimed;
  for (int tier = 0; tier < claimed; ++tier) {
    keys.VipStatus(tier).Set(kClaimed);
    if (keys.HasFreeTrack()) keys.FreeStatus(tier).Set(kClaimed);
  }
  if (state.content) state.content();
  Template(panel).Instantiate(*FindComponent<MainMenuController>()->cameraCanvas);
  driver.Wait(wait);
}

void Gallery(const char* name, PassId pass, const char* panel) {
  const std::string base = std::string("events/") + name;
  const auto add = [&](const char* state, std::function<void(Driver&)> arrange) {
    Catalogue<GalleryPicture>::Add(base + state, {std::move(arrange)});
  };
  add("-new", [=](Driver& driver) { OpenPass(driver, pass, panel, {.seen = 0}); });
  const int claimed = pass == PassId::CollectHeart ? kReached : 3;
  add("-climbing", [=](Driver& driver) { OpenPass(driver, pass, panel, {.points = 40, .claimed = claimed}); });
  add("-gold", [=](Driver& driver) { OpenPass(driver, pass, panel, {.points = 40, .bought = true, .claimed = 2}); });
  add("-crossing", [=](Driver& driver) { OpenPass(driver, pass, panel, {.points = 14, .seen = 1}, 2.2); });
  add("-complete", [=](Driver& driver) { OpenPass(driver, pass, panel, {.points = 100000, .bought = true}); });
  add("-guide", [=](Driver& driver) { OpenPass(driver, pass, panel, {.points = 3, .guide = true}, 2.5); });
  add("-info", [=](Driver& driver) {
    OpenPass(driver, pass, panel, {.points = 12, .claimed = kReached});
    driver.TapWhenReady("Info");
    driver.Wait(kSettled);
  });
  if (pass != PassId::CollectHeart) {
    add("-tooltip", [=](Driver& driver) {
      OpenPass(driver, pass, panel, {.points = 12});
      driver.TapWhenReady("Cell4/Vip/Open");
      driver.Wait(kSettled);
    });
  }
  if (pass == PassId::ChristmasNight || pass == PassId::EasterDayPass) {
    add("-free-tooltip", [=](Driver& driver) {
      OpenPass(driver, pass, panel, {.points = 12});
      driver.TapWhenReady("Cell4/Free/Open");
      driver.Wait(kSettled);
    });
  }
}

[[maybe_unused]] const bool kPasses = [] {
  Gallery("event-pass", PassId::EventPass, "EventPassPanel");
  Gallery("christmas-night", PassId::ChristmasNight, "ChristmasNightPanel");
  Gallery("easter-day-pass", PassId::EasterDayPass, "EasterDayPassPanel");
  Gallery("collect-heart", PassId::CollectHeart, "CollectHeartPanel");
  return true;
}();

}  // namespace

// The rewards that the Easter pass shares with the earlier passes, on its first tiers.
GALLERY("events/easter-day-pass-shared-rewards") {
  const auto share = [] {
    std::vector<PassTier>& tiers = ItemEasterDayPassDataController::instance->tiers;
    const std::array<const char*, 5> shared{"Avatar", "Avatar 2", "Avatar CN", "Avatar CN 2", "Customer New"};
    for (size_t i = 0; i < shared.size(); ++i) {
      tiers.at(i + 1).itemFree.items.at(0) = {shared[i], 1};
      tiers.at(i + 1).itemVip.items.at(0) = {shared[(i + 2) % shared.size()], 1};
    }
  };
  OpenPass(driver, PassId::EasterDayPass, "EasterDayPassPanel", {.points = 3, .content = share});
}

}  // namespace pan::lab
