/*
 * Follows the game from its first launch through consent to the first scene, and checks that a
 * scene change runs to its end undisturbed. The start-up tests record the scene the game asks for,
 * restart, and compare; the scene test loads the current scene over itself while game time stands
 * still.
 */
#include "core/prefs.h"
#include "core/scenes/login_controller.h"
#include "core/scenes/scene_controller.h"
#include "platform/device.h"
#include "support/game.h"
#include "support/panel_test.h"

namespace pan {
namespace {

using StartUpTest = GameTest;
using SceneChangeTest = PanelTest;

TEST_F(StartUpTest, OnlyTheFirstLaunchAsksForConsentStampsThePlayerAndEntersTheKitchen) {
  std::string scenes;
  // Replaces the handlers with one that writes down the scene, then taps twice. A single name per
  // start in the final text shows that the second tap did nothing.
  const auto pressPlayTwice = [&] {
    DataController::instance->onFirstScene.DisconnectAll();
    DataController::instance->onFirstScene.Connect([&](const std::string& scene, bool) { scenes += scene + " "; });
    driver.Tap("Play");
    driver.Tap("Play");
    driver.Wait(1);
  };
  driver.Until("Login");
  driver.Wait(1);
  // Play stays out of reach until the player agrees. After the restart it can be tapped without
  // asking again.
  EXPECT_FALSE(driver.CanTap("Play"));
  driver.Tap("Agree");
  driver.Wait(1);
  pressPlayTwice();
  const float firstOpened = prefs::kStartTimePlay.Get();
  EXPECT_GT(firstOpened, 0);
  EXPECT_EQ(prefs::kLanguageCode.Get(), "EN");

  // An hour passes, so a stamp taken anew at the second launch would differ from the first.
  driver.Skip(3600);
  driver.Restart();
  driver.Until("Login");
  driver.Wait(1);
  pressPlayTwice();
  EXPECT_EQ(scenes, "Restaurant1_1 MainMenu ");
  EXPECT_EQ(prefs::kStartTimePlay.Get(), firstOpened);
  EXPECT_EQ(DataController::instance->GetGameData().userID, Device::Get().Facts().id);
}

TEST_F(SceneChangeTest, ASwapLeavesOneFreshSceneAndRefusesOthersMeanwhile) {
  const Ref<Node> old = Show();
  const std::string name = driver->SceneName();
  // The swap must finish even though game time is stopped.
  Time::SetScale(0);
  SceneController::instance->LoadScene("../nowhere", false);
  EXPECT_FALSE(SceneController::instance->IsLoading());

  SceneController::instance->LoadScene(name, false);
  // Refused because a load is under way; otherwise the game would end up in Login.
  SceneController::instance->LoadScene("Login", false);
  driver->Until("LoadingScreen");
  driver->Wait(0.6);
  EXPECT_FALSE(old);
  EXPECT_EQ(driver->SceneName(), name);
  EXPECT_EQ(Scenes::Get().Roots().size(), 2) << "with the lasting nodes";
  EXPECT_FALSE(FindNode("Curtain"));
}

}  // namespace
}  // namespace pan
