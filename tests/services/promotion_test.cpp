/*
 * Runs the cross-promotion service against a test server that plays both the campaign API and the
 * host of the creatives. A test sets the campaign, launches the game so that it fetches and
 * downloads, then looks at the requests received, the stored files or what the player can tap. The
 * server lives as long as the test, so its request log grows across launches, and the game's data
 * folder carries the downloads from one launch to the next.
 */
#include "engine/audio/mixer.h"
#include "engine/data/data_folder.h"
#include "engine/render/bitmap.h"
#include "lab/menu_visit.h"
#include "services/promotion/vkr_ads_controller.h"
#include "services_test.h"
#include "support/test_log.h"
#include "support/test_server.h"

namespace pan {
namespace {

class PromotionTest : public ServicesTest {
 protected:
  PromotionTest() { server.Answer("/creative", Bitmap(8, 8, Color::Rgb(0xff8800)).EncodePng()); }

  AdsElement Creative(std::string type, std::string name) const { return {type, server.Url("/creative"), name}; }

  /// Launches, and lets the fetch and its downloads end. Returns how many files were downloaded.
  size_t LaunchWith(std::vector<AdsElement> creatives, int64_t time = 1) {
    // The time value works as the campaign's version: unchanged creatives are downloaded again
    // when it differs from the stored one.
    const AdsCampaign campaign{
        .id = "spring", .targetUrl = "https://example.org/app", .arrImages = creatives, .time = time};
    server.Answer("/api/camp/get", ToJson(AdsCampaignCollection{.result = std::vector{campaign}}));
    const size_t before = server.Requests("/creative").size();
    LaunchAndFetch();
    return server.Requests("/creative").size() - before;
  }
  void LaunchAndFetch() {
    Launch({.settings = fmt::format(
                R"({{"crossPromotion": {{"address": "{}", "vkrAppKey": "a&b", "androidPackageName": "p"}}}})",
                server.Url())});
    // Six seconds in steps of a tenth, with pending writes flushed at each step, so that the
    // downloads are on disk before a later launch looks for them.
    for (int step = 0; step < 60; ++step) {
      driver->Wait(0.1);
      DataFolder::Get().Flush();
    }
  }

  // The list is cumulative: acts reported earlier in the same test come first.
  std::vector<int> ReportedActs() {
    driver->Wait(0.2);
    std::vector<int> acts;
    for (const auto& request : server.Requests("/api/camp/update"))
      acts.push_back(ParseJson(request.body)["act"].AsInt());
    return acts;
  }

  static VKRAdsController& Promotion() { return *VKRAdsController::instance; }

  TestServer server;
};

TEST_F(PromotionTest, DownloadsOnlyWhatIsNewOrMissingAndKeepsItThroughBadAnswers) {
  const std::vector creatives{Creative("1", "icon.png"), Creative("5", "wide.png")};
  EXPECT_EQ(LaunchWith(creatives), 2);
  // The key contains an ampersand, so it arrives whole only if the game escapes it in the query.
  EXPECT_EQ(server.Requests("/api/camp/get").at(0).query.at("appId"), "a&b");
  EXPECT_EQ(LaunchWith(creatives), 0);
  EXPECT_EQ(LaunchWith(creatives, 2), 2);
  // One missing file brings the whole campaign down again: two downloads, although wide.png is
  // still there.
  DataFolder::Get().Remove("promotions/icon.png");
  EXPECT_EQ(LaunchWith(creatives, 2), 2);

  TestLog log;
  for (const auto& [body, status] : {std::pair{R"({"code": 1})", 200}, {"<html>", 200}, {"", 503}}) {
    server.Answer("/api/camp/get", body, status);
    LaunchAndFetch();
    EXPECT_EQ(Promotion().GetAdsElementWithType("1").size(), 1) << body;
  }
  // The last answer was a 503. Without a relaunch the game asks again, exactly once within five
  // seconds.
  const size_t asked = server.Requests("/api/camp/get").size();
  driver->Wait(5);
  EXPECT_EQ(server.Requests("/api/camp/get").size(), asked + 1);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PromotionTest, AServerCannotReachThePlayersFiles) {
  TestLog log;
  LaunchWith({Creative("1", "ads_data.dat"),
              Creative("5", "../ads_data.dat"),
              Creative("5", "."),
              Creative("5", std::string("a\0b", 3)),
              {"5", "file:///etc/hostname", "local.png"}});
  // The data file at the root must still hold the stored collection, not the bytes of a picture
  // that bears its name.
  EXPECT_THAT(DataFolder::Get().Read("ads_data.dat").bytes, HasSubstr("adsCollection"));
  // The four creatives of type 5 are dropped for their name or address: a parent path, a bare dot,
  // a name with a zero byte (its length is passed because the literal would otherwise end there)
  // and a file URL.
  EXPECT_THAT(Promotion().GetAdsElementWithType("5"), IsEmpty());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PromotionTest, TheIconWaitsForLevelSevenAndReportsATapOnceThePlayerIsBack) {
  LaunchWith({Creative("1", "icon.png")});
  // A level stored with zero stars does not count as passed, so the icon must stay out of reach
  // until the second turn.
  for (const int stars : {0, 1}) {
    DataController::instance->SetLevelState(1, 7, stars);
    Template("PromotionIcon").Instantiate(*canvas);
    driver->Wait(2);
    ASSERT_EQ(driver->CanTap("Promotion"), stars > 0);
  }
  driver->Tap("Promotion");
  EXPECT_THAT(Calls("opener", "url"), ElementsAre("https://example.org/app"));
  EXPECT_THAT(ReportedActs(), ElementsAre(1));
  // Act 1 goes out with the tap and act 2 on the first return to the game. The second round trip
  // must add nothing.
  for (int time = 0; time < 2; ++time) {
    driver->Background();
    driver->Foreground();
  }
  EXPECT_THAT(ReportedActs(), ElementsAre(1, 2));
}

TEST_F(PromotionTest, TheMenuShowsTheIconToAPlayerWhoHasNotPaidToRemoveAds) {
  LaunchWith({Creative("1", "icon.png")});
  lab::PassLevelsUpTo({1, 7});
  for (const int removed : {1, 0}) {
    IntPref("Has_Buy_Remove_ads").Set(removed);
    lab::EnterQuietMenu(*driver);
    driver->Wait(2);
    EXPECT_EQ(driver->CanTap("Promotion"), removed == 0) << removed;
  }
  driver->Tap("Promotion");
  EXPECT_THAT(Calls("opener", "url"), ElementsAre("https://example.org/app"));
}

TEST_F(PromotionTest, AVideoHoldsTheGameAndRewardsWhenClosedAfterItsCountdown) {
  // A complete clip of one frame: 2 by 2 pixels in 4:2:0 take four luma and two chroma bytes,
  // hence six letters. It has to be set before the launch that downloads it.
  server.Answer("/creative", "YUV4MPEG2 W2 H2 F1:1 C420\nFRAME\nabcdef");
  LaunchWith({Creative("6", "clip")});
  Mixer::Get().PlayMusic(Sound("music/menu"), true);
  std::string heard;
  Promotion().ShowInterstitial([&] { heard += "picture "; });
  EXPECT_EQ(Mixer::Get().Music().playback, Playback::Playing) << "there is no picture to show";

  Promotion().ShowVideoAds([&] { heard += "reward "; }, [&] { heard += "closed"; });
  // The time scale is 0 while the video shows, so the countdown must run on unscaled time. Close
  // is still off after 9.5 seconds and has to come on within the next one.
  driver->Wait(9.5);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(driver->CanTap("Close"));
  driver->TapWhenReady("Close", 1);
  EXPECT_EQ(heard, "reward closed");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Mixer::Get().Music().playback, Playback::Playing);
}

}  // namespace
}  // namespace pan
