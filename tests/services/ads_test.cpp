/*
 * Plays the ad rules through full launches of the game, with the outcome of each ad scripted.
 * WithRules supplies placements and interstitial conditions as remote configuration, and the
 * driver moves the clock on. View records and preferences outlast a second Launch within a test.
 * Calls hands over what a service recorded since it was last read, so a bare call to it clears the
 * list.
 */
#include "engine/audio/mixer.h"
#include "engine/data/data_folder.h"
#include "services/ads/ads_controller.h"
#include "services_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

class AdsTest : public ServicesTest {
 protected:
  // The default placement allows two views, 600 seconds apart. The conditions open interstitials
  // from chapter 2, level 5, with a count per trigger and 20 seconds between them.
  static Setup WithRules(std::string_view placements = R"({"adsName": "gift", "adsQuota": 2, "adsCooldown": 600})") {
    const std::string rules = fmt::format(
        R"({{"adsSettingsCollection": [{{"adsSettings": [{}]}}], "adsFullConditions":
            [{{"Chap": 2, "Level": 5, "PauseCount": -1, "FailCount": 0, "WinCount": 2, "TimeCheck": 20}}]}})",
        placements);
    return {.settings = R"({"ads": {"interstitials": true, "revenue": 0.25}})",
            .remote = {{"player_classify_data", rules}}};
  }

  static AdsController& Ads() { return *AdsController::instance; }

  /// What the screen hears back.
  std::string Watch(AdOutcome outcome) {
    std::string heard;
    Script::Get().ad = outcome;
    Ads().ShowVideoReward([&] { heard += "reward "; }, [&] { heard += "closed"; }, "Test");
    // The ad ends some frames later, so the callbacks are not complete when ShowVideoReward
    // returns.
    driver->Wait(0.2);
    return heard;
  }

  int ShowInterstitial(AdOutcome outcome) {
    int closings = 0;
    Script::Get().ad = outcome;
    Ads().ShowInterstitial([&] { ++closings; }, "Test");
    driver->Wait(0.2);
    return closings;
  }

  /// The answers to that many requests in a row, as a string of 0 and 1.
  static std::string Requests(int count, InterstitialTrigger trigger) {
    // Asking has an effect: each request moves the trigger's count, so the order of the digits
    // matters. Chapter 3, level 1 is already past the starting level.
    std::string answers;
    while (count-- > 0) answers += Ads().CanShowIntersAds(3, 1, trigger) ? '1' : '0';
    return answers;
  }
};

TEST_F(AdsTest, APlacementKeepsToItsCooldownAndQuotaAcrossRunsUntilEighteenHoursHavePassed) {
  Launch(WithRules());
  Ads().OnWatchAdsCompleted("gift");
  EXPECT_EQ(Ads().GetAdsCooldown("gift"), 10);
  // The 600 seconds read as 10 minutes. At exactly 600 the placement is still closed and shows 1;
  // one second more opens it.
  driver->Skip(600);
  EXPECT_FALSE(Ads().CanShowAds("gift"));
  EXPECT_EQ(Ads().GetAdsCooldown("gift"), 1);
  driver->Skip(1);
  EXPECT_TRUE(Ads().CanShowAds("gift"));
  Ads().OnWatchAdsCompleted("gift");

  // A placement without rules has neither cooldown nor quota.
  Ads().OnWatchAdsCompleted("unlisted");
  EXPECT_TRUE(Ads().CanShowAds("unlisted"));

  // More placements than there are records: the merge keeps what is known.
  Launch(WithRules(R"({"adsName": "new"}, {"adsName": "gift", "adsQuota": 9}, {"adsName": "gift", "adsQuota": 2})"));
  // The 64800 seconds are 18 hours, counted from the end of the second view's cooldown and not
  // from the view itself. The refusal also shows that the quota of 9 did not win, since two views
  // would leave that one open.
  driver->Skip(601 + 64800 - 1);
  EXPECT_FALSE(Ads().CanShowAds("gift"));
  driver->Skip(2);
  EXPECT_TRUE(Ads().CanShowAds("gift"));
}

TEST_F(AdsTest, DamagedRecordsStartOver) {
  ReplaceFile(files.path / "data/ads_data.dat", "not a record");
  TestLog log;
  Launch(WithRules());
  EXPECT_THAT(log.warnings, Contains(HasSubstr("ads_data.dat")));
  EXPECT_TRUE(Ads().CanShowAds("gift"));
}

TEST_F(AdsTest, AViewThatCannotBeWrittenStillCounts) {
  Launch(WithRules());
  DataFolder::Get().Flush();
  // Pending writes are flushed first. Then a directory takes the name of the partial file, so the
  // next save cannot create it.
  std::filesystem::create_directory(files.path / "data/ads_data.dat.partial");
  TestLog log;
  Ads().OnWatchAdsCompleted("gift");
  EXPECT_FALSE(DataFolder::Get().Flush());
  EXPECT_THAT(log.warnings, Contains(HasSubstr("ads_data.dat")));
  EXPECT_FALSE(Ads().CanShowAds("gift"));
}

TEST_F(AdsTest, NoOutcomeLeavesTheGameWaitingOrSilent) {
  Launch(WithRules());
  Mixer::Get().PlayMusic(Sound("music/menu"), true);
  // A video that does not finish gives no reward, and None calls nothing back. An interstitial
  // reports its closing once for all four outcomes, since the game waits for it.
  for (const auto& [outcome, heard] : {std::pair{AdOutcome::Skip, "closed"},
                                       {AdOutcome::Fail, "closed"},
                                       {AdOutcome::None, ""},
                                       {AdOutcome::Complete, "reward closed"}}) {
    SCOPED_TRACE(EnumName(outcome));
    EXPECT_EQ(Watch(outcome), heard);
    EXPECT_EQ(Mixer::Get().Music().playback, Playback::Playing);
    EXPECT_EQ(ShowInterstitial(outcome), 1);
  }

  // Ask leaves the ad up until "Finish" is tapped. The reward callback then throws: this is logged
  // once, and the next video must still work.
  Script::Get().ad = AdOutcome::Ask;
  Ads().ShowVideoReward([] { throw Error("a screen's fault"); }, {}, "Test");
  EXPECT_EQ(Mixer::Get().Music().playback, Playback::Paused);
  TestLog log;
  driver->TapWhenReady("Finish");
  driver->Wait(0.5);
  EXPECT_EQ(log.errors.size(), 1);
  EXPECT_EQ(Watch(AdOutcome::Complete), "reward closed");
}

TEST_F(AdsTest, TheInterstitialGateCountsRequestsThenTime) {
  using enum InterstitialTrigger;
  Launch(WithRules());
  EXPECT_FALSE(Ads().CanShowIntersAds(2, 4, Lose));
  EXPECT_TRUE(Ads().CanShowIntersAds(2, 5, Lose));
  EXPECT_EQ(Requests(4, Pause), "0000");
  // A count of 2 refuses two requests and lets the third through, then starts again. A count of 0
  // passes at once, and -1 passed none of the four pauses.
  EXPECT_EQ(Requests(5, Win), "00100");
  // The last two zeros had left the count at 2, so without this video the next request would be
  // granted. The video does not start the 20 second wait, or the third answer would be 0.
  Watch(AdOutcome::Complete);
  EXPECT_EQ(Requests(3, Win), "001") << "a video starts the count over";

  ShowInterstitial(AdOutcome::Complete);
  EXPECT_EQ(Requests(3, Win), "000");
  driver->Wait(21);
  EXPECT_EQ(Requests(3, Win), "001") << "a turn refused for time is lost";

  // Lose has a count of 0 and would be granted, so each refusal here comes from the preference
  // alone.
  FloatPref("user_iap_value").Set(2.9f);
  EXPECT_EQ(Requests(1, Lose), "0");
  FloatPref("user_iap_value").Delete();
  IntPref("Has_Buy_Remove_ads").Set(1);
  EXPECT_EQ(Requests(1, Lose), "0");
}

TEST_F(AdsTest, FailedLoadsBackOffAndNeverMultiply) {
  Launch();
  Calls("ads");
  std::vector<int> seconds;
  for (int second = 2; second <= 29; ++second) {
    driver->Wait(1);
    if (!Calls("ads").empty()) seconds.push_back(second);
  }
  // The gaps double: 4 seconds from 3 to 7, 8 from 7 to 15. The next 16 would lead to 31, after
  // the loop has ended.
  EXPECT_THAT(seconds, ElementsAre(3, 7, 15));

  driver->Wait(300);
  Calls("ads");
  driver->Wait(120);
  EXPECT_EQ(Calls("ads").size(), 4) << "only the check every 30 seconds is left";
}

TEST_F(AdsTest, EveryThirdAdReportsTheRevenueOfAllThree) {
  Launch(WithRules());
  // Text that is no number counts as 0. Three ads at 0.25 then give 0.75, and the skipped video is
  // included because an impression earns, not a completed view.
  StringPref("CountRevenue3").Set("no number");
  ShowInterstitial(AdOutcome::Complete);
  Watch(AdOutcome::Skip);
  EXPECT_THAT(Calls("attribution", "value"),
              ElementsAre("Inter_impression", "Interstitial_Impression_day", "Reward_impression",
                          "Reward_Impression_day", "Show_reward_1"));

  Watch(AdOutcome::Complete);
  EXPECT_THAT(Calls("analytics", "parameters"),
              Contains(R"({"ad_platform":"AppLovin","ad_source":"Placeholder","ad_unit_name":"rewarded",)"
                       R"("ad_format":"Rewarded","value":0.75,"currency":"USD"})"));
  EXPECT_EQ(StringPref("CountRevenue3").Get(), "0");
  // The sum for five ads runs separately and keeps its 0.75 after the sum for three is reset.
  EXPECT_EQ(StringPref("CountRevenue5").Get(), "0.75");
}

}  // namespace
}  // namespace pan
