#include "core/content/item_ids.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/data/preferences.h"
#include "platform/scripted/script.h"
#include "services/ads/ads_data.h"
#include "services/record_file.h"
#include "services/rewards/free_reward_panels.h"
#include "support/home_test.h"

namespace pan {
namespace {

class OwedRewardsTest : public HomeTest {
 protected:
  /// Runs the game on to the frame in which the grant is marked, and no further.
  void RunUntilMarked(const std::function<bool()>& marked) {
    driver->Until(marked);
    ASSERT_FALSE(RewardPanelController::instance->IsShowingPanel()) << "the popup opens in a later frame";
  }
};

bool CoolsDown() { return DataController::instance->VideoRewardDuration() > 0; }
bool FreePanelClosed() {
  const Ref<FreeRewardPanel> panel = FindComponent<FreeRewardPanel>();
  return panel && !panel->IsOpen();
}

// A video is counted as watched, and its cooldown started, before its popup opens: a kill in between leaves the reward
// to the next launch, which pays it once, at its plain amount.
TEST_F(OwedRewardsTest, AWatchedVideoIsPaidAfterAKillBeforeItsPopup) {
  struct Case {
    std::string_view name;
    /// "back" stands for the back key.
    std::vector<std::string_view> taps;
    std::string_view watch;
    bool (*marked)();
    int fewest, most;
    /// The cells of the watch-ads track already paid, when it is that track.
    int cellsPaid;
  };
  const IntPref cellsPaid("received_ads_progress");
  for (const Case& c :
       {Case{"shop tile", {"ShopButton", "RubiesTab"}, "Video/Watch", CoolsDown, 2, 4, 0},
        Case{"watch-ads track", {"FreeVideoButton"}, "Watch", CoolsDown, 7, 7, 1},
        Case{"free rubies", {"ShopButton", "back"}, "FreeRubyPanel/Body/Watch", FreePanelClosed, 3, 5, 0}}) {
    SCOPED_TRACE(c.name);
    Data().SetVideoRewardDuration(0);
    cellsPaid.Set(0);
    ShowMapAfter({1, 7});
    Data().adsRewardData.AdsReward = {{RewardId::kRuby, 7}, {RewardId::kGold, 5}};
    for (const std::string_view tap : c.taps) tap == "back" ? Back() : Tap(tap);
    const int rubies = Data().Ruby();
    Script::Get().ad = AdOutcome::Complete;
    driver->TapWhenReady(c.watch);
    RunUntilMarked(c.marked);
    KillNow();

    EXPECT_GE(Data().Ruby() - rubies, c.fewest);
    EXPECT_LE(Data().Ruby() - rubies, c.most);
    if (c.marked == CoolsDown) {
      EXPECT_TRUE(CoolsDown());
    }
    EXPECT_EQ(cellsPaid.Get(), c.cellsPaid) << "the track moves on with the pay";
    const int paid = Data().Ruby();
    Launch();
    EXPECT_EQ(Data().Ruby(), paid) << "paid once";
  }
}

// The tracks mark a day as they open its popup, and a kill leaves the day and its pay on the disk together or neither:
// once a write has taken the mark, the next launch pays the day once.
TEST_F(OwedRewardsTest, ADayClaimedWithItsPopupOpenIsNeverMarkedWithoutItsPay) {
  struct Case {
    std::string_view name;
    std::vector<std::string_view> taps;
    std::string_view grant;
    std::string_view markKey;
    int gold;
  };
  for (const Case& c : {Case{"week", {}, "ClaimToday", "received_progress", 100}}) {
    SCOPED_TRACE(c.name);
    const IntPref mark{std::string(c.markKey)};
    const int gold = Data().Gold();
    for (const bool written : {false, true}) {
      ShowMapAfter({1, 8});
      Tap("SandwichButton");
      Tap("DailyButton");
      for (const std::string_view tap : c.taps) Tap(tap);
      driver->TapWhenReady(c.grant);
      driver->Until([] { return RewardPanelController::instance->IsShowingPanel(); });
      if (written) Data().SaveNow();
      KillNow();
      EXPECT_EQ(Data().Gold(), gold + (mark.Get() == 1 ? c.gold : 0)) << "written: " << written;
    }
    EXPECT_EQ(mark.Get(), 1);
    Launch();
    EXPECT_EQ(Data().Gold(), gold + c.gold) << "paid once";
  }
}

// The video that doubles a reward is counted once the doubled reward is saved, never before.
TEST_F(OwedRewardsTest, ADoublingVideoIsNeverCountedWithoutTheSecondHalf) {
  ShowMapAfter({1, 8});
  Tap("SandwichButton");
  Tap("DailyButton");
  const int gold = Data().Gold();
  Tap("ClaimToday");
  DataFolder::Get().Flush();
  Script::Get().ad = AdOutcome::Complete;
  KillBeforeWriting("data.dat", [&] {
    driver->Tap("Double");
    driver->Until([&] { return Data().Gold() > gold; });
  });
  const bool counted = LoadRecordFile<AdsDataCollection>("ads_data.dat")->GetAdsDataByName("x2Daily").adsCount > 0;
  EXPECT_EQ(Data().Gold(), gold + (counted ? 200 : 100));
}

}  // namespace
}  // namespace pan
