#pragma once

#include <string>

#include "core/login/database_client.h"
#include "core/prefs.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

struct CloudNode;
struct GraphResult;

/// Signs in with the social account and restores the cloud copy of the save, which is only ever read. It also shows
/// the shop's overlays. A scene that needs either holds the template "AccountKeeper".
class DatabaseController final : public Component, public SingleInstance<DatabaseController> {
 public:
  /// In the data folder.
  static constexpr std::string_view kProfileImage = "profile_img.png";

  void LoginWithFaceBook();
  /// There is no platform account to sign in to, so these come straight back.
  void LoginWithAppleID();
  void QuickLoginWithAppleID() { LoginWithAppleID(); }
  void LogOutFacebook();

  /// Reads that user's node, and goes on with whichever save wins.
  void GetData(const std::string& user);
  /// Goes on with the cloud copy, or with the local save under the cloud's id.
  void ProgressAfterLogin(bool writeOver);

  /// Fetches the account's name and picture. The answers are taken even if the scene has changed by then.
  static void GetFacebookProfileImage();
  static void NameCallBack(const GraphResult& result);
  static void CacheProfilePicture(const GraphResult& result);

  /// Blocks taps and the back key.
  void SpawnLoadingOverlay();
  void DespawnLoadingOverlay();
  void SpawnRestoreOverlay() { restoredPanelPrefab.Instantiate(node.SceneRoot()); }
  void SpawnRestoreFailOverlay() { restoredfailPanelPrefab.Instantiate(node.SceneRoot()); }
  void SpawnRemoveAdsSuccessOverlay() { RemoveadssuccessPrefab.Instantiate(node.SceneRoot()); }

  DatabaseClient data;

 private:
  void Awake() override { ClaimInstance(); }
  void Start() override;
  void OnDestroy() override;

  /// A callback for an outside service, which may answer after this scene has gone.
  template <class... Args>
  auto Answer(void (DatabaseController::*handler)(Args...)) {
    return [self = Ref(this), handler](Args... args) {
      if (self) (*self.*handler)(args...);
    };
  }

  void OnSocialLogin();
  void OnCloudSignIn(bool succeeded);
  void OnNodeChecked(const CloudNode& cloudNode);
  void OnNodeRead(const CloudNode& cloudNode);
  void OnDataReady();
  void ChooseSave();

  Template loadingPanelPrefab;
  Template restoredPanelPrefab;
  Template restoredfailPanelPrefab;
  Template RemoveadssuccessPrefab;
  FIELDS(loadingPanelPrefab, restoredPanelPrefab, restoredfailPanelPrefab, RemoveadssuccessPrefab)

  Ref<Node> activeLoadingPanel;
  int loginType = LoginType::kNone;
};

}  // namespace pan
