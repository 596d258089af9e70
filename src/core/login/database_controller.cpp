/*
 * Signs the player in, fetches the cloud copy of the save and settles which save the game goes on
 * with. Control passes through a chain of callbacks: social login, cloud sign-in, a check of the
 * user's node, a read of it, then OnDataReady. `data` carries the downloaded copy along that
 * chain, and while it is blank the local save is used. When two saves cannot be ranked, the choice
 * is handed to the menu and ProgressAfterLogin finishes the job.
 */
#include "core/login/database_controller.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/registry.h"
#include "platform/cloud_copy.h"
#include "platform/social_login.h"

namespace pan {
namespace {

/// The cloud id of an account that had no node when it first signed in.
const StringPref kAuthUserId{"ath_user_id"};

void OnSocialLoginInitialized() {
  if (!SocialLogin::Get().IsInitialized()) return Log::Warning("the social login failed to initialise");
  SocialLogin::Get().ActivateApp();
}

}  // namespace

REGISTER_COMPONENT(DatabaseController, Component);

void DatabaseController::Start() {
  if (SocialLogin::Get().IsInitialized()) return SocialLogin::Get().ActivateApp();
  // The bool becomes the time scale: 1 while the game is shown, 0 while it is hidden, which stops
  // game time.
  SocialLogin::Get().Initialize(OnSocialLoginInitialized, [](bool isGameShown) { Time::SetScale(isGameShown); });
}

void DatabaseController::OnDestroy() {
  // The overlay outlasts the scene, and nobody else would take it down.
  if (activeLoadingPanel && UIController::instance) DespawnLoadingOverlay();
}

void DatabaseController::LoginWithFaceBook() {
  SpawnLoadingOverlay();
  // Drops the copy from an earlier login. If this one fails midway, HasCopy() is then false and
  // OnDataReady keeps to the local save.
  data = {};
  SocialLogin::Get().LogIn({"public_profile", "email", "user_friends"}, Answer(&DatabaseController::OnSocialLogin));
}

void DatabaseController::LoginWithAppleID() {
  SpawnLoadingOverlay();
  DespawnLoadingOverlay();
}

void DatabaseController::LogOutFacebook() {
  data = {};
  loginType = LoginType::kNone;
  LevelDataController::instance->lastestPassedLevel = nullptr;
  prefs::kLoginType.Set(loginType);
  SocialLogin::Get().LogOut();
}

void DatabaseController::OnSocialLogin() {
  DespawnLoadingOverlay();
  // Also reached when the player cancels or the login fails; the login type is left as it was.
  if (!SocialLogin::Get().IsLoggedIn()) return DataController::instance->LoadData();
  loginType = LoginType::kSocial;
  prefs::kLoginType.Set(loginType);
  CloudCopy::Get().SignIn(SocialLogin::Get().AccessToken(), Answer(&DatabaseController::OnCloudSignIn));
  GetFacebookProfileImage();
}

void DatabaseController::OnCloudSignIn(bool succeeded) {
  if (!succeeded) {
    Log::Warning("the cloud sign-in failed");
    return OnDataReady();
  }
  CloudCopy::Get().Read(CloudCopy::Get().CurrentUserId(), Answer(&DatabaseController::OnNodeChecked));
}

// Sorts out what the first read found. Only Found goes on to download a copy; Empty and Faulted
// reach OnDataReady with `data` still blank, and NoSnapshot loads the player's data and then
// records the user id.
void DatabaseController::OnNodeChecked(const CloudNode& cloudNode) {
  const std::string userId = CloudCopy::Get().CurrentUserId();
  switch (cloudNode.status) {
    case CloudNode::Status::Found: Log::Info("newUser.UserId snapshot {}", userId); return GetData(userId);
    case CloudNode::Status::Empty:
      Log::Info("newUser.UserId IsNewUser {}", userId);
      kAuthUserId.Set(userId);
      return OnDataReady();
    case CloudNode::Status::NoSnapshot:
      DataController::instance->LoadData();
      return DataController::instance->SaveUserID(userId);
    case CloudNode::Status::Faulted: return OnDataReady();
  }
}

void DatabaseController::GetData(const std::string& user) {
  CloudCopy::Get().Read(user, Answer(&DatabaseController::OnNodeRead));
}

void DatabaseController::OnNodeRead(const CloudNode& cloudNode) {
  if (auto read = DatabaseClient::Parse(cloudNode.json)) {
    data = std::move(*read);
  } else {
    // `data` stays blank here, so OnDataReady falls back to the local save.
    Log::Warning("Cant download player data, use local one");
  }
  OnDataReady();
}

void DatabaseController::OnDataReady() {
  DespawnLoadingOverlay();
  // The local save has to be loaded before ChooseSave, which compares it with the copy.
  DataController::instance->LoadLocalData();
  if (!data.HasCopy()) return DataController::instance->PrepareGameData();
  prefs::kLoginType.Set(loginType);
  ChooseSave();
}

void DatabaseController::ChooseSave() {
  DataController& player = *DataController::instance;
  const GameData& local = player.GetGameData();
  // With the same owner the later save wins, and equal times favour the cloud: local 100 against
  // cloud 100 writes the copy over the local save.
  if (data.ClientID == local.userID) return ProgressAfterLogin(local.SaveTime <= data.DateTime);
  // The saves have different owners, so their times are ignored and progress decides.
  switch (data.CompareData(local)) {
    case Ahead::Cloud: return ProgressAfterLogin(true);
    case Ahead::Local: player.SaveUserID(CloudCopy::Get().CurrentUserId()); return player.PrepareGameData();
    // PrepareGameData is not called on this path; it waits until the choice comes back through
    // ProgressAfterLogin.
    case Ahead::Neither: return UIController::instance->menu.savesConflict.Emit(local, data.GameData);
  }
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
  DataController& player = *DataController::instance;
  // Signing out while the choice is still open leaves no copy, and a blank must not replace the save.
  if (data.HasCopy()) {
    // Stamped before saving, so that the written save carries its cloud owner and the next login
    // can take the same-owner branch.
    data.GameData.userID = data.ClientID;
    if (writeOver) player.SaveData(data.GameData);
    player.SaveUserID(data.ClientID);
  }
  player.PrepareGameData();
}

void DatabaseController::SpawnLoadingOverlay() {
  // Removes an overlay that is still up, so two never stack. It also sets CanBack to true, so
  // CanBack must be cleared after this call.
  DespawnLoadingOverlay();
  activeLoadingPanel = loadingPanelPrefab.Instantiate(node.SceneRoot());
  activeLoadingPanel->KeepAcrossScenes();
  UIController::instance->CanBack = false;
}

void DatabaseController::DespawnLoadingOverlay() {
  UIController::instance->CanBack = true;
  // Does nothing without an overlay, so callers may repeat it. The member is emptied before
  // Destroy, which leaves no pointer to a destroyed node.
  if (const auto overlay = std::exchange(activeLoadingPanel, nullptr)) overlay->Destroy();
}

}  // namespace pan
