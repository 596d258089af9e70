/*
 * Checks how ads are fetched, shown, rewarded and reported, with a test server that offers one
 * campaign for each ad type. A test starts the SDK with an ad manager and an icon in the scene,
 * asks for an ad through the manager or controller instance, and lets time pass. It then looks at
 * the centre pixel, the node tree and the bodies sent to the interact endpoint. Answers and stored
 * preferences that matter at startup must be set before StartAds.
 */
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "sdk/ads/ad_inhouse_controller.h"
#include "sdk/ads/qbx_ad_manager.h"
#include "sdk/backend_test.h"

namespace pan::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a mediation network. It never has a video, has an interstitial whenever a test
// sets ready, and counts shows without ever calling the callback.
class MediatedSource final : public Component, public IAdsInterface {
 public:
  void LoadRewardedVideo() override {}
  bool IsVideoRewardAdsReady() const override { return false; }
  void ShowVideoAds(Callback, Callback) override {}
  void LoadInterstitial() override {}
  bool IsInterstitialAdsReady() const override { return ready; }
  void ShowInterstitial(Callback) override { ++shows; }

  bool ready = false;
  int shows = 0;
};

class SdkAdsTest : public BackendTest {
 protected:
  SdkAdsTest() { ServeAds(); }

  void StartAds() {
    StartSdk(R"(<QBXAds name="Ads"/><Canvas name="Page"><QBXIcon name="Icon"/></Canvas>)");
    Live(2);
  }
  std::vector<std::string> Reports() {
    // Reports go out in the background, so those still on their way must be answered before the
    // requests are read.
    AwaitAnswers();
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests("/api/ads/interact")) bodies.push_back(request.body);
    return bodies;
  }
  static Color Centre() {
    const Bitmap shot = Renderer::Get().Screenshot();
    return shot.At(shot.Width() / 2, shot.Height() / 2);
  }
};

TEST_F(SdkAdsTest, TheVideoPlaysAndRewardsWhenItsCountdownEnds) {
  StartAds();
  EXPECT_FALSE(Last("/video").headers.contains("authorization"));
  std::string story;
  // With the time scale at zero, the video and its countdown can advance only if they ignore
  // scaled time, as they must in a paused game.
  Time::SetScale(0);
  CustomAdsController::instance->ShowVideoAds([&] { story += "reward "; }, [&] { story += "close"; });
  Live(0.3);
  EXPECT_LT(Centre().r, 0.05);
  EXPECT_EQ(FindNode("CountDownText")->Require<Label>().PlainText(), "15");
  // Replacing the scene while the ad is up must neither remove the ad nor stop it.
  Show("");
  // This makes 14.3 seconds in all: past the one-second change from black to white, but short of
  // the 15-second countdown, so there is neither a reward nor a Close button yet.
  Live(14);
  EXPECT_GT(Centre().r, 0.95);
  EXPECT_FALSE(FindNode("Close"));
  EXPECT_EQ(story, "");

  Live(3);
  // The end of the countdown gives the reward by itself; the close callback waits for the tap on
  // Close.
  EXPECT_EQ(story, "reward ");
  Tap("Install");
  Tap("Close");
  EXPECT_EQ(story, "reward close");
  EXPECT_FALSE(FindNode("QBXLandscapeVideo"));
  EXPECT_THAT(Calls("opener", "url"), ElementsAre("https://example.com/install"));
  EXPECT_THAT(Reports(), ElementsAre(R"({"campId":"camp","act":1,"type":7})", R"({"campId":"camp","act":2,"type":7})"));
}

TEST_F(SdkAdsTest, AnUprightScreenGetsTheUprightPicture) {
  Screen::Get().Resize({360, 640});
  StartAds();
  CustomAdsController::instance->ShowInterstitial({}, {});
  Live(6);
  EXPECT_EQ(Centre(), Color::Rgb(0x00ff00));
  Tap("QBXVerticalInterstitial/Corner/Close");
  EXPECT_THAT(Reports(), ElementsAre(R"({"campId":"camp","act":1,"type":4})"));
}

TEST_F(SdkAdsTest, TheIconAppearsAfterItsDelay) {
  StartAds();
  EXPECT_FALSE(FindNode("Icon/Frame"));
  // StartAds has already let two seconds pass without an icon, so the delay ends somewhere in
  // these nine.
  Live(9);
  EXPECT_EQ(Centre(), Color::Rgb(0x00ff00));
  Tap("Icon/Frame");
  EXPECT_THAT(Reports(), ElementsAre(R"({"campId":"camp","act":1,"type":1})", R"({"campId":"camp","act":2,"type":1})"));
}

TEST_F(SdkAdsTest, TheServerPicksTheFirstSourceAndTheOtherStandsIn) {
  StartAds();
  QBXAdManager& manager = *CustomAdsController::instance;
  auto& mediated = manager.node.Add<MediatedSource>();
  manager.AddAdOutHouseController(mediated);
  // Each call must start clean, or one case would leak into the next: the in-house view is
  // destroyed and exchange sets the show count back to zero. An empty result means that neither
  // source showed anything, and both names together would reveal a double show.
  const auto shownBy = [&](const char* answer, bool mediatedReady) -> std::string {
    server.Answer("/api/ads/getAdSource", answer);
    mediated.ready = mediatedReady;
    manager.ShowInterstitial({}, {});
    Live(1);
    const Ref<Node> view = FindNode("QBXLandscapeInterstitial");
    if (view) view->Destroy();
    return std::string(view ? "in-house" : "") + (std::exchange(mediated.shows, 0) ? "mediated" : "");
  };
  EXPECT_EQ(shownBy("1", true), "mediated");
  EXPECT_EQ(shownBy("junk", true), "mediated");
  EXPECT_EQ(shownBy("2", false), "in-house");
  // From here no new in-house ad can be loaded. The one already loaded serves the first "0"; the
  // second "0" falls to the mediated source, and the third finds neither ready.
  server.Answer("/api/ads/load", "", 500);
  EXPECT_EQ(shownBy("0", true), "in-house");
  EXPECT_EQ(shownBy("0", true), "mediated");
  EXPECT_EQ(shownBy("0", false), "");
}

TEST_F(SdkAdsTest, AShowThatFailsIsNotReported) {
  StartAds();
  int failures = 0;
  AdInhouseController::OnAdOpenFailEvent->Connect([&](auto&, auto&) { ++failures; });
  // The callback that should display the icon throws, which must reach the fail event once and
  // leave the server without a report.
  AdInhouseController::instance->OnShowIconAd([](auto&) { throw Error("no room"); });
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(SdkAdsTest, AHostileCampaignWritesNothingAndAFullFolderIsEmptied) {
  Value ads;
  // As file names these would lead out of the ad folder, name a folder instead of a file, or
  // contain a separator on some platforms. Each entry must be dropped before its picture is
  // requested.
  for (const char* name : {"../data.dat", "/tmp/x", "..", "", "a\\b"}) {
    ads.Push(Value::Map({{"type", 1}, {"url", server.Url("/picture")}, {"name", name}}));
  }
  ads.Push(Value::Map({{"type", 1}, {"url", "file:///etc/passwd"}, {"name", "secret"}}));
  server.Answer("/api/ads/load", WriteJson(Value::Map({{"ads", ads}})));
  // The limit is one file and the folder already holds one, so startup has to empty it.
  server.Answer("/api/ads/config", R"({"fileLimitCount":1})");
  DataFolder::Get().Write("adinhouse/old", "");
  // Ad data remembered from an earlier run gets the same check on its file name as data from the
  // server, so no icon may be available afterwards.
  StringPref("qbx_ads_inhouse").Set(R"({"icon":{"fileName":"../prefs.json","filePath":"x"}})");
  StartAds();
  EXPECT_EQ(Count("/picture"), 0);
  EXPECT_THAT(DataFolder::Get().List("adinhouse"), IsEmpty());
  EXPECT_FALSE(AdInhouseController::instance->GetAdsData(QBXAdsType::Icon));
}

}  // namespace
}  // namespace pan::sdk
