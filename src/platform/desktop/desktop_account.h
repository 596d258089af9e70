/// The one account that a desktop has: named in the settings, with its cloud copy at an address or in a folder.
#pragma once

#include "engine/base/fields.h"
#include "engine/base/ref.h"
#include "platform/cloud_copy.h"
#include "platform/social_login.h"

namespace pan {

/// The settings' "account".
struct AccountSettings {
  std::string id;
  std::string name;
  std::string pictureAddress;
  /// A user's node is "<id>.json" below whichever of these two is set.
  std::string cloudAddress;
  std::string cloudFolder;
  FIELDS(id, name, pictureAddress, cloudAddress, cloudFolder)

  /// With stand-ins for an empty id and name.
  static AccountSettings Read();
};

class DesktopSocialLogin final : public SocialLogin {
 public:
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> done, std::function<void(bool shown)> onGameShown) override;
  void ActivateApp() override;

  void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) override;
  bool IsLoggedIn() const override;
  std::string AccessToken() const override;
  void LogOut() override;

  void GraphGet(const std::string& path, std::function<void(const GraphResult&)> done) override;

 private:
  GraphResult Answer(std::string_view path) const;

  AccountSettings account = AccountSettings::Read();
  bool initialized = false;
  std::function<void(bool shown)> gameShown;
};

class DesktopCloudCopy final : public CloudCopy, public Object {
 public:
  void SignIn(const std::string& accessToken, std::function<void(bool succeeded)> done) override;
  std::string CurrentUserId() const override { return currentUserId; }
  void Read(const std::string& userId, std::function<void(const CloudNode&)> done) override;

 private:
  AccountSettings account = AccountSettings::Read();
  std::string currentUserId;
};

}  // namespace pan
