/*
 * Tests the profile panel, the restaurant certificates and the reward for completing a restaurant.
 * CompleteFirstRestaurant prepares the save and opens the menu, after which the tests tap through
 * profile, certificate and avatar panels and compare the screen with the save. Relaunches check
 * that rewards and looks last and that a reward is not paid twice. Scripted platform calls and
 * decoded files stand as proof for sharing.
 */
#include "core/login/database_controller.h"
#include "engine/audio/mixer.h"
#include "engine/data/data_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "lab/bot/trial.h"
#include "menu/detail/detail_panel_controller.h"
#include "progression/profile/avatar_panel_controller.h"
#include "progression/profile/profile_controller.h"
#include "support/calls.h"
#include "support/home_test.h"

namespace pan {
namespace {

class ProfileTest : public HomeTest {
 protected:
  static constexpr int kKeyBoxTutorial = 6000;

  // Fetched from the save at each call, so a test that relaunches the game reads the newly loaded
  // profile and not the old one.
  static ProfileData& Profile() { return Data().gameData.profileDatas; }
  static Picture PictureOf(std::string_view path) { return FindNode(path)->Require<Image>().picture; }

  /// With that many stars on each level, and nine games of ten won.
  void CompleteFirstRestaurant(int stars) {
    // Set before the menu opens. A rate of 90 is what earns the king_chef title in the certificate
    // test below.
    Data().gameData.GetCertificateDataAtRes(1).winRate = 90;
    // Its chests have been opened before: the map's guide to the first one is behind the player.
    Data().GetTutorialData().push_back(kKeyBoxTutorial);
    PassLevels(1, countLevelChap[1], stars);
    lab::EnterQuietMenu(*driver);
  }
};

TEST_F(ProfileTest, AWonLevelIsCountedOnceOnTheCertificateWhichLeadsBackToTheLevels) {
  lab::EnterLevel(*driver, Data().GetLevel(1, 1));
  lab::Autoplay(*driver);
  driver->Until("WinPanel");
  LevelDataController::instance->lastestPassedLevel = nullptr;
  lab::EnterQuietMenu(*driver);
  Tap("ProfileButton");
  EXPECT_EQ(TextOf("Totals/WinRate/Value"), "100%");
  const std::string dishes = TextOf("Totals/Dishes/Value");
  EXPECT_NE(dishes, "0");

  Tap("ProfileGuide/Spot");
  // The certificate must agree with the profile's totals: one game won of one played is 100%, and
  // a dish count added twice on one side would differ here.
  EXPECT_EQ(TextOf("Figures/WinRate/Value"), "100%");
  EXPECT_EQ(TextOf("Figures/Dishes/Value"), dishes);
  EXPECT_TRUE(driver->Sees("Award/Hint"));
  Tap("CertificateGuide/Spot");
  EXPECT_TRUE(Menu().detailPanel->IsOpen());
  EXPECT_FALSE(driver->Sees("ProfilePanel") || driver->Sees("CertificatePanel"));
}

TEST_F(ProfileTest, TheCoverCompletesTheRestaurantOnceAndMarksItsCertificate) {
  CompleteFirstRestaurant(2);
  const int rubies = Data().Ruby();
  Data().currentChapter = 1;
  FindComponent<ProfileController>()->ShowCertificateCover(1);
  driver->TapWhenReady("Stage/Take");
  // The reward is already taken. This extra tap on the cover must not add a second 40 rubies.
  driver->Tap("CertificateCover/Cover");
  // One frame is as long as the whole flight.
  Time::SetScale(100);
  driver->Step(4);
  // Normal speed comes back before the popup is awaited, or the rest of the test would run a
  // hundred times too fast.
  Time::SetScale(1);
  driver->Until("RewardPopup");
  Back();
  EXPECT_EQ(Data().Ruby(), rubies + 40);

  // The reward must be in the save, and the relaunch must not pay it again. The dots that lead to
  // the new certificate have to survive too, until it is opened.
  Data().FlushSave();
  Launch();
  EXPECT_EQ(Data().Ruby(), rubies + 40);
  lab::EnterQuietMenu(*driver);
  EXPECT_TRUE(driver->Sees("ProfileButton/Dot"));
  Tap("ProfileButton");
  EXPECT_TRUE(driver->Sees("Certificate1/Dot"));
  Tap("Certificate1");
  EXPECT_EQ(prefs::kHasProfileNotify.Get(), 0);
}

TEST_F(ProfileTest, QuittingBetweenTheCoverAndItsPopupStillPays) {
  CompleteFirstRestaurant(2);
  const int rubies = Data().Ruby();
  Data().currentChapter = 1;
  FindComponent<ProfileController>()->ShowCertificateCover(1);
  driver->TapWhenReady("Stage/Take");
  driver->Wait(1);
  // These two checks prove that the quit falls into the gap: the restaurant is marked as rewarded,
  // yet the popup has not come. Without them the test could pass at some other moment.
  ASSERT_TRUE(Data().HasRestaurantRewarded(1));
  ASSERT_FALSE(driver->Sees("RewardPopup"));
  Launch();
  EXPECT_EQ(Data().Ruby(), rubies + 40);
}

TEST_F(ProfileTest, ACertificateIsWrittenOutOnceAndReplacesOnlyAWinRateTitle) {
  CompleteFirstRestaurant(2);
  Tap("ProfileButton");
  // Sets a title, opens the certificate and returns the title afterwards with the number of
  // fanfares played. A day passes after each call, yet the date must stay that of the first
  // opening.
  const auto open = [&](const char* title) {
    Profile().certiTile = title;
    const int fanfares = Mixer::Get().TimesPlayed("reward/fanfare");
    Tap("Certificate1");
    driver->Wait(4);
    EXPECT_TRUE(driver->Sees("King Chef of the Breakfast Cafe"));
    EXPECT_EQ(TextOf("Award/Date"), "03/01/2026");
    Back();
    driver->Skip(kSecondsPerDay);
    return std::pair(Profile().certiTile, Mixer::Get().TimesPlayed("reward/fanfare") - fanfares);
  };
  // The first opening plays the fanfare and turns one win rate title into the one earned at 90%.
  // The second changes nothing, so talent_chef stays. With the completed mark cleared the fanfare
  // plays again, but lover is no win rate title and is kept.
  EXPECT_THAT(open("talent_chef"), testing::Pair("king_chef", 1));
  EXPECT_THAT(open("talent_chef"), testing::Pair("talent_chef", 0));
  Data().gameData.GetCertificateDataAtRes(1).isCompletedCertificate = false;
  EXPECT_THAT(open("lover"), testing::Pair("lover", 1));
}

TEST_F(ProfileTest, SharingAndSavingWriteRealPictures) {
  Profile().avatarID = 50;
  CompleteFirstRestaurant(3);
  Tap("ProfileButton");
  Tap("Certificate1");
  EXPECT_EQ(PictureOf("Backdrop/Portrait/Avatar").Name(), "kit/avatars:avatar-50");
  Tap("Buttons/Save");
  driver->Wait(1);
  EXPECT_TRUE(driver->Sees("Buttons/Save"));
  // The snapshot is a temporary view. Once the picture is taken it must be gone and the usual
  // buttons back.
  EXPECT_FALSE(driver->Sees("Buttons/Play") || driver->Sees("CertificateSnapshot"));
  Tap("Buttons/Share");
  EXPECT_THAT(Calls("opener"), testing::ElementsAre("SaveToGallery", "Share"));
  // Decoding proves that the files hold real pictures, and the width has to be that of the game's
  // window.
  for (const char* file : {"temp/sharedimg.png", "temp/cer_screenshot.png"}) {
    const auto picture = Bitmap::Decode(DataFolder::Get().Read(file).bytes);
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(picture->Width(), options.size.x);
  }
}

TEST_F(ProfileTest, TheLookChangesOnlyWhenSavedAndNeverToWhatIsLocked) {
  Profile().borderID = 2;
  Profile().totalWin = 3;
  Data().AddAvatarToCollection(40);
  CompleteFirstRestaurant(2);
  Tap("ProfileButton");
  // Three wins were set without any starts beside them, and the rate has to come out as 0%.
  EXPECT_EQ(TextOf("Totals/WinRate/Value"), "0%");
  Tap("Chef/Look");
  Tap("Avatars/3");
  Tap("AvatarPanel/Body/Close");
  Tap("Discard");
  EXPECT_EQ(Profile().avatarID, 1);

  Tap("Chef/Look");
  Tap("Avatars/40");
  // Both calls go straight to the controller with looks the player does not own. Neither may
  // replace avatar 40 or border 2, as the check after the relaunch shows.
  FindComponent<AvatarPanelController>()->OnClickAvatarBtn(70);
  FindComponent<AvatarPanelController>()->OnClickBorderBtn(9);
  Tap("NameField");
  // The tag and the accented letter must come back as typed: the name is shown as plain text, not
  // read as markup.
  driver->Type("<b>Zoé");
  Tap("PickTitle");
  Tap("lover");
  Back();
  Tap("Chef/Save");
  EXPECT_EQ(TextOf("ChosenTitle/Text"), "Cooking Lover");
  EXPECT_EQ(TextOf("Chef/PlayerName"), "<b>Zoé");
  Back();
  ExpectFreeMap();

  Launch();
  EXPECT_EQ(std::tuple(Profile().avatarID, Profile().borderID, Profile().certiTile), std::tuple(40, 2, "lover"));
}

TEST_F(ProfileTest, ThePhotoShowsOnceItArrivesAndOddSavesStillOpen) {
  prefs::kLoginType.Set(LoginType::kSocial);
  // The save holds values that have nothing to show: a photo that is not there yet, a border and a
  // title that do not exist. The panel must open with border 0 and the prompt for a title.
  Profile().avatarID = 0;
  Profile().borderID = 11;
  Profile().certiTile = "no_such_title";
  prefs::kHasProfileNotify.Set(99);
  CompleteFirstRestaurant(2);
  Tap("ProfileButton");
  EXPECT_EQ(PictureOf("Look/Portrait/Border").Name(), "kit/borders:border-0");
  EXPECT_EQ(TextOf("ChosenTitle/Text"), Tr("receive_title").Plain());

  DataFolder::Get().Write(DatabaseController::kProfileImage, Bitmap(8, 8, Color::Rgb(0xff0000)).EncodePng());
  driver->Wait(kSettled);
  EXPECT_EQ(PictureOf("Look/Portrait/Avatar").Size(), Vec2::All(8));
}

}  // namespace
}  // namespace pan
