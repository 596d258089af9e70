#include "core/rewards/reward_panel_controller.h"
#include "engine/ui/button.h"
#include "platform/scripted/script.h"
#include "services/ads/ads_controller.h"
#include "services/rewards/video_cooldown.h"
#include "shop/shop_controller.h"
#include "support/home_test.h"

namespace pan {
namespace {

class ShopVideoTest : public HomeTest {
 protected:
  static constexpr char kPlacement[] = "menuRewardRuby";

  void OpenRubies() {
    Tap("ShopButton");
    Tap("RubiesTab");
  }
  bool CanWatch() { return FindNode("Video/Watch")->Require<Button>().IsInteractable(); }
  std::string Status() { return TextOf("Video/Watch/Content/Text"); }
};

// The tile rewrites the shared cooldown as it counts, so that the time spent elsewhere is taken off once.
TEST_F(ShopVideoTest, TheCooldownRunsOnWhileTheTileIsHiddenOrTheGameClosed) {
  ShowMapAfter({1, 7});
  StartVideoCooldown(1800);
  driver->Skip(600);
  OpenRubies();
  EXPECT_FALSE(CanWatch());
  EXPECT_THAT(Status(), testing::MatchesRegex("00:(20:00|19:59)")) << "the shop takes a moment to open";
  Tap("PackagesTab");
  driver->Wait(59);
  Tap("RubiesTab");
  EXPECT_EQ(Status(), "00:18:59");

  driver->Skip(1200);
  driver->Wait(1.1);
  EXPECT_TRUE(CanWatch());
  EXPECT_EQ(Status(), "Watch");
}

TEST_F(ShopVideoTest, AWatchedVideoPaysAFewRubiesThroughThePopupAndStartsTheCooldown) {
  ShowMapAfter({1, 7});
  OpenRubies();
  ASSERT_TRUE(CanWatch());
  Script::Get().ad = AdOutcome::Complete;
  Tap("Video/Watch");
  driver->Wait(1);
  ASSERT_TRUE(RewardPanelController::instance->IsOpen());
  EXPECT_FALSE(ShopController::instance->IsOpen());
  const int rubies = Data().Ruby();
  Tap("ClaimOnce");
  EXPECT_GE(Data().Ruby() - rubies, 2);
  EXPECT_LE(Data().Ruby() - rubies, 4);
  EXPECT_GT(RefreshVideoCooldown(), 0);
}

// When the cooldown ends the tile asks again whether a video may be shown, rather than lighting up regardless.
TEST_F(ShopVideoTest, ATileWhoseQuotaIsSpentStaysOffWhenItsCooldownEnds) {
  ShowMapAfter({1, 7});
  StartVideoCooldown(5);
  OpenRubies();
  while (AdsController::instance->CanShowAds(kPlacement)) AdsController::instance->OnWatchAdsCompleted(kPlacement);
  driver->Wait(7);
  EXPECT_FALSE(CanWatch());
}

}  // namespace
}  // namespace pan
