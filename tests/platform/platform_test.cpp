/*
 * Tests the services between the game and the desktop: settings, remote values, purchases, ads,
 * login, consent, links, screen sleep, video and the files they keep. StartPlatform() builds the
 * services from a settings text, and calling it again within a test plays the part of a restart,
 * so whatever is found afterwards must have come from the disk. Scripted services answer through
 * dialogs that the tests tap, and Calls() returns what was passed to them.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/data/data_folder.h"
#include "engine/render/label.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "platform/ad_mediation.h"
#include "platform/cloud_copy.h"
#include "platform/consent.h"
#include "platform/consent_answers.h"
#include "platform/desktop/desktop_store.h"
#include "platform/desktop/device_facts.h"
#include "platform/opener.h"
#include "platform/purchase_button.h"
#include "platform/remote_config.h"
#include "platform/screen_sleep.h"
#include "platform/settings.h"
#include "platform/social_login.h"
#include "platform/store.h"
#include "platform/video/video_file.h"
#include "support/platform_stage.h"
#include "support/test_log.h"
#include "support/test_server.h"
#include "support/virtual_display.h"

namespace pan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlatformTest : public PlatformStageTest {
 protected:
  /// Returns the fault.
  std::string FetchAndActivate() {
    // The initial text makes a callback that never comes count as a fault; an empty string means
    // success. Values are activated after a failure too, to show that this does not wipe the
    // earlier ones.
    std::string fault = "no answer";
    RemoteConfig::Get().Fetch([&](const std::string& answer) { fault = answer; });
    AwaitAnswers();
    RemoteConfig::Get().Activate({});
    return fault;
  }
};

TEST_F(PlatformTest, BadSettingsNameTheFileAndTheLine) {
  // The first text is broken JSON, the second valid JSON with the wrong type; both mistakes stand
  // on the third line, and both stop the start.
  for (const char* text : {"{\n\n  \"ads\": {,}\n}", "{\n\n  \"ads\": true\n}"}) {
    EXPECT_THAT([&] { StartPlatform(text); },
                ThrowsMessage<Error>(AllOf(HasSubstr("settings.json"), HasSubstr("line 3"))));
  }

  TestLog log;
  // A single value of the wrong type, unlike a whole section, costs just a warning: the link after
  // it is still read.
  StartPlatform("{\"links\": {\n\"storePage\": 7,\n\"privacyPage\": \"https://example.org\"}}");
  EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("line 2"), HasSubstr("storePage"))));
  EXPECT_EQ(Opener::Get().GetLinks().privacyPage, "https://example.org");
}

TEST_F(PlatformTest, RemoteValuesCountOnceActivatedAndOutlastAFailedFetch) {
  TestServer server;
  server.Answer("/config", R"({"greeting": "hello"})");
  const std::string settings = fmt::format(R"({{"remoteConfig": {{"address": "{}"}}}})", server.Url("/config"));
  StartPlatform(settings);
  RemoteConfig::Get().Fetch({});
  AwaitAnswers();
  // Fetched values stay out of sight until Activate(), so they cannot change under a running game.
  EXPECT_EQ(RemoteConfig::Get().GetString("greeting"), "");
  RemoteConfig::Get().Activate({});

  // A server error, an answer that is no object and a value that is no string all count as
  // failures. Each round restarts the platform, so "hello" comes from the stored values of the
  // first fetch.
  for (const auto& [body, status] : {std::pair{"{}", 500}, {"[1]", 200}, {R"({"greeting": 3})", 200}}) {
    server.Answer("/config", body, status);
    StartPlatform(settings);
    EXPECT_NE(FetchAndActivate(), "") << body;
    EXPECT_EQ(RemoteConfig::Get().Info().status, FetchInfo::Status::Failure);
    EXPECT_EQ(RemoteConfig::Get().GetString("greeting"), "hello");
  }

  // The second argument is a file of values, which wins over the server although its address is
  // still set.
  StartPlatform(settings, R"({"greeting": "from the file"})");
  EXPECT_EQ(FetchAndActivate(), "");
  EXPECT_EQ(RemoteConfig::Get().GetString("greeting"), "from the file");
  StartPlatform();
  // Without an address or a file the fetch succeeds with nothing, and activating that nothing
  // removes the older greeting.
  EXPECT_EQ(FetchAndActivate(), "");
  EXPECT_EQ(RemoteConfig::Get().GetString("greeting"), "");
}

TEST_F(PlatformTest, APurchaseIsGrantedOnceAndOnlyWhenConfirmedEvenIfItsPanelHasClosed) {
  StartPlatform();
  // The product must be known before the button appears, because the button writes the store's
  // price into its label.
  Store::Get().Initialize({{.id = "rubies", .titleKey = "common_rubies", .price = 4.99f}});
  Node& scene = Show(
      R"(<GreenButton name="Buy" price="?"><PurchaseButton productId="rubies" priceText="#Price"/></GreenButton>)");
  const Ref<Node> button = scene.At("Buy");
  EXPECT_EQ(button->At("Price").Require<Label>().PlainText(), "$4.99");
  int granted = 0;
  button->Require<PurchaseButton>().onPurchaseComplete.Connect([&] { ++granted; });
  // The description travels with the order as its payload and is found again after the restart
  // below.
  button->Require<PurchaseButton>().Describe([] { return "forty rubies"; });

  // Two attempts that must grant nothing: one closed with the back key, one that the store lets
  // fail.
  Tap("Buy");
  PressBack();
  EXPECT_FALSE(Input::BackReleased()) << "the game must not see a key that the sheet took";
  Run(0.5);
  Script::Get().store = StoreOutcome::Fail;
  Tap("Buy");
  EXPECT_EQ(granted, 0);

  Script::Get().store = StoreOutcome::Ask;
  Tap("Buy");
  // The panel goes away while the purchase sheet is still open. The handler must still run once
  // the purchase is confirmed, although its button no longer exists by then.
  button->Destroy();
  Show("");
  Run(0.5);
  Tap("Confirm");
  // The order is reported once the store's record of it is on the disk.
  DataFolder::Get().Flush();
  Run(0.1);
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(button);
  EXPECT_THAT(Calls("store", "status"), ElementsAre("4", "5", "8"));

  // The completed order stays open, with its seller's words, until it is acknowledged, also across a restart.
  StartPlatform();
  const std::vector<Order> open = Store::Get().OpenOrders();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].productId, "rubies");
  EXPECT_EQ(open[0].payload, "forty rubies");
  // Acknowledging is what closes an order; without it the next start would report the order again.
  Store::Get().Acknowledge(open[0].orderId);
  StartPlatform();
  EXPECT_THAT(Store::Get().OpenOrders(), testing::IsEmpty());
}

TEST_F(PlatformTest, ThePlaceholderRewardsOnlyWhenFinishedAndRunsWhileTheGameIsFrozenAndTakesEveryTap) {
  StartPlatform();
  // Nearly fills the stage, so a tap at its centre would surely reach it if the placeholder let
  // taps through.
  const Ref<Node> behind = Show(R"(<GreenButton name="Behind" size="1900 1060"/>)").At("Behind");
  int clicks = 0;
  behind->Require<Button>().onClick.Connect([&] { ++clicks; });
  // Pushes raw pointer events at the button's pixel, so that whatever lies on top gets them first,
  // as with a real finger.
  const auto tapBehind = [&] {
    const Vec2 pixel = Screen::ToPixels().Apply(behind->WorldPosition());
    application.Push(PointerEvent{PointerEvent::Phase::Down, pixel});
    application.Push(PointerEvent{PointerEvent::Phase::Up, pixel});
    Step(3);
  };
  // Game time stands still from here on, so the placeholder can run out only if it counts real
  // time.
  Time::SetScale(0);
  AdMediation& ads = AdMediation::Get();
  std::vector<std::string> heard;
  ads.Events(AdFormat::Rewarded).rewardReceived.Connect([&](const AdInfo&) { heard.push_back("reward"); });
  ads.Events(AdFormat::Rewarded).hidden.Connect([&](const AdInfo&) { heard.push_back("hidden"); });

  // Skipped after one second it reports just that it was hidden; finished after 3.5 seconds it
  // reports the reward first and then that it was hidden.
  for (const auto& [seconds, button] : {std::pair{1.0, "Skip"}, {3.5, "Finish"}}) {
    ads.Load(AdFormat::Rewarded, "unit");
    ads.Load(AdFormat::Interstitial, "unit");
    Run(0.5);
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "unit"));
    ads.Show(AdFormat::Rewarded, "unit");
    Run(seconds);
    tapBehind();
    Tap(button);
  }
  EXPECT_THAT(heard, ElementsAre("hidden", "reward", "hidden"));
  EXPECT_EQ(clicks, 0);
  Run(0.5);
  tapBehind();
  EXPECT_EQ(clicks, 1) << "the game's own taps come back once the placeholder has gone";
}

TEST_F(PlatformTest, SigningInLastsAndReadsTheAccountsCloudCopy) {
  const std::string settings =
      fmt::format(R"({{"account": {{"id": "ann", "cloudFolder": "{}"}}}})", files.path.string());
  StartPlatform(settings);
  // Cancel comes first, so the check at the top of the second round proves that cancelling did not
  // sign in.
  for (const char* button : {"Cancel", "Confirm"}) {
    EXPECT_FALSE(SocialLogin::Get().IsLoggedIn());
    SocialLogin::Get().LogIn({"email"}, {});
    Run(0.5);
    Tap(button);
  }
  // No dialog is answered after this restart: the login has to come from what was stored.
  StartPlatform(settings);
  CloudCopy::Get().SignIn(SocialLogin::Get().AccessToken(), {});
  ASSERT_EQ(CloudCopy::Get().CurrentUserId(), "ann");

  // The answer arrives during Step(), not inside Read(), so the node must outlive the call and is
  // returned after the step.
  const auto read = [&] {
    CloudNode node;
    CloudCopy::Get().Read("ann", [&](const CloudNode& answer) { node = answer; });
    Step();
    return node;
  };
  EXPECT_EQ(read().status, CloudNode::Status::Empty);
  WriteFile("ann.json", R"({"ClientID": "ann"})");
  EXPECT_THAT(read().json, HasSubstr("ClientID"));
}

TEST_F(PlatformTest, ARefusalAnywhereReachesTheServicesInThisRunAndTheNext) {
  StartPlatform(R"({"consent": {"formRequired": true}})");
  ConsentForm::Get().UpdateInformation({}, {});
  ConsentForm::Get().ShowIfRequired({});
  Run(0.5);
  Tap("Cancel");
  // The later consent does not lift the refusal given in the form: the ads service hears "false"
  // both times.
  RecordConsent(ConsentSource::GamePopup, true);
  EXPECT_THAT(Calls("ads", "consents"), ElementsAre("false", "false"));
  StartPlatform();
  // After the restart nobody is asked again, and the stored refusal reaches the attribution
  // service as well.
  EXPECT_THAT(Calls("attribution", "consents"), ElementsAre("false"));
}

TEST_F(PlatformTest, OnlyWebLinksOpenAndTheGalleryKeepsEarlierPictures) {
  StartPlatform();
  TestLog log;
  // A local file and a text that a program would take for an option are dropped; the web link
  // alone reaches the opener.
  for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/a"}) Opener::Get().OpenUrl(url);
  EXPECT_THAT(Calls("opener", "url"), ElementsAre("https://example.org/a"));

  // Both pictures ask for the same name. The first keeps a.png and the second becomes a-2.png, so
  // nothing is overwritten.
  for (const char* bytes : {"one", "two"})
    EXPECT_TRUE(Opener::Get().SaveToGallery(WriteFile("p", bytes), "Album", "a.png"));
  EXPECT_EQ(DataFolder::Get().Read("Pictures/Album/a.png").bytes, "one");
  EXPECT_EQ(DataFolder::Get().Read("Pictures/Album/a-2.png").bytes, "two");
  EXPECT_FALSE(Opener::Get().SaveToGallery(files.path / "missing", "Album", "a.png"));
}

TEST_F(PlatformTest, TheDesktopsOpenerGetsALinkAsOneArgumentAndItsAbsenceIsExplained) {
  platform.emplace();
  // Copied into a string, because the pointer from getenv may no longer hold the old value after
  // setenv.
  const std::string searchPath = std::getenv("PATH");
  // The search path now holds the test's folder alone, where there is no xdg-open yet, so the
  // first attempt has to end in a dialog.
  setenv("PATH", files.path.c_str(), 1);
  // A shell would run $(id), split at the semicolon and eat the quotes; arriving unchanged proves
  // that no shell was involved.
  const std::string link = "https://example.org/?a=$(id);b='c'";
  Opener::Get().OpenUrl(link);
  Run(0.5);
  Tap("Confirm");

  // Prints a bar after each argument, so a link split in two would show a bar in the middle. The
  // script names /bin/sh in full and printf is built into the shell, so it runs despite the
  // narrowed search path.
  const auto opener = WriteFile("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.heard\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const auto heard = [&](const std::function<void()>& open) {
    const std::filesystem::path said = files.path / "xdg-open.heard";
    std::filesystem::remove(said);
    open();
    // The opener is a process of its own, so its output is polled for, up to 1000 times 10 ms,
    // about ten seconds.
    for (int tries = 0; tries < 1000 && ReadFile(said).bytes.empty(); ++tries) usleep(10'000);
    return ReadFile(said).bytes;
  };
  EXPECT_EQ(heard([&] { Opener::Get().OpenUrl(link); }), link + "|");

  // A subject carries ids that a server chose: they must not add fields to the mail.
  EXPECT_EQ(heard([] { Opener::Get().ComposeMail("help@example.org", "id_a&cc=b@example.org\nBcc: c", "Hi:"); }),
            "mailto:help@example.org?subject=id_a%26cc%3Db%40example.org%0ABcc%3A%20c&body=Hi%3A|");
  // The environment belongs to the whole process; later tests need the real search path.
  setenv("PATH", searchPath.c_str(), 1);
}

TEST_F(PlatformTest, TheScreenSleepsAsTheDesktopSaysUntilTheGameKeepsItAwake) {
  StartPlatform();
  // Must exist before the window, which opens on it, and as the earlier local it also outlives the
  // window.
  const VirtualDisplay display{320, 180};
  const Window window({.title = "Test", .size = {320, 180}});
  EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "opening a window decides nothing";
  ScreenSleep::Get().KeepAwake();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  EXPECT_THAT(Calls("screen"), ElementsAre("KeepAwake"));
}

TEST_F(PlatformTest, VideoFramesComeWhenDueAndPlaylistsAreRefused) {
  // A 4 by 4 picture in 4:2:0 takes 16 bytes of brightness and two colour planes of 4 bytes each;
  // 0x80 is neutral, so the frames are grey.
  const auto frame = [](char luma) { return "FRAME\n" + std::string(16, luma) + std::string(8, '\x80'); };
  // One frame a second: the first at 16, which is video black, the second at 235, video white.
  const std::string video = "YUV4MPEG2 W4 H4 F1:1 C420\n" + frame('\x10') + frame('\xeb');
  VideoFile file(WriteFile("clip.y4m", video));
  EXPECT_LT(file.AdvanceTo(0).value().At(3, 3).r, 0.05);
  // The second frame is due at 1 s, so at 0.9 s there is nothing new to draw.
  EXPECT_FALSE(file.AdvanceTo(0.9));
  EXPECT_GT(file.AdvanceTo(1).value().At(3, 3).r, 0.95);
  EXPECT_TRUE(file.HasEnded());

  TestLog log;
  // The first text is a playlist that names the good clip. Following it would let one file open
  // others, so it ends at once, just like the text that is no video.
  for (const char* bytes : {"ffconcat version 1.0\nfile clip.y4m\n", "no video"}) {
    EXPECT_TRUE(VideoFile(WriteFile("bad.mp4", bytes)).HasEnded()) << bytes;
  }
}

/// Whether each byte belongs to a well-formed sequence, so that a log viewer shows the text as it is.
bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The first byte tells the length. Bytes from 0x80 to 0xc1 cannot begin a sequence and those
    // from 0xf5 on lie beyond Unicode, so both give 0.
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xc2 && lead < 0xe0 ? 2
                          : lead >= 0xe0 && lead < 0xf0 ? 3
                          : lead >= 0xf0 && lead < 0xf5 ? 4
                                                        : 0;
    // Also catches a sequence cut off by the end: a lone 0xc3 announces two bytes, but one is
    // left.
    if (length == 0 || text.size() < length) return false;
    for (const char follower : text.substr(1, length - 1)) {
      // Following bytes have the form 10xxxxxx, so their top two bits must read 0x80.
      if ((static_cast<uint8_t>(follower) & 0xc0) != 0x80) return false;
    }
    text.remove_prefix(length);
  }
  return true;
}

// A damaged file is reported once, with what is wrong with it, what the game does without it and where it is kept.
TEST(DamagedPlatformFilesTest, EachIsSetAsideWithOneWarningThatSaysWhatTheGameDoesInstead) {
  struct Case {
    std::string_view file;
    std::string contents;
    std::string_view reason;
  };
  std::string noise(40, 0);
  Random random;
  // Arbitrary bytes, different from run to run if the generator is; the trace below prints them,
  // so a failing case can be repeated.
  for (char& byte : noise) byte = static_cast<char>(random.Next());
  const Case cases[] = {
      {"device_id", "", "given a new id"},
      {"device_id", "0123456789abcdef", "given a new id"},
      {"device_id", noise, "given a new id"},
      {"store_orders.json", R"({"open":[{"orderId":)", "begins with no open orders"},
      {"store_orders.json", "{\"open\":[\"\xff\xc3", "begins with no open orders"},
      {"store_orders.json", noise, "begins with no open orders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " holding " << testing::PrintToString(c.contents));
    // A new folder for each case, so the set-aside copy is numbered 1 every time.
    DataFolder folder;
    folder.Write(c.file, c.contents);
    // Listens before the file is read, because reading is what raises the warning.
    const TestLog log;
    std::string id;
    if (c.file == "device_id") {
      id = ReadDeviceFacts().id;
    } else {
      EXPECT_THAT(DesktopStore().OpenOrders(), testing::IsEmpty());
    }
    // Stops the test if it fails, since the first warning is indexed right below.
    ASSERT_EQ(log.warnings.size(), 1) << testing::PrintToString(log.warnings);
    EXPECT_TRUE(IsUtf8(log.warnings[0])) << "a byte of the file is quoted as it is: " << log.warnings[0];
    EXPECT_THAT(log.warnings[0],
                AllOf(HasSubstr(c.file), HasSubstr(c.reason), HasSubstr(fmt::format("kept as {}.damaged-1", c.file))));
    // The copy keeps the damaged bytes exactly, so nothing is lost that could still be recovered
    // by hand.
    EXPECT_EQ(folder.Read(fmt::format("{}.damaged-1", c.file)).bytes, c.contents);
    if (c.file != "device_id") continue;
    // 32 hexadecimal digits; the case with 16 digits is therefore damaged although each of its
    // characters is valid.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(folder.Read(c.file).bytes, id);
    EXPECT_EQ(ReadDeviceFacts().id, id) << "kept from then on";
    // The second reading found a good file, so the count of warnings has not grown.
    EXPECT_EQ(log.warnings.size(), 1);
  }
}

}  // namespace
}  // namespace pan
