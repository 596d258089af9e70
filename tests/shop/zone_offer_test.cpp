#include "shop/zone/zone_offer.h"

#include "core/player/level_data_controller.h"
#include "engine/render/image.h"
#include "platform/purchase_button.h"
#include "platform/scripted/script.h"
#include "shop/iap_pack_helper.h"
#include "support/calls.h"
#include "support/home_test.h"

namespace pan {
namespace {

class ZoneOfferTest : public HomeTest {
 protected:
  static Picture PictureOf(std::string_view path) { return FindNode(path)->Require<Image>().picture; }
  static Picture Welcome(const std::string& id) { return Picture("shop/zone/welcome:" + id); }
  /// As a player who has just reached that level, in a restaurant unlocked since the last visit.
  void ShowMapAfter(LevelId level) {
    lab::PassLevelsUpTo(level);
    Data().SetHighestRestaurant(level.chapter);
    lab::EnterQuietMenu(*driver);
  }
  bool SeesButton() const { return driver->Sees("ZoneOfferButton"); }
  /// Two taps in one breath, and the time for the store to answer.
  void TapTwice(std::string_view target) {
    driver->TapWhenReady(target, 5);
    driver->Tap(target);
    driver->Wait(kSettled);
  }
};

TEST_F(ZoneOfferTest, TheRulesOfTheOfferReadTheRankTheZoneAndTheLevelJustWon) {
  for (const auto& [rank, panel] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}}) {
    Data().SetRank(rank);
    EXPECT_EQ(ZoneOfferController::GetSalePackIndex(), panel) << rank;
  }
  for (const auto& [restaurant, zone] :
       std::vector<std::pair<int, int>>{{1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {13, 2}, {14, 3}, {17, 3}}) {
    EXPECT_EQ(ZoneOfRestaurant(restaurant), zone) << restaurant;
  }

  struct Case {
    LevelId level;
    int stagesDone;
    bool shows;
  };
  LevelDataController& levels = *LevelDataController::instance;
  for (const Case& won :
       {Case{{6, 1}, 1, true}, Case{{6, 1}, 2, false}, Case{{6, 2}, 1, false}, Case{{1, 1}, 1, false}}) {
    Data().SetLevelState(won.level.chapter, won.level.level, won.stagesDone);
    levels.lastestPassedLevel = levels.GetLevelData(won.level.chapter, won.level.level);
    EXPECT_EQ(ZoneOfferController::CanShowZoneOfferPanel(), won.shows) << won.level.chapter << won.level.level;
  }
  levels.lastestPassedLevel = nullptr;
  EXPECT_FALSE(ZoneOfferController::CanShowZoneOfferPanel());
}

}  // namespace
}  // namespace pan
