/*
 * Works through the settings popup and its neighbours: language and sound, the account and its
 * cloud copy, rating, mail, the tester tools and the update panel. The fixture writes a settings
 * file with an account and links before launching, so that sign-in finds a cloud folder and opened
 * links can be compared with known addresses. Signing in, signing out and choosing a save replace
 * the whole menu, so tests keep a Ref to the old one and wait for its successor before they go on.
 */
#include "core/audio/audio_controller.h"
#include "core/notices/feedback_controller.h"
#include "core/notices/subscribe.h"
#include "core/player/player_classify_controller.h"
#include "core/prefs.h"
#include "engine/data/localization.h"
#include "engine/ui/text_input.h"
#include "platform/device.h"
#include "platform/scripted/script.h"
#include "support/calls.h"
#include "support/home_test.h"

namespace pan {
namespace {

using testing::ElementsAre;

class SettingsTest : public HomeTest {
 protected:
  // The file has to exist before Launch(), which starts the game with these options. The cloud
  // folder is the test's own folder, where SignInWithRivalCopy() later puts the account's copy.
  SettingsTest() {
    options.settings = folder.path / "settings.json";
    ReplaceFile(options.settings, fmt::format(R"({{"account": {{"id": "ann", "cloudFolder": "{}"}},
      "links": {{"storePage": "https://example.org/store", "supportAddress": "help@example.org",
                 "subscriptionPage": "https://example.org/subscription"}}}})",
                                              folder.path.string()));
    Launch();
  }

  void OpenSettings() {
    ShowMapAfter({1, 4});
    lab::OpenSettings(*driver);
  }

  /// Richer than the local save but less experienced, so that neither is ahead.
  void SignInWithRivalCopy() {
    // The local save leads with 100 xp against 5, the copy with 900 gold against 100. Were one
    // ahead in both, there would be no question to ask the player.
    Data().gameData.xp = 100;
    Data().SetGold(100);
    Data().SaveData();
    GameData copy = Data().gameData;
    copy.gold = 900;
    copy.xp = 5;
    // The copy's file is named after the account id, which is how the sign-in below finds it.
    ReplaceFile(folder.path / "ann.json", fmt::format(R"({{"ClientID": "ann", "GameData": {}}})", copy.ToJson()));
    Tap("SignIn");
    Tap("Confirm");
    driver->Until("AccountConflictPanel");
    driver->Wait(kSettled);
  }

  // The Ref turns false when its menu is destroyed. Without that check the search for a menu could
  // find the old one, still alive just after the tap, and the test would go on with nodes about to
  // vanish.
  void WaitForNewMenu(Ref<MainMenuController> old) {
    driver->Until([&] { return !old && FindComponent<MainMenuController>() && !FindNode("ReturnCover"); });
    driver->Wait(kSettled);
  }
};

TEST_F(SettingsTest, TheSideMenuFoldsAtTheNextTouch) {
  ShowMapAfter({1, 4});
  driver->Tap("SandwichButton");
  // Comes without a wait, while the side menu is still unfolding. If it counted, the menu would
  // fold again and SettingsButton would be gone.
  driver->Tap("SandwichButton");
  driver->Wait(kSettled);
  EXPECT_TRUE(driver->CanTap("SettingsButton")) << "a double tap counts once";
  EXPECT_FALSE(driver->Sees("DailyButton"));

  Tap("SandwichButton");
  EXPECT_FALSE(driver->Sees("SettingsButton"));
  Tap("SandwichButton");
  // A touch outside the side menu folds it as well, not just its own button.
  driver->TapAt(FindNode("GoldCounter")->WorldPosition());
  driver->Wait(kSettled);
  EXPECT_FALSE(driver->Sees("SettingsButton"));
}

TEST_F(SettingsTest, LanguageAndSwitchesActAtOnceAndLast) {
  OpenSettings();
  Tap("Music");
  Tap("Language");
  Tap("German");
  // The popup is redrawn in German at once, without a restart or a reload of the menu.
  EXPECT_TRUE(driver->Sees("Sprache"));
  Back();
  EXPECT_TRUE(driver->Sees("DE"));
  Back();
  ExpectFreeMap();
  EXPECT_TRUE(driver->Sees("Welt"));

  // A fresh launch reads the choices back. Sound effects were never touched, so they must still be
  // on: the two switches are stored apart.
  Launch();
  EXPECT_EQ(Localization::Get().Current().name, "German");
  EXPECT_FALSE(AudioController::Music());
  EXPECT_TRUE(AudioController::SFX());
}

TEST_F(SettingsTest, ThePickerScrollsToALanguageFarDown) {
  // Chosen before the picker opens, so the picker itself has to bring the row into view; the test
  // does not scroll.
  Localization::Get().SetLanguage("Vietnamese");
  OpenSettings();
  Tap("Language");
  EXPECT_TRUE(driver->Sees("Vietnamese/Tick"));
}

TEST_F(SettingsTest, SigningInPaysTheGiftOnceAndSigningOutKeepsTheSave) {
  OpenSettings();
  Tap("SaveProgress");
  EXPECT_FALSE(driver->Sees("ClaimGift"));
  // Taken before the sign-in, because afterwards Menu() could already return the new one.
  Ref<MainMenuController> menu = Menu();
  Tap("SignInNow");
  Tap("Confirm");
  WaitForNewMenu(menu);

  const int rubies = Data().Ruby();
  OpenSettings();
  Tap("SaveProgress");
  // The position is kept because the first tap may remove the button. Both taps hit the same spot
  // without a pause, and together they must pay 50 rubies, not 100.
  const Vec2 claim = FindNode("ClaimGift")->WorldPosition();
  driver->TapAt(claim);
  driver->TapAt(claim);
  Tap("SaveProgress");
  EXPECT_FALSE(driver->Sees("ClaimGift"));
  EXPECT_EQ(Data().Ruby(), rubies + 50);
  EXPECT_TRUE(Data().IsUnlimitedEnergy());
  Back();

  menu = Menu();
  Tap("SignOut");
  Tap("Yes");
  WaitForNewMenu(menu);
  EXPECT_EQ(prefs::kLoginType.Get(), LoginType::kNone);
  // Signing out ends the login but not the progress: the new menu still shows the gift.
  EXPECT_EQ(TextOf("RubyCounter/Text"), std::to_string(rubies + 50));
}

TEST_F(SettingsTest, AConflictWaitsForAChoiceAndBackingOutSignsOut) {
  OpenSettings();
  SignInWithRivalCopy();
  // Nothing is preselected, so the player cannot overwrite a save by tapping on.
  EXPECT_FALSE(driver->CanTap("Continue"));
  Back();
  EXPECT_EQ(prefs::kLoginType.Get(), LoginType::kNone);
  EXPECT_EQ(Data().Gold(), 100);

  for (const auto& [choice, gold] : {std::pair{"Saves/Local", "100"}, {"Saves/Cloud", "900"}}) {
    // A finished sign-in leaves the user id "ann" behind. Each round starts from a different id,
    // so that finding "ann" at its end proves this round's sign-in.
    Data().SaveUserID("device");
    SignInWithRivalCopy();
    const Ref<MainMenuController> menu = Menu();
    Tap(choice);
    Tap("Continue");
    WaitForNewMenu(menu);
    EXPECT_EQ(TextOf("GoldCounter/Text"), gold);
    EXPECT_EQ(Data().gameData.userID, "ann");
    // Puts the login back to none and reopens the settings, where the next round looks for SignIn.
    prefs::kLoginType.Set(LoginType::kNone);
    OpenSettings();
  }
}

TEST_F(SettingsTest, OfflineTheAccountButtonsOnlyShowANotice) {
  prefs::kLoginType.Set(LoginType::kSocial);
  OpenSettings();
  Script::Get().online = false;
  Tap("SaveProgress");
  EXPECT_TRUE(driver->Sees("OfflineNotice"));
  Back();
  Tap("Delete");
  Back();
  EXPECT_THAT(driver->Panels(), ElementsAre("SettingsPopup"));
  // Neither the offline tap on Delete nor the back key after it may touch the save.
  EXPECT_EQ(Data().GetHighestLevel(1), 4);
}

TEST_F(SettingsTest, DeletingTheAccountStartsTheGameAnew) {
  prefs::kLoginType.Set(LoginType::kSocial);
  OpenSettings();
  Tap("Delete");
  Tap("Yes");
  // With the save gone the game skips the menu and goes straight into the first level, as for a
  // new player.
  driver->Until("Restaurant1_1");
  EXPECT_EQ(Data().GetLevelState(1, 1), 0);
}

TEST_F(SettingsTest, RatingFromTheSettingsLeavesThemOnTop) {
  OpenSettings();
  LevelDataController::instance->lastestPassedLevel = Data().GetLevel(1, 4);
  Tap("Rate");
  Tap("Stars");
  EXPECT_THAT(Calls("opener", "url"), ElementsAre("https://example.org/store"));
  // The rating panel has closed by itself after the stars, and the settings are still there
  // beneath it.
  EXPECT_THAT(driver->Panels(), ElementsAre("SettingsPopup"));
}

// The menu's own button leads to the subscription's page, over the menu, once the player has confirmed.
TEST_F(SettingsTest, TheMenusSubscriptionButtonOpensItsPanelAndCanBeHidden) {
  ShowMapAfter({1, 4});
  Tap("SubscribeButton");
  ASSERT_THAT(driver->Panels(), ElementsAre("SubscribePanel"));
  // The panel hangs on the menu's own canvas and not under another popup.
  EXPECT_EQ(FindNode("SubscribePanel")->Parent(), Menu().cameraCanvas);
  Tap("Confirm");
  Tap("OpenPage");
  EXPECT_THAT(Calls("opener", "url"), ElementsAre("https://example.org/subscription"));
  Back();
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());

  // Hidden first and then shown, so the second round proves that hiding can be undone.
  for (const bool shown : {false, true}) {
    FindComponent<SubscribeController>()->SetSubscribeBtnActive(shown);
    driver->Wait(kSettled);
    EXPECT_EQ(driver->CanTap("SubscribeButton"), shown);
  }
}

TEST_F(SettingsTest, ContactUsAndTheFeedbackPopupEachMailSupportNamingThePlayer) {
  OpenSettings();
  Data().SaveUserID("user7");
  const DeviceFacts& device = Device::Get().Facts();
  Tap("Contact");
  // The two mails build their subjects differently: this one separates its parts with underscores
  // and ends with the app version, while the popup's runs them together and ends with the player's
  // class.
  EXPECT_THAT(Calls("opener", "subject"), ElementsAre(fmt::format("Tarnwell F Feedback_id_user7_{}_{}_{}", device.id,
                                                                  device.model, device.appVersion)));
  EXPECT_THAT(driver->Panels(), ElementsAre("SettingsPopup"));

  FeedbackController::Spawn(*FindNode("SettingsPopup")->Parent());
  Tap("Send");
  // One subject is expected, not two: the first was already taken by the earlier call of Calls().
  EXPECT_THAT(Calls("opener", "subject"),
              ElementsAre(fmt::format("Tarnwell F Feedback_id_user7{}{}{}", device.id, device.model,
                                      PlayerClassifyController::instance->GetPlayerClassifyLevel())));
  EXPECT_THAT(driver->Panels(), ElementsAre("SettingsPopup"));
}

TEST_F(SettingsTest, OnlyTestersGetTheToolsAndAMissingLevelStartsNothing) {
  OpenSettings();
  EXPECT_FALSE(driver->Sees("TestGroup"));
  EXPECT_FALSE(FindNode("TestButtons"));

  // Puts this device on the list of testers; the settings are then opened again, since the tools
  // were absent from the popup built before.
  Data().deviceIdData.deviceId = {Device::Get().Facts().id};
  OpenSettings();
  FindNode("ChapterField")->Require<TextInput>().SetValue("1");
  // A number without a level and a text that is no number are both refused, and the menu stays.
  for (const char* level : {"99", "x"}) {
    FindNode("LevelField")->Require<TextInput>().SetValue(level);
    Tap("PlayAnyLevel");
    EXPECT_EQ(driver->SceneName(), "MainMenu");
  }
  FindNode("LevelField")->Require<TextInput>().SetValue("7");
  Tap("PlayAnyLevel");
  EXPECT_EQ(driver->SceneName(), "Restaurant1");
  EXPECT_EQ(LevelDataController::instance->currentLevel->id, 7);
}

TEST_F(SettingsTest, OnlyAnOptionalUpdateCanBeClosedAndItShowsOnce) {
  const std::pair<std::string, std::string> newer{"version_data", R"({"androidVersion": "99.0.0"})"};
  Launch({newer, {"new_update", R"({"obligatory": false})"}});
  lab::PassLevelsUpTo({1, 4});
  lab::EnterMenu(*driver);
  EXPECT_TRUE(driver->Sees("UpdatePanel"));
  Back();
  EXPECT_FALSE(driver->Sees("UpdatePanel"));
  ShowMapAfter({1, 4});
  ExpectFreeMap();

  // Clears the mark that the update has been shown; otherwise the panel just closed would keep the
  // obligatory one from appearing.
  IntPref("isShowUpdate").Set(0);
  Launch({newer, {"new_update", R"({"obligatory": true})"}});
  ShowMapAfter({1, 4});
  Back();
  EXPECT_FALSE(driver->CanTap("Close"));
  Tap("UpdateNow");
  // Even following the update leaves the panel in place, so an obligatory update cannot be tapped
  // away.
  EXPECT_THAT(driver->Panels(), ElementsAre("UpdatePanel"));
}

}  // namespace
}  // namespace pan
