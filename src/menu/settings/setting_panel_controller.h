/*
 * Declares the settings panel, whose handlers are bound by name through HANDLERS and whose scene
 * references are filled through FIELDS. A handler or field that is renamed here must be renamed in
 * those lists as well.
 */
#pragma once

#include "core/panels/ui_view.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace pan {

class Image;
class Label;
class LanguagesPanel;
class TextInput;

/// The settings, which stay in the main menu between their openings: sound, language, the account and the links.
class SettingPanelController final : public UIView {
 public:
  SettingPanelController() : UIView({.opensItself = false, .closeDelay = 0.4, .afterClose = AfterClose::Hide}) {}

  void ChangeMusic();
  void ChangeSfx();
  void ChangeVibration();
  void OnClickLanguageBtn();
  // Public because the language picker calls it after a choice; OnOpen uses it too.
  void UpdateLanguage();

  void OnLoginClick();
  void OnClickSaveProcess();
  void OnClickAskToLogOut();
  /// Reloads the menu.
  void OnClickLogOut();
  void OnClickDelete();

  void OnClickGiftCodeBtn();
  void OnClickRateUs();
  void OnClickContactUs();
  void OnclickPrivacy();
  void OnClickNewVersion();

  // For test devices.
  void OnClickClearAllData();
  void CheatRuby1();
  void RemoveRuby();
  // Does nothing while either input is empty, and logs a warning if the two name no known level.
  void PlayAnyLevel();
  void ResetFlashSale();

  HANDLERS(ChangeMusic, ChangeSfx, ChangeVibration, OnClickLanguageBtn, OnLoginClick, OnClickSaveProcess,
           OnClickAskToLogOut, OnClickDelete, OnClickGiftCodeBtn, OnClickRateUs, OnClickContactUs, OnclickPrivacy,
           OnClickNewVersion, OnClickClearAllData, CheatRuby1, RemoveRuby, PlayAnyLevel, ResetFlashSale)

 private:
  void OnOpen() override;
  // Redraws the three switches together, whichever of them was changed.
  void ShowSwitches();
  void ShowSwitch(Image& icon, bool isOn) const;
  void ShowAccount();
  // Returns the new popup's node, so that the caller can fetch its component and set a close
  // callback.
  Node& OpenBeside(const Template& popup) const;
  /// Tells the player when there is no connection.
  bool DemandConnection() const;

  /// Each has its `SliderController` beside it.
  Ref<Image> musicIcon;
  Ref<Image> sfxIcon;
  Ref<Image> vibrationIcon;
  // Shared by the three switches; ShowSwitch picks one of the pair.
  Picture iconOn;
  Picture iconOff;
  // Shows the language's code, not its name.
  Ref<Label> textLanguage;
  // A panel that already exists and is shown again with OnShow, unlike the templates below, which
  // make a new popup each time.
  Ref<LanguagesPanel> languagePanelPrefab;
  Ref<Node> newVersionNotification;
  Ref<Node> BtnFBLogin;
  Ref<Node> BtnFBLogged;
  Ref<Node> deleteAccountBtn;
  Ref<Node> GiftCode;
  Ref<Node> TestGroup;
  // Read together with LevelInf as one level id.
  Ref<TextInput> ChapterInf;
  Ref<TextInput> LevelInf;
  Template saveProcessPanelPrefab;
  Template logOutPanelPrefab;
  Template deleteAccountPanel;
  Template noInternetPanel;
  Template rateUsPrefab;
  Template GiftCodePanel;
  FIELDS(musicIcon, sfxIcon, vibrationIcon, iconOn, iconOff, textLanguage, languagePanelPrefab, newVersionNotification,
         BtnFBLogin, BtnFBLogged, deleteAccountBtn, GiftCode, TestGroup, ChapterInf, LevelInf, saveProcessPanelPrefab,
         logOutPanelPrefab, deleteAccountPanel, noInternetPanel, rateUsPrefab, GiftCodePanel)
};

}  // namespace pan
