#include "lab/driver.h"

#include <gmock/gmock.h>

#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/animation/tween.h"
#include "engine/data/files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "lab/commands.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"
#include "platform/ad_mediation.h"
#include "platform/device.h"
#include "support/calls.h"
#include "support/game.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace pan::lab {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class LaunchOptionsTest : public testing::Test {
 protected:
  /// A game whose remote configuration is asked of the server at launch.
  Driver Launch(bool offline) {
    const std::filesystem::path settings = folder.path / "settings.json";
    ReplaceFile(settings, fmt::format(R"({{"remoteConfig": {{"address": "{}"}}}})", server.Url("/config")));
    return Driver({.settings = settings, .device = "tester-7", .offline = offline});
  }

  TempFolder folder;
  TestServer server;
};

TEST_F(LaunchOptionsTest, OfflineNothingLeavesUntilTheScriptGoesOnline) {
  {
    Driver driver = Launch(true);
    driver.Wait(1);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    EXPECT_EQ(Device::Get().Facts().id, "tester-7");
  }
  Driver driver = Launch(false);
  driver.Wait(1);
  EXPECT_THAT(server.Requests("/config"), Not(testing::IsEmpty())) << "the same launch online asks at once";
}

// The login leaves time for the launch's fetch; a script that goes straight to a scene reads the values just the same.
TEST_F(LaunchOptionsTest, ARemoteFileCountsWithoutStartAndOneThatIsNotAnObjectOfTextsIsRefused) {
  const std::filesystem::path remote = folder.path / "remote.json";
  ReplaceFile(remote, R"({"showshopfull": "2"})");
  {
    Driver driver({.remote = remote});
    ASSERT_TRUE(Execute(driver, "menu 1 3")["ok"].AsBool());
    EXPECT_EQ(prefs::kShopIngameAbTest.Get(), "2");
  }
  ReplaceFile(remote, R"({"showshopfull": "2", "event_pass_data": {"active": true}})");
  std::istringstream script("start\n");
  std::ostringstream answers;
  const Value summary = Drive({.remote = remote}, script, answers);
  EXPECT_FALSE(summary["ok"].AsBool());
  EXPECT_THAT(summary["error"].AsString(), HasSubstr(R"("event_pass_data" must be text, such as "{\"active\":true}")"));
}

class DriverCommandsTest : public GameTest {
 protected:
  Value Run(std::string_view line) { return Execute(driver, line); }
  /// The counters of each call since the last question, as JSON.
  static std::vector<std::string> Counters() { return Calls("sdk", "counters"); }
};

// A card that pops in with an overshoot halts at its turn, a few pixels wide; a tap then would lose its button, which
// shrinks from under the finger before it lifts.
TEST_F(GameTest, ATapWhenReadyWaitsForAButtonThatPopsInToStandStill) {
  driver.Start();
  lab::EnterQuietMenu(driver);
  Node& card = FindComponent<MainMenuController>()->overlayCanvas->AddChild("PoppingCard");
  card.SetScale({});
  const Ref<Button> button = Template("GreenButton").Instantiate<Button>(card);
  button->node.name = "Popped";
  // Away from the card's middle, so that the card's scale moves it as well.
  button->node.SetPosition({0, -300});
  int clicks = 0;
  button->onClick.Connect([&] { ++clicks; });
  Tween::Scale(card, 1, 0.2).Eased(Ease::InOutBack);
  driver.TapWhenReady("Popped");
  driver.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriverCommandsTest, AKitchensNameWaitsForTheKitchenAndNotForItsPlaceOnTheMap) {
  ASSERT_TRUE(Run("menu 1 3")["ok"].AsBool());
  ASSERT_TRUE(driver.Sees("Restaurant1")) << "the map's node";
  EXPECT_FALSE(Run("until Restaurant1 0.5")["ok"].AsBool());
  EXPECT_TRUE(Run("until Profile 0.5")["ok"].AsBool()) << "other names are still nodes";
  ASSERT_TRUE(Run("level 1 3")["ok"].AsBool());
  EXPECT_TRUE(Run("until Restaurant1 0.5")["ok"].AsBool());
}

TEST_F(DriverCommandsTest, RewardedAdsThatFailToLoadShowInTheFunnelCounters) {
  ASSERT_TRUE(Run("ad loadfail")["ok"].AsBool());
  int failures = 0;
  AdMediation::Get().Events(AdFormat::Rewarded).loadFailed.Connect([&](const AdError&) { ++failures; });
  driver.Wait(3);
  const std::vector<std::string> counters = Counters();
  EXPECT_THAT(counters, Contains(HasSubstr("02.First_Rewarded_Load")));
  EXPECT_THAT(counters, Not(Contains(HasSubstr("03.First_Rewarded_Load_Success"))));
  EXPECT_GT(failures, 0);
  EXPECT_FALSE(AdMediation::Get().IsReady(AdFormat::Rewarded, "rewarded"));

  ASSERT_TRUE(Run("ad complete")["ok"].AsBool());
  const auto loaded = [](const std::string& counters) { return counters.find("03.First_Rewarded") != counters.npos; };
  driver.Until([&] { return std::ranges::any_of(Counters(), loaded); }, 60);
}

TEST_F(DriverCommandsTest, ALevelAtAnUpgradeLevelSaysItsTier) {
  EXPECT_EQ(Run("level 1 5 2")["tier"], "Harder");
  EXPECT_EQ(Run("level 1 5 2 normal")["tier"], "Normal");
  EXPECT_EQ(DataController::instance->gameData.playerTier, PlayerTier::Normal);
  EXPECT_FALSE(Run("level 1 5 2 hardest")["ok"].AsBool());
}

}  // namespace
}  // namespace pan::lab
