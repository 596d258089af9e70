/*
 * Shows one restaurant's certificate and lets the player play on, share it or save a picture of
 * it. SetupData fills the panel and then chooses between the completion effect, the tutorial and
 * neither. Sharing and saving both go through Capture and Store, and a failure at any step ends in
 * ReportFailure. Closing brings back the profile panel if it still exists.
 */
#include "progression/certificates/certification_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/data/data_folder.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "platform/opener.h"
#include "progression/certificates/certificate_progress.h"
#include "progression/certificates/full_certificate_layer_controller.h"
#include "progression/certificates/screenshot_image_controller.h"
#include "progression/profile/avatar_view.h"
#include "progression/profile/profile_panel_controller.h"
#include "progression/titles/achivement_controller.h"
#include "services/analytics/api_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

constexpr int kCertificateTutorial = 112222;
constexpr double kLevelListDelay = 0.4;
constexpr const char* kSharedFile = "sharedimg.png";
constexpr const char* kSavedFile = "cer_screenshot.png";
constexpr const char* kAlbum = "PanMelody";
constexpr const char* kShareSubject = "Certificate";
// The Android package name of the Facebook app.
constexpr const char* kShareTarget = "com.facebook.katana";

}  // namespace

REGISTER_COMPONENT(CertificationPanelController, UIView);

void CertificationPanelController::SetupData(int restaurant, bool isFulKey, bool isFullStage,
                                             Ref<ProfilePanelController> profile) {
  resID = restaurant;
  profilePanel = profile;
  binding->SetSkin(std::to_string(resID));
  restaurantTxt->text = RestaurantTitle(resID);
  portrait->ShowPlayer();
  playBtn->SetActive(!isFullStage);
  saveBtn->SetActive(isFullStage);

  CertificateData& record = CertificateOf(resID);
  // Comes before the date is handed to the full certificate below. The record is a reference, so a
  // change made to it here is seen there.
  if (record.completedTime.empty()) AchivementController::AddTimeAchievement(resID);
  ShowFigures(record);
  fullCertificateLayer->Init(isFulKey, resID, WinRateTitle(record.winRate), record.completedTime);

  DataController& data = *DataController::instance;
  // The exchange runs only with all keys, so an unfinished certificate keeps its flag. The first
  // complete showing finds false and celebrates; the next finds true and stays quiet.
  // CertificateOf may already have set the flag, and then there is no celebration.
  if (isFulKey && !std::exchange(record.isCompletedCertificate, true)) {
    fullCertificateLayer->OnCompleteCertificate();
    // The tutorial is for the first restaurant while keys are missing, and its recorded id keeps
    // it from opening again.
    AudioController::instance->PlaySfx(completeAudio);
  } else if (!isFulKey && resID == 1 && !Holds(data.GetTutorialData(), kCertificateTutorial)) {
    MenuTutorial::Open(
        node,
        {{.overlay = certiTut, .target = [button = playBtn] { return button; }, .action = [this] { OnClickPlay(); }}},
        {.delay = 0,
         .record =
             [] {
               AddOnce(DataController::instance->GetTutorialData(), kCertificateTutorial);
               DataController::instance->SaveData();
             },
         .holdsBackKey = false});
  }
}

void CertificationPanelController::ShowFigures(const CertificateData& record) {
  // The sprite list needs an entry for each rating that GetWinrating can return.
  certiImage->picture = certiSprites.at(GetWinrating(record.winRate));
  winRateTxt->text = fmt::format("{}%", record.winRate);
  comboTxt->text = record.combo;
  likeTxt->text = record.like;
  serveTxt->text = record.food;
}

void CertificationPanelController::OnClose() {
  if (profilePanel) profilePanel->ShowPanel();
}

void CertificationPanelController::OnClickPlay() {
  DataController& data = *DataController::instance;
  const auto menu = FindComponent<MainMenuController>();
  // Tested before anything is hidden, so a refused tap leaves both panels as they are.
  if (!IsOpen() || !menu || !data.IsRestaurantUnlocked(resID)) return;
  if (profilePanel) profilePanel->OnHide();
  Close();
  // The menu owns the wait because this panel is closing. The chapter is copied for the same
  // reason, and is set before the detail panel opens on its levels.
  menu->AfterReal(kLevelListDelay, [menu, chapter = resID] {
    DataController::instance->currentChapter = chapter;
    menu->detailPanel->OpenDetailPanel(MenuTab::kLevels);
  });
}

void CertificationPanelController::OnClickShare() {
  // Logged before the picture is made, so failed attempts count too.
  APIController::instance->LogEventCertiAction("share_cert", resID);
  const auto file = Store(Capture(), kSharedFile);
  if (!file) return ReportFailure();
  Opener::Get().Share(*file, kShareSubject, kShareTarget);
}

void CertificationPanelController::SaveImage() {
  Bitmap picture = Capture();
  const auto file = Store(picture, kSavedFile);
  // The gallery is asked only once the file is stored. The bitmap is kept until here because it is
  // moved into the preview, which starts at the save button.
  if (!file || !Opener::Get().SaveToGallery(*file, kAlbum, kSavedFile)) return ReportFailure();
  screenshotImage.Instantiate<ScreenshotImageController>(node)->Init(std::move(picture), saveBtn->WorldPosition());
}

// Hides the buttons just for the screenshot, so that they are not in the picture. Their alpha goes
// back to 1, whatever it was before.
Bitmap CertificationPanelController::Capture() {
  buttons->alpha = 0;
  Bitmap picture = Renderer::Get().Screenshot();
  buttons->alpha = 1;
  return picture;
}

std::optional<std::filesystem::path> CertificationPanelController::Store(const Bitmap& picture,
                                                                         std::string_view fileName) {
  DataFolder& folder = DataFolder::Get();
  const std::string name = fmt::format("{}/{}", DataFolder::kTemporary, fileName);
  folder.Write(name, picture.EncodePng());
  // The path goes to the share sheet or the gallery, which read the file themselves, so it is
  // returned only after the write has been flushed. A failed flush gives no path, and the callers
  // report it.
  if (!folder.Flush()) return std::nullopt;
  return folder.PathOf(name);
}

void CertificationPanelController::ReportFailure() {
  FindComponent<MainMenuController>()->ShowMessagePanel(Tr("certi_picture_failed"));
}

}  // namespace pan
