/*
 * Checks the three ways the game asks for consent: its own popup, the consent form and the
 * tracking prompt. Each test launches with a clock, settings or remote text that decides whether
 * the question appears, answers it on screen, and reads what was passed on to the ad or analytics
 * service.
 */
#include "engine/scene/scenes.h"
#include "services/consent/att_controller.h"
#include "services/consent/gdpr_popup.h"
#include "services_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using ConsentTest = ServicesTest;

TEST_F(ConsentTest, ThePopupIsForEuropeanZonesAndARefusalStands) {
  // Offsets from 0 to 3 hours count, both ends included; half an hour more is already outside.
  for (const auto& [zone, asked] :
       {std::pair{"-01:00", false}, {"+03:30", false}, {"+00:00", true}, {"+03:00", true}}) {
    Launch({.clock = fmt::format("2026-03-01T10:00:00{}", zone)});
    EXPECT_EQ(GDPRPopup::CanDisplayGDPRPopup(), asked) << zone;
  }
  Node& popup = lab::ShowTemplate(*driver, "GDPRPanel");
  driver->Back();
  driver->Wait(0.1);
  EXPECT_GT(popup.At("Body").pose.scale.x, 1) << "the key cannot leave it, and it says so";
  driver->Wait(0.5);
  EXPECT_TRUE(FindComponent<GDPRPopup>());
  driver->Tap("Deny");
  driver->Wait(0.6);
  EXPECT_FALSE(FindComponent<GDPRPopup>());

  Launch();
  // Assumed consent must not overwrite the earlier "Deny", which was saved before this launch.
  GDPRPopup::AssumeConsent();
  EXPECT_FALSE(GDPRPopup::CanDisplayGDPRPopup());
  EXPECT_FALSE(GDPRPopup::IsUserAllowAdsConsent());
  EXPECT_THAT(Calls("ads", "consents"), ElementsAre("false"));
}

TEST_F(ConsentTest, TheFormIsAskedForUnlessTheConfigurationNamesAnotherType) {
  TestLog log;
  // Unreadable text still leads to the form, while a readable object without type 1 does not.
  for (const auto& [text, asked] :
       {std::pair{R"({"type": 1})", true}, {"{oops", true}, {"{}", false}, {R"({"type": 2})", false}}) {
    Launch({.settings = R"({"consent": {"formRequired": true}})", .remote = {{"Remote_CMP", text}}});
    EXPECT_EQ(driver->Sees("Sheet"), asked) << text;
    // The game's clock stands still while the form is open.
    EXPECT_EQ(Time::Scale(), asked ? 0 : 1) << text;
  }

  // A clock that a tutorial had frozen stays so.
  for (const float scale : {0.f, 1.f}) {
    Launch({.remote = {{"Remote_CMP", ""}}});
    driver->Restart();
    Time::SetScale(scale);
    driver->Wait(1);
    EXPECT_THAT(Calls("consent"), ElementsAre("UpdateInformation"));
    EXPECT_EQ(Time::Scale(), scale);
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ConsentTest, TheTrackingPromptsAnswerIsReported) {
  Launch();
  const Ref<ATTController> tracking = FindComponent<ATTController>();
  tracking->StartRoutine(tracking->InitTracking());
  driver->TapWhenReady("Cancel");
  driver->Wait(0.1);
  EXPECT_THAT(Calls("analytics", "name"), Contains("att_DENIED"));
}

}  // namespace
}  // namespace pan
