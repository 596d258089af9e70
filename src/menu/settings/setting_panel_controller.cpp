/*
 * Runs the settings panel: each opening reads the switches, the account state and the language
 * afresh, and each handler passes its change to the controller that owns it. The panel keeps no
 * copy of those values, so a handler changes the source first and then redraws from it. Popups are
 * created beside the panel, and some report back through a callback as they close.
 */
#include "menu/settings/setting_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/login/clear_all_data_controller.h"
#include "core/login/database_controller.h"
#include "core/notices/feedback_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/data/localization.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "menu/account/sign_in_popups.h"
#include "menu/home/menu_gates.h"
#include "menu/settings/languages_panel.h"
#include "menu/settings/slider_controller.h"
#include "menu/settings/store_popups.h"
#include "platform/device.h"
#include "platform/opener.h"
#include "platform/reachability.h"
#include "services/analytics/qbx_controller.h"

namespace pan {

REGISTER_COMPONENT(SettingPanelController, UIView);

// The panel is hidden rather than rebuilt between openings, so whatever may have changed meanwhile
// is refreshed here.
void SettingPanelController::OnOpen() {
  const DataController& data = *DataController::instance;
  QBXController::instance->LogUserType(prefs::kPayingType.Get());
  newVersionNotification->SetActive(data.CheckVersion());
  GiftCode->SetActive(gates::kGiftCode.IsPassed());
  // TestGroup is the one node here that may be unset.
  if (TestGroup) TestGroup->SetActive(data.IsTestUser());
  ShowSwitches();
  ShowAccount();
  UpdateLanguage();
}

// The popup becomes a sibling of the panel, not a child, so it can outlast the panel's hiding, as
// the gift code popup must.
Node& SettingPanelController::OpenBeside(const Template& popup) const { return *popup.Instantiate(*node.Parent()); }

// Sound and language

void SettingPanelController::ChangeMusic() {
  AudioController::instance->SetMusic(!AudioController::Music());
  ShowSwitches();
}

void SettingPanelController::ChangeSfx() {
  AudioController::instance->SetSFX(!AudioController::SFX());
  ShowSwitches();
}

void SettingPanelController::ChangeVibration() {
  AudioController::instance->SetVibration(!AudioController::Vibration());
  ShowSwitches();
}

void SettingPanelController::ShowSwitches() {
  ShowSwitch(*musicIcon, AudioController::Music());
  ShowSwitch(*sfxIcon, AudioController::SFX());
  ShowSwitch(*vibrationIcon, AudioController::Vibration());
}

void SettingPanelController::ShowSwitch(Image& icon, bool isOn) const {
  icon.picture = isOn ? iconOn : iconOff;
  // The slider is searched for from the icon's parent, and Search::All matters if the switch is
  // inactive. The bool arrives there as 0 or 1.
  icon.node.Parent()->GetInChildren<SliderController>(Search::All)->SetSlideValue(isOn);
}

void SettingPanelController::OnClickLanguageBtn() { languagePanelPrefab->OnShow(); }

void SettingPanelController::UpdateLanguage() { textLanguage->SetText(Localization::Get().Current().code); }

// The account

void SettingPanelController::ShowAccount() {
  // The login button and the signed-in button exclude each other, and deletion is offered only
  // with an account.
  BtnFBLogin->SetActive(!IsSignedIn());
  BtnFBLogged->SetActive(IsSignedIn());
  deleteAccountBtn->SetActive(IsSignedIn());
}

// Callers must stop on false, since the notice is then already on screen.
bool SettingPanelController::DemandConnection() const {
  const bool isOnline = Reachability::Get().IsOnline();
  if (!isOnline) OpenBeside(noInternetPanel);
  return isOnline;
}

void SettingPanelController::OnLoginClick() {
  if (DemandConnection()) DatabaseController::instance->LoginWithFaceBook();
}

void SettingPanelController::OnClickSaveProcess() {
  if (!DemandConnection()) return;
  // Signing in may happen inside the popup, so the account buttons are redrawn when it closes.
  OpenBeside(saveProcessPanelPrefab).Require<UIView>().onCloseCallback = [this] { ShowAccount(); };
}

void SettingPanelController::OnClickAskToLogOut() {
  OpenBeside(logOutPanelPrefab).Require<UIView>().onCloseCallback = [this] {
    // The popup may have signed the player out by the time it closes. OnClickLogOut then finds
    // nobody signed in, skips the logout call, and just redraws and reloads the menu. A player who
    // is still signed in stays in the settings.
    if (!IsSignedIn()) OnClickLogOut();
  };
}

void SettingPanelController::OnClickLogOut() {
  if (IsSignedIn()) DatabaseController::instance->LogOutFacebook();
  ShowAccount();
  SceneController::instance->LoadScene("MainMenu", false);
}

void SettingPanelController::OnClickDelete() {
  auto& question = OpenBeside(deleteAccountPanel).Require<ClearAllDataController>();
  // It is not on the back stack, where the key would find the settings beneath it.
  Input::InterceptBack(question, [&question] { question.OnClickNo(); });
  // The data is cleared only from this button. Without a connection the tap does nothing and the
  // question stays open.
  question.node.At("Yes").Require<Button>().onClick.Connect(*this, [this, &question] {
    if (!Reachability::Get().IsOnline()) return;
    question.OnHide();
    OnClickClearAllData();
  });
}

// Links

void SettingPanelController::OnClickGiftCodeBtn() {
  // Opening only after a successful Close() keeps a tap that was refused from creating a popup.
  if (Close()) OpenBeside(GiftCodePanel);
}

void SettingPanelController::OnClickRateUs() { OpenBeside(rateUsPrefab); }

void SettingPanelController::OnClickContactUs() {
  const DeviceFacts& device = Device::Get().Facts();
  WriteToSupport(fmt::format("{}_{}_{}_{}", DataController::instance->gameData.userID, device.id, device.model,
                             device.appVersion));
}

void SettingPanelController::OnclickPrivacy() { Opener::Get().OpenUrl(Opener::Get().GetLinks().privacyPage); }

void SettingPanelController::OnClickNewVersion() { OpenStorePage(); }

// Test tools

void SettingPanelController::OnClickClearAllData() {
  // Also the last step of OnClickDelete, so a change here affects account deletion too. The passed
  // level and the chapter are dropped before the reset, so that the reloaded menu does not start
  // from the old progress.
  LevelDataController::instance->lastestPassedLevel = nullptr;
  DataController::instance->currentChapter = 0;
  DataController::instance->ResetAllData();
  // A load that is already running is left to finish instead of starting a second one.
  if (!SceneController::instance->IsLoading()) SceneController::instance->LoadScene("MainMenu", false);
}

void SettingPanelController::CheatRuby1() { DataController::instance->CheatRuby(); }

void SettingPanelController::RemoveRuby() { DataController::instance->RemoveRuby(); }

void SettingPanelController::PlayAnyLevel() {
  if (ChapterInf->Value().empty() || LevelInf->Value().empty()) return;
  DataController& data = *DataController::instance;
  LevelDataController& levels = *LevelDataController::instance;
  // Chapter "3" and level "5" are parsed as "3_5". If parsing fails the scene stays empty, and the
  // next check returns before it can read the missing id.
  const auto id = LevelId::TryParse(ChapterInf->Value() + "_" + LevelInf->Value());
  const std::string scene = id ? data.GetGamePlayScene(id->chapter) : "";
  if (scene.empty() || !levels.GetLevelData(id->chapter, id->level)) return Log::Warning("Can't Parse");

  // The level and the chapter must be in place before the scene loads, and the passed level and
  // gold of an earlier game are cleared with them.
  levels.LoadLevel(id->chapter, id->level);
  data.currentChapter = id->chapter;
  levels.lastestPassedLevel = nullptr;
  levels.collectedGold = 0;
  SceneController::instance->LoadScene(scene, true);
}

void SettingPanelController::ResetFlashSale() {
  prefs::kFlashSaleWaitTime.Set(0);
  prefs::kFlashSale.Set(0);
}

}  // namespace pan
