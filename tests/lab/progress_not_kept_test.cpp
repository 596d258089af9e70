#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "core/notices/progress_not_kept_notice.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/data/data_folder.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "play/customers/customer_controller.h"
#include "play/customers/customer_factory.h"
#include "play/customers/seat_controller.h"
#include "play/level/top_board.h"
#include "stations/base/kitchen_piece.h"
#include "tutorial/steps/step_panel.h"

namespace pan::lab {
namespace {

const Vec2 kShapes[] = {{1280, 720}, {1024, 768}, {1680, 720}, {960, 1344}};

/// A kitchen with customers coming to wait, the menu, the map, and panels with a title over them.
constexpr std::string_view kPictures[] = {"kitchens/01-first", "kitchens/08-last", "tutorial/ready-cooking",
                                          "menu/home",         "map/islands",      "select/levels",
                                          "shop/rubies-all",   "rewards/daily"};

/// What the notice must leave in sight, by its path.
std::vector<std::pair<std::string, Rect>> MustStayInSight(bool withStations) {
  std::vector<std::pair<std::string, Rect>> found;
  if (CustomerFactory::instance) {
    for (const auto& customer : CustomerFactory::instance->activeCustomers) {
      if (!customer->isWaiting || !customer->seatTarget) continue;
      if (const Ref<Node> order = customer->seatTarget->node.Find("Bubble/Balloon")) {
        found.emplace_back(order->Path(), StepPanel::AreaOf(*order));
      }
    }
  }
  // The stations, plates and bin, which are tapped. The message, which soon goes, may stand over them.
  for (const Ref<KitchenPiece>& piece : FindComponents<KitchenPiece>()) {
    if (withStations && piece->Describe().isUnlocked)
      found.emplace_back(piece->node.Path(), StepPanel::AreaOf(piece->node));
  }
  // The counters of the menu's top bar and of the kitchen's board, each on its own.
  for (const char* bar : {"TopBar/Counters", "TopBar", "TopPanel"}) {
    if (const Ref<Node> row = FindNode(bar)) {
      for (const Ref<Node>& counter : row->Children()) {
        if (counter->IsActive()) found.emplace_back(counter->Path(), StepPanel::AreaOf(*counter));
      }
    }
  }
  for (const Ref<Node>& root : Scenes::Get().Roots()) {
    std::vector<Ref<Node>> open{root};
    while (!open.empty()) {
      const Ref<Node> at = open.back();
      open.pop_back();
      if (!at->IsActive()) continue;
      if (at->Path().ends_with("Body/Ribbon")) {
        found.emplace_back(at->Path(), at->WorldRect());
        continue;
      }
      for (Ref<Node>& child : at->Children()) open.push_back(std::move(child));
    }
  }
  return found;
}

/// How many orders and titles the notice was held against, so that the test cannot pass on an empty screen.
struct Seen {
  int orders = 0;
  int titles = 0;
};

void ExpectClear(const Node& notice, const std::string& where, Seen& seen, bool withStations) {
  const Rect over = notice.WorldRect();
  for (const auto& [what, rect] : MustStayInSight(withStations)) {
    seen.orders += what.ends_with("Bubble/Balloon") ? 1 : 0;
    seen.titles += what.ends_with("Body/Ribbon") ? 1 : 0;
    const Rect hidden = rect.Intersection(over);
    EXPECT_TRUE(hidden.IsEmpty()) << where << ": " << notice.name << " over " << what << " by " << hidden.Size().x
                                  << " x " << hidden.Size().y;
  }
}

// While the disk refuses, the whole message and then the small sign that stays keep off every waiting customer's
// order and patience bar, the top bar's counters and a panel's title, in every scene and shape of window; the sign
// keeps off the stations too.
TEST(ProgressNotKeptTest, TheNoticeInBothFormsKeepsOffOrdersCountersAndTitles) {
  constexpr int kLooks = 6;
  Seen seen;
  for (const Vec2 shape : kShapes) {
    for (const std::string_view name : kPictures) {
      Driver driver({.size = shape});
      Catalogue<GalleryPicture>::All().at(std::string(name)).arrange(driver);
      const std::string where = fmt::format("{} at {}x{}", name, shape.x, shape.y);
      // A kitchen's board with every booster in use is at its fullest.
      if (const Ref<TopBoard> board = FindComponent<TopBoard>()) {
        LevelDataController::instance->items = {100000, 110000, 120000, 130000};
        board->ShowBoosters(true);
      }
      DataFolder::Get().Refuse("", ENOSPC);
      DataController::instance->SaveNow();
      DataFolder::Get().Flush();
      driver.Wait(0.5);
      const Ref<Node> message = FindNode("ProgressNotKept/Strip");
      const Ref<Node> sign = FindNode("ProgressNotKept/Sign");
      ASSERT_TRUE(message) << where << ": the message shows when the refusal begins";
      EXPECT_FALSE(sign) << where;
      ExpectClear(*message, where, seen, false);
      driver.Wait(ProgressNotKeptNotice::kMessageSeconds);
      ASSERT_TRUE(FindNode("ProgressNotKept/Sign")) << where << ": the sign stays after the message";
      EXPECT_FALSE(FindNode("ProgressNotKept/Strip")) << where;
      for (int look = 0; look < kLooks; ++look) {
        ExpectClear(*FindNode("ProgressNotKept/Sign"), where, seen, true);
        driver.Wait(1);
      }
      DataFolder::Get().Refuse("", 0);
      driver.Wait(DataFolder::kRetryPause + 0.5);
      EXPECT_FALSE(FindNode("ProgressNotKept/Sign")) << where << ": gone once a write lands";
    }
  }
  EXPECT_GT(seen.orders, 20);
  EXPECT_GT(seen.titles, 20);
}

// Someone who missed the message sees it again at the next scene while the disk still refuses.
TEST(ProgressNotKeptTest, TheMessageShowsAgainAtEachChangeOfScene) {
  Driver driver;
  Catalogue<GalleryPicture>::All().at("menu/home").arrange(driver);
  DataFolder::Get().Refuse("", EROFS);
  DataController::instance->SaveNow();
  DataFolder::Get().Flush();
  driver.Wait(ProgressNotKeptNotice::kMessageSeconds + 0.5);
  ASSERT_TRUE(FindNode("ProgressNotKept/Sign"));
  Scenes::Get().Load("MainMenu");
  driver.Wait(1.5);
  EXPECT_TRUE(FindNode("ProgressNotKept/Strip"));
  EXPECT_FALSE(FindNode("ProgressNotKept/Sign"));
}

}  // namespace
}  // namespace pan::lab
